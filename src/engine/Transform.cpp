#include "engine/Transform.h"

namespace vellomar {

void Transform::setPosition(QVector3D position)
{
    if (position == m_position)
        return;
    m_position = position;
    emit changed();
}

void Transform::setEulerAngles(QVector3D degrees)
{
    if (degrees == m_euler)
        return;
    m_euler = degrees;
    emit changed();
}

void Transform::setScale(QVector3D scale)
{
    if (scale == m_scale)
        return;
    m_scale = scale;
    emit changed();
}

QQuaternion Transform::tableRotation(QVector3D e)
{
    // Applied z first, then x, then y: the y rotation is outermost.
    return QQuaternion::fromAxisAndAngle(0, 1, 0, e.y()) * QQuaternion::fromAxisAndAngle(1, 0, 0, e.x())
        * QQuaternion::fromAxisAndAngle(0, 0, 1, e.z());
}

} // namespace vellomar
