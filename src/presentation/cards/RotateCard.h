#pragma once

#include "engine/Component.h"
#include "presentation/cards/Card.h"

#include <QStringList>

namespace vellomar {

/// The spinning showcase card: it turns about its axes and shows a new face and picture each
/// time its face passes the viewer, and a new back each time its back does.
class RotateCard : public Component {
    Q_OBJECT

public:
    RotateCard(Scene& scene, Card& card);

    QStringList cardFaces;
    QStringList pictures;
    QStringList backs;
    bool rotate_X = false, rotate_Y = true, rotate_Z = false;
    bool random = false; ///< move on to the next axis while the angle is inside a window
    bool clockwise = false;
    int rotateSpeed = 60; ///< degrees per second
    bool phoneMode = false;

    /// One step of the spin, as each frame makes.
    void rotateCard() { rotate_Axis(); }
    [[nodiscard]] float axis() const { return m_axis; }

protected:
    void onStart() override;
    void onUpdate() override { rotate_Axis(); }

private:
    void rotate_Axis();
    void setRandomMode();

    Card& m_card;
    float m_axis = 0;
    bool m_changedCard = false;
    float m_xVal = 0, m_yVal = 0, m_zVal = 0;
};

/// A card that drops from a random point near its origin, spinning, again and again.
class CardFall : public Component {
    Q_OBJECT

public:
    CardFall(Scene& scene, Card& card);

    QVector3D origin;
    float distance = 2; ///< radius of the drop area
    float respawnTime = 3; ///< seconds
    CardTexture back, card, image;

    [[nodiscard]] float timeLeft() const { return m_timeLeft; }
    [[nodiscard]] bool falling() const { return !m_kinematic; }
    [[nodiscard]] QVector3D velocity() const { return m_velocity; }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    [[nodiscard]] QVector3D randomInsideUnitSphere();

    Card& m_card;
    float m_timeLeft = 0;
    bool m_kinematic = true;
    QVector3D m_velocity;
    QVector3D m_spin; ///< degrees per second about x, y and z
};

/// y = a·x² + b·x + c.
struct Parabola {
    float a = 3.5F;
    float b = 0;
    float c = 0;

    [[nodiscard]] float getY(float x) const { return c + a * x * x + b * x; }
    /// Vertex at (0, c), through (x0, y1) and (-x0, y1).
    void init2(float x0, float y1, float c0)
    {
        b = 0;
        c = c0;
        a = (y1 - c) / (x0 * x0);
    }
};

enum class PointerMoveDirection { DOWN = 0, UP = 1, LEFT = 2, RIGHT = 3 };

/// A pointer that hops along one axis, one parabolic hop every `jumpTime`.
class PointMovement : public Component {
    Q_OBJECT
    Q_PROPERTY(vellomar::Transform* transform READ transform CONSTANT)

public:
    explicit PointMovement(Scene& scene);

    float jumpTime = 0.8F;
    PointerMoveDirection moveDirection = PointerMoveDirection::DOWN;

    Transform* transform() { return &m_transform; }
    [[nodiscard]] bool setUpDone() const { return m_setUpDone; }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    Task setup();

    Transform m_transform;
    Parabola m_parabola;
    float m_currentTime = 0;
    QVector3D m_pos;
    bool m_setUpDone = false;
};

} // namespace vellomar
