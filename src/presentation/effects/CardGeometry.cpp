/*
 * Builds a card's mesh on the CPU and hands it to Qt Quick 3D as one vertex buffer and one index
 * buffer. The setters ignore an unchanged value, otherwise store it, rebuild the whole mesh and
 * signal. The rebuild makes either a closed plate with three subsets (the +z side, the face at -z,
 * the edge) or, for fragments, a grid of loose pieces with two subsets and no edge. Materials are
 * matched to subsets by order, so that order must hold.
 */
#include "presentation/effects/CardGeometry.h"

#include "presentation/cards/Card.h"

#include <QRandomGenerator>
#include <QVector2D>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace vellomar {

namespace {

// Steps in each quarter circle: 8 steps make 9 points a corner and 36 for the outline.
constexpr int kCornerSegments = 8;

// The interleaved layout of the vertex buffer. The attribute offsets at the end of rebuild repeat
// it by hand, so a change here must be made there too.
struct Vertex {
    float x, y, z;
    float nx, ny, nz;
    float u, v;
    float r, g, b, a;
};
static_assert(sizeof(Vertex) == 12 * sizeof(float));

/// The rounded outline of a plate kW by kH with corners of radius r, counter-clockwise seen from
/// +z.
std::vector<QVector2D> outline(float kW, float kH, float r)
{
    std::vector<QVector2D> points;
    const std::array<QVector2D, 4> centres {QVector2D(kW / 2 - r, -kH / 2 + r), QVector2D(kW / 2 - r, kH / 2 - r),
        QVector2D(-kW / 2 + r, kH / 2 - r), QVector2D(-kW / 2 + r, -kH / 2 + r)};
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= kCornerSegments; ++i) {
            // Each corner sweeps 90 degrees from where the last one ended: corner 0 runs from -90
            // to 0, corner 1 from 0 to 90. The centres are listed in the same order, and the
            // straight sides are simply the gaps between corners.
            const float a = std::numbers::pi_v<float> * (-0.5F + 0.5F * corner + 0.5F * i / kCornerSegments);
            points.push_back(centres[static_cast<std::size_t>(corner)] + r * QVector2D(std::cos(a), std::sin(a)));
        }
    return points;
}

/// Texture coordinates of a point on a side: the face is seen from -z, so it reads mirrored in x.
float uOf(float x, bool face, float kW)
{
    // At x = -kW / 2 the face gets u = 1 and the other side u = 0.
    return face ? 0.5F - x / kW : 0.5F + x / kW;
}
float vOf(float y, float kH)
{
    return 0.5F + y / kH;
}

} // namespace

CardGeometry::CardGeometry(QQuick3DObject* parent)
    : QQuick3DGeometry(parent)
    , m_size(Card::kWidth, Card::kHeight)
    , m_thickness(Card::kThickness)
{
    rebuild();
}

void CardGeometry::setFragments(bool fragments)
{
    if (fragments == m_fragments)
        return;
    m_fragments = fragments;
    rebuild();
    emit fragmentsChanged();
}

void CardGeometry::setSize(QSizeF size)
{
    if (size == m_size)
        return;
    m_size = size;
    rebuild();
    emit shapeChanged();
}

void CardGeometry::setRadius(float radius)
{
    if (radius == m_radius)
        return;
    m_radius = radius;
    rebuild();
    emit shapeChanged();
}

void CardGeometry::setThickness(float thickness)
{
    if (thickness == m_thickness)
        return;
    m_thickness = thickness;
    rebuild();
    emit shapeChanged();
}

