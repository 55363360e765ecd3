#pragma once

#include <QtQml/qqmlregistration.h>
#include <QtQuick3D/QQuick3DGeometry>

namespace vellomar {

/// A sphere of radius 50, as the renderer's built-in one, with as few faces as an effect's
/// small round parts need: the built-in one has thousands, which software rendering pays for
/// in every bead of a tentacle.
class SphereGeometry : public QQuick3DGeometry {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int rings READ rings WRITE setRings NOTIFY shapeChanged)
    Q_PROPERTY(int segments READ segments WRITE setSegments NOTIFY shapeChanged)

public:
    explicit SphereGeometry(QQuick3DObject* parent = nullptr);

    static constexpr float kRadius = 50;

    [[nodiscard]] int rings() const { return m_rings; }
    void setRings(int rings);
    [[nodiscard]] int segments() const { return m_segments; }
    void setSegments(int segments);

signals:
    void shapeChanged();

private:
    void rebuild();
    int m_rings = 8;
    int m_segments = 12;
};

} // namespace vellomar
