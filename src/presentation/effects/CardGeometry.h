#pragma once

#include <QSizeF>
#include <QtQml/qqmlregistration.h>
#include <QtQuick3D/QQuick3DGeometry>

namespace vellomar {

/// The card's mesh in the renderer's space: a rounded plate 3.5 by 5 with a thickness, its back
/// towards +z. Subset 0 is the back, 1 the face, 2 the edge. The fragments form cuts both sides
/// into small pieces, each with its own corners, so that a shader can burst or scatter them;
/// each vertex's colour carries its piece's centre (x, y, as shares of the card), its side
/// (0 back, 1 face) and a random number.
class CardGeometry : public QQuick3DGeometry {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool fragments READ fragments WRITE setFragments NOTIFY fragmentsChanged)
    // Another plate's shape (the demo's phone): a card's by default.
    Q_PROPERTY(QSizeF size READ size WRITE setSize NOTIFY shapeChanged)
    Q_PROPERTY(float radius READ radius WRITE setRadius NOTIFY shapeChanged)
    Q_PROPERTY(float thickness READ thickness WRITE setThickness NOTIFY shapeChanged)

public:
    explicit CardGeometry(QQuick3DObject* parent = nullptr);

    [[nodiscard]] bool fragments() const { return m_fragments; }
    void setFragments(bool fragments);
    [[nodiscard]] QSizeF size() const { return m_size; }
    void setSize(QSizeF size);
    [[nodiscard]] float radius() const { return m_radius; }
    void setRadius(float radius);
    [[nodiscard]] float thickness() const { return m_thickness; }
    void setThickness(float thickness);

    /// The corner radius, in table units.
    static constexpr float kCornerRadius = 0.24F;
    static constexpr int kColumns = 14, kRows = 20; ///< pieces across and down

signals:
    void fragmentsChanged();
    void shapeChanged();

private:
    void rebuild();
    bool m_fragments = false;
    QSizeF m_size; // a card's, set by the constructor
    float m_radius = kCornerRadius;
    float m_thickness = 0;
};

} // namespace vellomar