void CardGeometry::rebuild()
{
    // Drops the old attributes and subsets along with the data; otherwise each rebuild would add
    // to them.
    clear();
    const auto kW = float(m_size.width()), kH = float(m_size.height());
    const float kT = m_thickness;
    std::vector<Vertex> vertices;
    std::vector<quint32> indices;
    auto add = [&](QVector3D p, QVector3D n, QVector2D uv, QVector4D c) {
        vertices.push_back({p.x(), p.y(), p.z(), n.x(), n.y(), n.z(), uv.x(), uv.y(), c.x(), c.y(), c.z(), c.w()});
        return quint32(vertices.size() - 1);
    };
    std::vector<std::pair<int, int>> subsets; // offset and count of each subset's indices

    if (!m_fragments) {
        const std::vector<QVector2D> ring = outline(kW, kH, m_radius);
        for (const bool face : {false, true}) {
            const int start = int(indices.size());
            const float z = face ? -kT / 2 : kT / 2;
            const QVector3D normal(0, 0, face ? -1 : 1);
            const quint32 centre = add({0, 0, z}, normal, {0.5F, 0.5F}, {1, 1, 1, 1});
            // The side is a fan round the centre vertex; the modulo below joins the last outline
            // point to the first.
            const quint32 first = quint32(vertices.size());
            for (const QVector2D& p : ring)
                add({p.x(), p.y(), z}, normal, {uOf(p.x(), face, kW), vOf(p.y(), kH)}, {1, 1, 1, 1});
            const auto n = quint32(ring.size());
            for (quint32 i = 0; i < n; ++i) {
                const quint32 a = first + i, b = first + (i + 1) % n;
                // The face is seen from -z, so its triangles run the other way round to stay
                // counter-clockwise for the viewer.
                if (face)
                    indices.insert(indices.end(), {centre, b, a});
                else
                    indices.insert(indices.end(), {centre, a, b});
            }
            subsets.emplace_back(start, int(indices.size()) - start);
        }
        // The edge: a band round the outline with outward normals.
        const int start = int(indices.size());
        const auto n = quint32(ring.size());
        for (quint32 i = 0; i < n; ++i) {
            const QVector2D p = ring[i], q = ring[(i + 1) % n];
            const QVector2D along = (q - p).normalized();
            // The outline runs counter-clockwise, so turning its direction clockwise points
            // outwards: on the right side (0, 1) becomes (1, 0). With radius 0 a corner's points
            // coincide, and their strips have no area and a zero normal.
            const QVector3D out(along.y(), -along.x(), 0);
            const quint32 a = add({p.x(), p.y(), kT / 2}, out, {0, 0}, {1, 1, 1, 1});
            const quint32 b = add({q.x(), q.y(), kT / 2}, out, {1, 0}, {1, 1, 1, 1});
            const quint32 c = add({q.x(), q.y(), -kT / 2}, out, {1, 1}, {1, 1, 1, 1});
            const quint32 d = add({p.x(), p.y(), -kT / 2}, out, {0, 1}, {1, 1, 1, 1});
            indices.insert(indices.end(), {a, d, c, a, c, b});
        }
        subsets.emplace_back(start, int(indices.size()) - start);
    } else {
        // A fixed seed gives the same pieces the same random numbers on every rebuild.
        QRandomGenerator rnd(20240611);
        const float r = m_radius;
        for (const bool face : {false, true}) {
            const int start = int(indices.size());
            const float z = face ? -kT / 2 : kT / 2;
            const QVector3D normal(0, 0, face ? -1 : 1);
            for (int row = 0; row < kRows; ++row)
                for (int col = 0; col < kColumns; ++col) {
                    // Neighbouring pieces work out their shared border with the same expression,
                    // so they meet without a gap until they move.
                    const float x0 = -kW / 2 + kW * col / kColumns, x1 = -kW / 2 + kW * (col + 1) / kColumns;
                    const float y0 = -kH / 2 + kH * row / kRows, y1 = -kH / 2 + kH * (row + 1) / kRows;
                    // Pieces wholly outside a rounded corner are left out; the shader trims the rest.
                    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
                    // How far the piece's centre lies beyond the corner's centre on each axis; it
                    // is 0 along the straight sides. With r = 1, a centre at (0.9, 0.9) gives 1.62
                    // and is dropped, while (0.8, 0.8) gives 1.28 and stays.
                    const float dx = std::max(std::abs(cx) - (kW / 2 - r), 0.0F);
                    const float dy = std::max(std::abs(cy) - (kH / 2 - r), 0.0F);
                    if (dx * dx + dy * dy > r * r * 1.6F)
                        continue;
                    // The colour carries data here: the piece's centre as a share of the plate,
                    // its side, and a random number from 0 up to 1. All four corners get the same
                    // tag, so it stays constant across the piece.
                    const QVector4D tag(
                        0.5F + cx / kW, 0.5F + cy / kH, face ? 1.0F : 0.0F, float(rnd.generateDouble()));
                    auto corner = [&](float x, float y) {
                        return add({x, y, z}, normal, {uOf(x, face, kW), vOf(y, kH)}, tag);
                    };
                    // Pieces share no vertices, which lets each one move apart from its
                    // neighbours.
                    const quint32 a = corner(x0, y0), b = corner(x1, y0), c = corner(x1, y1), d = corner(x0, y1);
                    if (face)
                        indices.insert(indices.end(), {a, c, b, a, d, c});
                    else
                        indices.insert(indices.end(), {a, b, c, a, c, d});
                }
            subsets.emplace_back(start, int(indices.size()) - start);
        }
    }

    // The byte arrays copy the data, since the vectors end with this function.
    QByteArray vertexBytes(reinterpret_cast<const char*>(vertices.data()), qsizetype(vertices.size() * sizeof(Vertex)));
    QByteArray indexBytes(reinterpret_cast<const char*>(indices.data()), qsizetype(indices.size() * sizeof(quint32)));
    setVertexData(vertexBytes);
    setIndexData(indexBytes);
    setStride(sizeof(Vertex));
    setPrimitiveType(PrimitiveType::Triangles);
    const QVector3D low(-kW / 2, -kH / 2, -kT / 2), high(kW / 2, kH / 2, kT / 2);
    setBounds(low, high);
    addAttribute(Attribute::PositionSemantic, 0, Attribute::F32Type);
    // Offsets are in bytes: the normal starts at 12, the texture coordinates at 24 and the colour
    // at 32.
    addAttribute(Attribute::NormalSemantic, 3 * sizeof(float), Attribute::F32Type);
    addAttribute(Attribute::TexCoord0Semantic, 6 * sizeof(float), Attribute::F32Type);
    addAttribute(Attribute::ColorSemantic, 8 * sizeof(float), Attribute::F32Type);
    addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
    // Every subset gets the whole plate's bounds, which enclose it at rest.
    for (const auto& [offset, count] : subsets)
        addSubset(offset, count, low, high);
    update();
}

} // namespace vellomar
