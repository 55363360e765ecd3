#pragma once

#include "engine/Component.h"
#include "engine/Transform.h"

#include <QQuaternion>
#include <QVector3D>

namespace vellomar {

/// The demo's pointing hand: it comes in, points at a card and presses it, then goes out of
/// view. The hand is drawn from its transform, its aim and its pose; the gesture's timing is
/// here.
class TouchCardAnimation : public Component {
    Q_OBJECT
    Q_PROPERTY(vellomar::Transform* transform READ transformObject CONSTANT)
    Q_PROPERTY(QQuaternion aim READ aim NOTIFY poseChanged)
    Q_PROPERTY(bool pointing READ pointing NOTIFY poseChanged)
    Q_PROPERTY(float press READ press NOTIFY poseChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY poseChanged)

public:
    /// The hand's animator states.
    enum Pose { Idle = 0, Point = 1, PushButton = 2 };
    Q_ENUM(Pose)

    /// The length of one gesture's animation, in seconds.
    static constexpr float animTimeLength = 2;

    /// Where the hand stands to touch each card, and where it waits out of view.
    static constexpr QVector3D kFirstTouch {1.5F, -0.3F, -4};
    static constexpr QVector3D kSecondTouch {1.5F, -6, -4};
    static constexpr QVector3D kOutOfView {-2.7F, -16.4F, -7};

    explicit TouchCardAnimation(Scene& scene);

    /// The hand's two gestures: `card` is the point it presses.
    void touchFirstCard(QVector3D card);
    void touchSecondCard(QVector3D card);

    Transform* transformObject() { return &m_transform; }
    [[nodiscard]] const Transform& transform() const { return m_transform; }
    [[nodiscard]] QQuaternion aim() const { return m_aim; }
    [[nodiscard]] Pose pose() const { return m_pose; }
    /// The finger points straight (the animator's "Point" state).
    [[nodiscard]] bool pointing() const { return m_pose == Point; }
    /// How far the finger presses in, 0 to 1, as it reaches the card.
    [[nodiscard]] float press() const { return m_press; }
    /// False once the hand has gone out of view.
    [[nodiscard]] bool shown() const { return m_shown; }

    float currentTime = 0;
    bool playHandToPointer = false;
    bool playPointerToPush = false; ///< kept with the animator's states; nothing sets it
    bool playPushToHand = false;

signals:
    void poseChanged();

protected:
    void onUpdate() override;

private:
    void touch(QVector3D at, QVector3D card);
    void moveTo(QVector3D to, Seconds delay, bool hideAtEnd);
    void setPose(Pose pose);

    Transform m_transform;
    QQuaternion m_aim;
    Pose m_pose = Idle;
    float m_press = 0;
    float m_gestureTime = -1; ///< seconds since the gesture began; negative between gestures
    bool m_shown = false;
};

} // namespace vellomar
