/*
 * Builds a sphere as a grid of rings from pole to pole and segments around, with normals, texture
 * coordinates and 16-bit indices. The constructor and both setters end in rebuild, which makes the
 * whole mesh again from m_rings and m_segments.
 */
#include "presentation/effects/SphereGeometry.h"

#include <QByteArray>
#include <QVector3D>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace vellomar {

namespace {
struct Vertex {
    float x, y, z;
    float nx, ny, nz;
    float u, v;
};
} // namespace

SphereGeometry::SphereGeometry(QQuick3DObject* parent)
    : QQuick3DGeometry(parent)
{
    rebuild();
}

void SphereGeometry::setRings(int rings)
{
    // Limited before the comparison, so asking for 1 when there are 2 rings changes nothing and
    // emits nothing.
    rings = std::max(2, rings);
    if (rings == m_rings)
        return;
    m_rings = rings;
    emit shapeChanged();
    rebuild();
}

void SphereGeometry::setSegments(int segments)
{
    segments = std::max(3, segments);
    if (segments == m_segments)
        return;
    m_segments = segments;
    emit shapeChanged();
    rebuild();
}

void SphereGeometry::rebuild()
{
    constexpr float pi = std::numbers::pi_v<float>;
    std::vector<Vertex> vertices;
    for (int ring = 0; ring <= m_rings; ++ring) {
        const float v = float(ring) / float(m_rings);
        const float polar = v * pi;
        // Runs one past the last segment: the first and last points of a ring coincide, but need u
        // = 0 and u = 1 for the texture to close. The default 8 by 12 gives 9 * 13 = 117 vertices.
        for (int segment = 0; segment <= m_segments; ++segment) {
            const float u = float(segment) / float(m_segments);
            const float around = u * 2 * pi;
            const float nx = std::sin(polar) * std::cos(around);
            const float ny = std::cos(polar);
            // The minus sign makes segments run to the right as seen from outside, so the
            // triangles below wind counter-clockwise.
            const float nz = -std::sin(polar) * std::sin(around);
            vertices.push_back({nx * kRadius, ny * kRadius, nz * kRadius, nx, ny, nz, u, 1 - v});
        }
    }
    std::vector<quint16> indices;
    const int row = m_segments + 1;
    for (int ring = 0; ring < m_rings; ++ring)
        for (int segment = 0; segment < m_segments; ++segment) {
            const auto a = quint16(ring * row + segment);
            const auto b = quint16(a + row);
            indices.insert(indices.end(), {a, b, quint16(a + 1), quint16(a + 1), b, quint16(b + 1)});
        }

    // Drops the attributes of the previous build, which the calls below would otherwise add to.
    clear();
    setPrimitiveType(QQuick3DGeometry::PrimitiveType::Triangles);
    setStride(int(sizeof(Vertex)));
    addAttribute(QQuick3DGeometry::Attribute::PositionSemantic, 0, QQuick3DGeometry::Attribute::F32Type);
    addAttribute(
        QQuick3DGeometry::Attribute::NormalSemantic, 3 * int(sizeof(float)), QQuick3DGeometry::Attribute::F32Type);
    addAttribute(
        QQuick3DGeometry::Attribute::TexCoord0Semantic, 6 * int(sizeof(float)), QQuick3DGeometry::Attribute::F32Type);
    addAttribute(QQuick3DGeometry::Attribute::IndexSemantic, 0, QQuick3DGeometry::Attribute::U16Type);
    setVertexData(
        QByteArray(reinterpret_cast<const char*>(vertices.data()), qsizetype(vertices.size() * sizeof(Vertex))));
    setIndexData(
        QByteArray(reinterpret_cast<const char*>(indices.data()), qsizetype(indices.size() * sizeof(quint16))));
    setBounds(QVector3D(-kRadius, -kRadius, -kRadius), QVector3D(kRadius, kRadius, kRadius));
    update();
}

} // namespace vellomar
