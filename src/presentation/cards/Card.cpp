/*
 * Keeps a card's looks, its scatter progress and its hit box. The setters store a look and emit
 * the signal that the view's properties depend on, while each update hands engine time to the
 * disperse object, which turns it into progress. The constructor joins the stage; teardown leaves
 * it and destroys the companions that still exist.
 */
#include "presentation/cards/Card.h"

#include "presentation/cards/CardStage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vellomar {

QString cardValueCode(Suit suit, int value)
{
    QString letter;
    switch (suit) {
    case Suit::HEART:
        letter = QStringLiteral("h");
        break;
    case Suit::CLUB:
        letter = QStringLiteral("c");
        break;
    case Suit::DIAMOND:
        letter = QStringLiteral("d");
        break;
    case Suit::SPADE:
        letter = QStringLiteral("s");
        break;
    // No letter: value 5 without a suit gives "5".
    case Suit::NONE:
        break;
    }
    return letter + QString::number(value);
}

void CardDisperse::start(const Settings& settings, double now)
{
    m_settings = settings;
    m_enabled = true;
    m_start = now;
    m_progress = 0;
    emit changed();
}

void CardDisperse::disable()
{
    if (!m_enabled)
        return;
    m_enabled = false;
    m_progress = 0;
    emit changed();
}

void CardDisperse::advance(double now)
{
    if (!m_enabled)
        return;
    const double active = now - m_start - m_settings.delay;
    // The floor avoids dividing by a zero duration. Started at 10 with delay 0.5 and duration 2,
    // time 11.5 gives 1 / 2 = 0.5.
    const double span = std::max(m_settings.duration, 1e-6);
    const auto progress = static_cast<float>(std::clamp(active / span, 0.0, 1.0));
    // The clamp holds 0 through the delay and 1 after the end, so views get no signal then.
    if (progress == m_progress)
        return;
    m_progress = progress;
    emit changed();
}

Card::Card(Scene& scene, CardStage& stage)
    : Component(scene)
    , m_stage(&stage)
{
    stage.addCard(this);
}

Card::~Card()
{
    if (m_stage)
        m_stage->removeCard(this);
}

void Card::onDestroy()
{
    // The destructor asks for removal again; the card is off the list by then, so no second signal
    // follows.
    if (m_stage)
        m_stage->removeCard(this);
    for (const QPointer<Component>& companion : m_companions)
        if (companion)
            companion->destroy();
}

void Card::onUpdate()
{
    m_cardDisperse.advance(time().count());
}

void Card::setCardBack(const CardTexture& texture)
{
    setLook(m_backSource, texture);
}

void Card::setCardFace(const CardTexture& texture)
{
    setLook(m_faceSource, texture);
}

void Card::changePicture(const CardTexture& texture)
{
    if (texture.isEmpty()) {
        hidePicture();
        return;
    }
    m_pictureActive = true;
    m_pictureSource = texture;
    emit looksChanged();
}

void Card::hidePicture()
{
    setLook(m_pictureActive, false);
}

float Card::rayHit(QVector3D origin, QVector3D direction) const
{
    if (!m_active)
        return -1;
    // The box in the card's own space: the ray is taken there, where the box is axis-aligned.
    const QQuaternion inverse = m_transform.rotation().inverted();
    const QVector3D scale = m_transform.scale();
    auto local = [&](QVector3D v) { return inverse.rotatedVector(v); };
    const QVector3D o = local(origin - m_transform.position());
    const QVector3D d = local(direction);
    // Scale goes into the box, not the ray, so distances stay in table units for a unit direction.
    // At scale 1 the half thickness of 0.03 is raised to 0.05.
    const QVector3D half {kWidth / 2 * std::abs(scale.x()), kHeight / 2 * std::abs(scale.y()),
        std::max(kThickness / 2 * std::abs(scale.z()), 0.05F)};
    // Starting at 0 drops hits behind the origin; an origin inside the box returns 0.
    float nearest = 0;
    float farthest = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces can't be divided by; it misses unless it already
        // runs between them.
        if (std::abs(d[axis]) < 1e-9F) {
            if (std::abs(o[axis]) > half[axis])
                return -1;
            continue;
        }
        float t1 = (-half[axis] - o[axis]) / d[axis];
        float t2 = (half[axis] - o[axis]) / d[axis];
        if (t1 > t2)
            std::swap(t1, t2);
        nearest = std::max(nearest, t1);
        farthest = std::min(farthest, t2);
        if (nearest > farthest)
            return -1;
    }
    return nearest;
}

} // namespace vellomar
