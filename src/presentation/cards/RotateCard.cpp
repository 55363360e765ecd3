/*
 * Drives three separate motions from the frame time: a spinning card that changes its looks as it
 * turns, a card dropped again and again under gravity, and a pointer that hops along a parabola.
 * The two card components register as companions of a card and write to that card's transform. The
 * pointer has a transform of its own and stays still until its delayed setup has stored the base
 * position.
 */
#include "presentation/cards/RotateCard.h"

#include "engine/Engine.h"
#include "presentation/cards/CardStage.h"

#include <cmath>
#include <numbers>

namespace vellomar {

namespace {
// The windows, in degrees, in which the showcase card changes its looks.
constexpr float kFaceWindow = 5; ///< within 5 degrees of 0: face and picture
constexpr float kBackWindowLow = 175, kBackWindowHigh = 185;
constexpr float kGravity = 9.81F;
constexpr float kTorque = 10; ///< the largest spin impulse
constexpr float kDegreesPerTorque = 57.3F; ///< a unit impulse turns a card about a radian per second
} // namespace

RotateCard::RotateCard(Scene& scene, Card& card)
    : Component(scene)
    , m_card(card)
{
    card.addCompanion(*this);
}

void RotateCard::onStart()
{
    m_axis = 0;
    phoneMode = false;
}

void RotateCard::rotate_Axis()
{
    // Without faces the card does not turn at all, and the draw from cardFaces below relies on the
    // list having an entry.
    if (cardFaces.isEmpty())
        return;
    const auto dt = static_cast<float>(deltaTime().count());
    m_axis += (clockwise ? -1.0F : 1.0F) * dt * float(rotateSpeed);
    if (rotate_X)
        m_xVal = m_axis;
    if (rotate_Y)
        m_yVal = m_axis;
    if (rotate_Z)
        m_zVal = m_axis;
    m_card.transform().setEulerAngles({m_xVal, m_yVal, m_zVal});

    Random& rnd = engine().random();
    // The angle grows without limit and is negative when clockwise, so it is folded into 0 to 360
    // first: -722 becomes 2, inside the face window.
    const float m = std::fmod(std::abs(m_axis), 360.0F);
    if (m < kFaceWindow || m > 360 - kFaceWindow) {
        setRandomMode();
        // A window lasts many frames, 10 degrees being a sixth of a second at 60 degrees per
        // second. The flag allows one change per pass and is cleared between the windows.
        if (!m_changedCard) {
            m_changedCard = true;
            m_card.setCardFace(cardFaces.at(rnd.range(0, int(cardFaces.size()))));
            // The draw has one slot more than the list: with 3 pictures it gives 0 to 3, and 3
            // keeps the present picture.
            const int picture = rnd.range(0, int(pictures.size()) + 1);
            if (picture < pictures.size())
                m_card.changePicture(pictures.at(picture));
        }
    } else if (m > kBackWindowLow && m < kBackWindowHigh) {
        setRandomMode();
        if (!m_changedCard) {
            m_changedCard = true;
            if (!backs.isEmpty())
                m_card.setCardBack(backs.at(rnd.range(0, int(backs.size()))));
        }
    } else {
        m_changedCard = false;
    }
}

// Passes a single active axis on in the order x, y, z and back to x. With no axis set it starts at
// x; with two or three set it changes nothing.
void RotateCard::setRandomMode()
{
    if (!random)
        return;
    const int on = int(rotate_X) + int(rotate_Y) + int(rotate_Z);
    if (on == 0) {
        rotate_X = true;
    } else if (on == 1) {
        if (rotate_X) {
            rotate_X = false;
            rotate_Y = true;
        } else if (rotate_Y) {
            rotate_Y = false;
            rotate_Z = true;
            m_zVal = 0;
        } else {
            rotate_Z = false;
            rotate_X = true;
        }
    }
}

CardFall::CardFall(Scene& scene, Card& card)
    : Component(scene)
    , m_card(card)
{
    card.addCompanion(*this);
}

void CardFall::onStart()
{
    if (!card.isEmpty())
        m_card.setCardFace(card);
    if (!back.isEmpty())
        m_card.setCardBack(back);
    m_card.changePicture(image);
    m_card.setImageFadeAlpha(image.isEmpty() ? 0 : 1);
    // The first wait is a random share of respawnTime, so cards started together do not all drop
    // at once.
    m_timeLeft = respawnTime * engine().random().value();
}

// Draws points in the cube from -1 to 1 and rejects those outside the unit sphere, which keeps the
// spread even over the volume. About half the draws pass, so the loop ends after two on average.
QVector3D CardFall::randomInsideUnitSphere()
{
    Random& rnd = engine().random();
    for (;;) {
        const QVector3D p {rnd.range(-1.0F, 1.0F), rnd.range(-1.0F, 1.0F), rnd.range(-1.0F, 1.0F)};
        if (p.lengthSquared() <= 1)
            return p;
    }
}

void CardFall::onUpdate()
{
    const auto dt = static_cast<float>(deltaTime().count());
    Transform& t = m_card.transform();
    // The card hangs still until its first timer runs out; from then on it falls on every frame.
    if (!m_kinematic) {
        // Ballistics: gravity on the velocity, the velocity and spin on the card.
        m_velocity += QVector3D(0, -kGravity, 0) * dt;
        t.translate(m_velocity * dt);
        t.rotate(m_spin * dt);
    }
    m_timeLeft -= dt;
    if (m_timeLeft > 0)
        return;
    m_kinematic = false;
    // Each drop starts at rest: a fresh card falls from the same height at the same pace.
    m_velocity = {};
    t.setPosition(origin + randomInsideUnitSphere() * distance);
    // The random vector is at most 1 long, so the spin stays within 10 * 57.3 = 573 degrees per
    // second.
    m_spin = randomInsideUnitSphere() * kTorque * kDegreesPerTorque;
    m_timeLeft = respawnTime * (1 + engine().random().value());
}

PointMovement::PointMovement(Scene& scene)
    : Component(scene)
{
}

void PointMovement::onStart()
{
    m_setUpDone = false;
    run(setup());
}

Task PointMovement::setup()
{
    co_await wait(0.3s);
    // Read after the wait, so a position given to the pointer in its first 0.3 s still counts as
    // its base.
    m_pos = m_transform.position();
    const float x0 = -jumpTime / 2;
    switch (moveDirection) {
    case PointerMoveDirection::DOWN:
        // With jumpTime 0.8, x0 is -0.4 and a is (35 - 60) / 0.16 = -156.25. The offset runs from
        // 35 to 60 and back; with the base moved by -30, y swings between 5 and 30 above its
        // starting value.
        m_parabola.init2(x0, 35, 60);
        m_pos.setY(m_pos.y() - 30);
        break;
    case PointerMoveDirection::UP:
        m_parabola.init2(x0, -30, -60);
        m_pos.setY(m_pos.y() + 30);
        break;
    case PointerMoveDirection::LEFT:
        m_parabola.init2(x0, 30, 60);
        m_pos.setX(m_pos.x() - 30);
        break;
    case PointerMoveDirection::RIGHT:
        m_parabola.init2(x0, -30, -60);
        m_pos.setX(m_pos.x() + 30);
        break;
    }
    m_setUpDone = true;
}

void PointMovement::onUpdate()
{
    if (!m_setUpDone)
        return;
    m_currentTime += static_cast<float>(deltaTime().count());
    // Shifting the time by half a hop centres the parabola, so its vertex falls in the middle and
    // both ends of the hop meet at the same offset.
    const float y = m_parabola.getY(m_currentTime - jumpTime / 2);
    const bool sideways = moveDirection == PointerMoveDirection::LEFT || moveDirection == PointerMoveDirection::RIGHT;
    m_transform.setPosition(sideways ? QVector3D(m_pos.x() + y, m_pos.y(), 0) : QVector3D(m_pos.x(), m_pos.y() + y, 0));
    if (m_currentTime > jumpTime)
        m_currentTime = 0;
}

} // namespace vellomar
