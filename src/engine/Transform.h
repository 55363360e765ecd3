#pragma once

#include <QObject>
#include <QQuaternion>
#include <QVector3D>

namespace vellomar {

/// Position, rotation and scale of an object on the table. The table's space is left-handed:
/// x right, y up, the camera at negative z; Euler angles in degrees apply z, then x, then y.
/// The renderer's space differs; `rendererPosition` and `rendererRotation` are the one place
/// that converts.
class Transform : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVector3D position READ position WRITE setPosition NOTIFY changed)
    Q_PROPERTY(QVector3D eulerAngles READ eulerAngles WRITE setEulerAngles NOTIFY changed)
    Q_PROPERTY(QVector3D scale READ scale WRITE setScale NOTIFY changed)
    Q_PROPERTY(QVector3D rendererPosition READ rendererPosition NOTIFY changed)
    Q_PROPERTY(QQuaternion rendererRotation READ rendererRotation NOTIFY changed)

public:
    explicit Transform(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    [[nodiscard]] QVector3D position() const { return m_position; }
    [[nodiscard]] QVector3D eulerAngles() const { return m_euler; }
    [[nodiscard]] QVector3D scale() const { return m_scale; }
    void setPosition(QVector3D position);
    void setEulerAngles(QVector3D degrees);
    void setScale(QVector3D scale);
    void translate(QVector3D by) { setPosition(m_position + by); }
    void rotate(QVector3D degrees) { setEulerAngles(m_euler + degrees); }

    /// The rotation in the table's space, from the Euler angles (z, then x, then y).
    [[nodiscard]] QQuaternion rotation() const { return tableRotation(m_euler); }

    [[nodiscard]] QVector3D rendererPosition() const { return toRenderer(m_position); }
    [[nodiscard]] QQuaternion rendererRotation() const { return toRenderer(rotation()); }

    static QQuaternion tableRotation(QVector3D eulerDegrees);
    /// The table's left-handed space to the renderer's right-handed one: z is mirrored.
    static QVector3D toRenderer(QVector3D p) { return {p.x(), p.y(), -p.z()}; }
    static QQuaternion toRenderer(QQuaternion q) { return {q.scalar(), -q.x(), -q.y(), q.z()}; }

signals:
    void changed();

private:
    QVector3D m_position;
    QVector3D m_euler;
    QVector3D m_scale {1, 1, 1};
};

} // namespace vellomar
