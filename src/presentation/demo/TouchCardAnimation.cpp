#include "presentation/demo/TouchCardAnimation.h"

#include "engine/Engine.h"

#include <cmath>
#include <numbers>

namespace vellomar {

namespace {
/// The moves of a gesture: in, a rest at the card, out.
constexpr Seconds kMove = 1s;
constexpr Seconds kRest = 1s;
/// The press, in seconds of the gesture: the finger goes in as the hand arrives and lets go.
constexpr float kPressFrom = 0.7F, kPressTo = 1.5F;
/// The share of the way into the table that the hand's aim keeps.
constexpr float kLean = 0.3F;
} // namespace

TouchCardAnimation::TouchCardAnimation(Scene& scene)
    : Component(scene)
{
    m_transform.setPosition(kOutOfView);
}

void TouchCardAnimation::touchFirstCard(QVector3D card)
{
    touch(kFirstTouch, card);
}

void TouchCardAnimation::touchSecondCard(QVector3D card)
{
    touch(kSecondTouch, card);
}

void TouchCardAnimation::touch(QVector3D at, QVector3D card)
{
    playHandToPointer = true;
    currentTime = 0;
    m_gestureTime = 0;
    m_shown = true;
    // The finger (the hand's +y) points from where the hand stops to the card. The viewer
    // looks along z from far away, so the hand leans in only a little: it shows its back and
    // its finger rather than its cuff.
    const QVector3D towards = card - at;
    const QVector3D leaning(towards.x(), towards.y(), towards.z() * kLean);
    m_aim = QQuaternion::rotationTo({0, 1, 0}, Transform::toRenderer(leaning).normalized());
    emit poseChanged();
    engine().tweens().cancelFor(&m_transform);
    moveTo(at, 0s, false);
    moveTo(kOutOfView, kMove + kRest, true);
}

void TouchCardAnimation::moveTo(QVector3D to, Seconds delay, bool hideAtEnd)
{
    // The start is read when the move begins, so that a delayed move leaves from where the
    // first one ended.
    auto from = std::make_shared<std::optional<QVector3D>>();
    engine().tweens().start({.owner = &m_transform,
        .duration = kMove,
        .delay = delay,
        .curve = Ease::InOutSine,
        .update =
            [this, from, to](float k) {
                if (!*from)
                    *from = m_transform.position();
                m_transform.setPosition(**from + (to - **from) * k);
            },
        .complete =
            [this, hideAtEnd] {
                if (hideAtEnd) {
                    m_shown = false;
                    m_gestureTime = -1;
                    emit poseChanged();
                }
            }});
}

void TouchCardAnimation::setPose(Pose pose)
{
    if (pose == m_pose)
        return;
    m_pose = pose;
    emit poseChanged();
}

void TouchCardAnimation::onUpdate()
{
    const float dt = float(engine().deltaTime().count());
    if (playHandToPointer || playPushToHand) {
        if (playHandToPointer && currentTime > animTimeLength / 10) {
            setPose(Point);
            playHandToPointer = false;
            playPushToHand = true;
        }
        if (playPushToHand && currentTime > animTimeLength * 0.5F) {
            setPose(Idle);
            playPushToHand = false;
        }
        currentTime += dt;
    }
    if (m_gestureTime >= 0) {
        m_gestureTime += dt;
        const float share = (m_gestureTime - kPressFrom) / (kPressTo - kPressFrom);
        const float press = share > 0 && share < 1 ? std::sin(std::numbers::pi_v<float> * share) : 0.0F;
        if (press != m_press) {
            m_press = press;
            emit poseChanged();
        }
    }
}

} // namespace vellomar
