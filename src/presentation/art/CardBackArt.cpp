/*
 * Paints the built-in card backs in a fixed space of 700 by 1000 units that the painter scales to
 * the requested size. The id decides the look: its distance from the first id picks pattern and
 * palette and seeds the random stars, so a back comes out the same each time. paintCardBack lays
 * the ground, draws the pattern twice through a half-panel clip, the second time turned by 180
 * degrees, then puts the medallion and the frames on top.
 */
#include "presentation/art/CardBackArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <array>
#include <cmath>
#include <numbers>

namespace vellomar {

namespace {

constexpr qreal kW = 700, kH = 1000;
constexpr qreal kMargin = 40;
constexpr qreal kPi = std::numbers::pi;

struct Palette {
    QColor ground;
    QColor deep; ///< the darker tone of the ground
    QColor line; ///< the pattern
    QColor frame; ///< the panel's inner frame
};

// paintCardBack indexes this table by a number made from the id, so moving a row recolours
// existing backs.
const std::array<Palette, 11> kPalettes {{
    {QColor(0x24, 0x5a, 0xab), QColor(0x14, 0x37, 0x74), QColor(0xe6, 0xcb, 0x7e), QColor(0xf3, 0xdf, 0xa6)},
    {QColor(0xa5, 0x1f, 0x35), QColor(0x6a, 0x10, 0x20), QColor(0xf2, 0xd2, 0x8b), QColor(0xf7, 0xe2, 0xb0)},
    {QColor(0x23, 0x6b, 0x45), QColor(0x11, 0x3e, 0x27), QColor(0xef, 0xe3, 0xb8), QColor(0xd9, 0xc8, 0x8a)},
    {QColor(0x1d, 0x25, 0x4a), QColor(0x0c, 0x10, 0x26), QColor(0xb9, 0xc6, 0xe6), QColor(0x8f, 0xa3, 0xd6)},
    {QColor(0x65, 0x2f, 0x7c), QColor(0x3b, 0x17, 0x4c), QColor(0xf2, 0xbe, 0xdc), QColor(0xe3, 0x9c, 0xc8)},
    {QColor(0x10, 0x7a, 0x80), QColor(0x07, 0x47, 0x4c), QColor(0xa6, 0xf2, 0xe6), QColor(0xe8, 0xff, 0xfa)},
    {QColor(0xc4, 0x5e, 0x1f), QColor(0x7c, 0x34, 0x0c), QColor(0xff, 0xe4, 0xbd), QColor(0xff, 0xcf, 0x8a)},
    {QColor(0x33, 0x36, 0x3e), QColor(0x1a, 0x1c, 0x21), QColor(0xe8, 0x5a, 0x50), QColor(0xf0, 0xa0, 0x60)},
    {QColor(0x3d, 0x95, 0xdc), QColor(0x1f, 0x5f, 0xa4), QColor(0xff, 0xff, 0xff), QColor(0xd6, 0xee, 0xff)},
    {QColor(0x85, 0x74, 0x1c), QColor(0x4e, 0x43, 0x0c), QColor(0xff, 0xf1, 0xa3), QColor(0xff, 0xe0, 0x6a)},
    {QColor(0xc8, 0x4a, 0x70), QColor(0x86, 0x22, 0x46), QColor(0xff, 0xe2, 0xec), QColor(0xff, 0xc2, 0xd6)},
}};

// paintCardBack casts a number from 0 to 10 to this type: the order decides which back shows which
// pattern, and kPatternCount has to match the number of names.
enum class Pattern { Rosette, Lattice, Ripples, Chevrons, Dots, Stars, Waves, Tartan, Sunburst, Honeycomb, Scales };
constexpr int kPatternCount = 11;

QPen linePen(const Palette& c, qreal width, int alpha = 255)
{
    QColor color = c.line;
    color.setAlpha(alpha);
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

/// A spirograph rosette of `loops` petals around the centre.
void rosette(QPainter& p, const Palette& c, QPointF centre, qreal radius, int loops, qreal width)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(linePen(c, width));
    // The two arms add up to the radius at most, so the curve stays inside it; where they oppose
    // each other it passes 0.16 of the radius from the centre. For a radius of 180 that is 28.8.
    const qreal R = radius, r = radius * 0.42;
    for (int k = 0; k < loops; ++k) {
        QPainterPath path;
        // Added to both angles, the phase turns the whole curve: with 18 loops each copy sits 20
        // degrees after the one before.
        const qreal phase = 2 * kPi * k / loops;
        for (int i = 0; i <= 180; ++i) {
            const qreal t = 2 * kPi * i / 180;
            const QPointF pt(centre.x() + (R - r) * std::cos(t + phase) + r * std::cos(3 * t + phase),
                centre.y() + (R - r) * std::sin(t + phase) + r * std::sin(3 * t + phase));
            if (i == 0)
                path.moveTo(pt);
            else
                path.lineTo(pt);
        }
        p.drawPath(path);
    }
}

void star(QPainter& p, QPointF centre, qreal outer, qreal inner, int points, qreal turn = 0)
{
    QPolygonF poly;
    for (int i = 0; i < points * 2; ++i) {
        // Corners alternate between the two radii, 36 degrees apart for five points. Taking off a
        // quarter turn puts the first tip straight up, since y grows downwards.
        const qreal a = turn + kPi * i / points - kPi / 2;
        const qreal r = i % 2 ? inner : outer;
        poly << QPointF(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
    }
    p.drawPolygon(poly);
}

// The first corner lies straight to the right, so the top and bottom sides are flat. The column
// and row steps of Honeycomb rely on that.
void hexagon(QPainter& p, QPointF centre, qreal r)
{
    QPolygonF poly;
    for (int i = 0; i < 6; ++i)
        poly << QPointF(centre.x() + r * std::cos(kPi / 3 * i), centre.y() + r * std::sin(kPi / 3 * i));
    p.drawPolygon(poly);
}

/// The pattern over the whole panel; it is drawn for the upper half and turned for the lower,
/// so that every back looks the same either way up.
void paintPattern(QPainter& p, Pattern pattern, const Palette& c, const QRectF& panel, int seed)
{
    // Cases may draw past the panel and past its middle, because the clips set by paintCardBack
    // cut both.
    const QPointF mid = panel.center();
    switch (pattern) {
    case Pattern::Rosette: {
        p.setPen(linePen(c, 1.6, 110));
        for (int k = -60; k <= 60; ++k) {
            const qreal d = k * 26.0;
            p.drawLine(QPointF(mid.x() - kW, mid.y() + d - kW), QPointF(mid.x() + kW, mid.y() + d + kW));
            p.drawLine(QPointF(mid.x() - kW, mid.y() + d + kW), QPointF(mid.x() + kW, mid.y() + d - kW));
        }
        break;
    }
    case Pattern::Lattice: {
        // Lines through the centre at every step, and a bead in the middle of every diamond.
        const qreal step = 64;
        p.setPen(linePen(c, 4));
        for (int k = -24; k <= 24; ++k) {
            const qreal d = k * step;
            p.drawLine(QPointF(mid.x() - kW, mid.y() + d - kW), QPointF(mid.x() + kW, mid.y() + d + kW));
            p.drawLine(QPointF(mid.x() - kW, mid.y() + d + kW), QPointF(mid.x() + kW, mid.y() + d - kW));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(c.frame);
        // Lines cross where i + j is even, so the odd sums are the middles of the diamonds. The
        // test is against 0 because the remainder of a negative odd sum is -1.
        for (int j = -34; j <= 34; ++j)
            for (int i = -24; i <= 24; ++i)
                if ((i + j) % 2 != 0)
                    p.drawEllipse(QPointF(mid.x() + i * step / 2, mid.y() + j * step / 2), 6, 6);
        break;
    }
    case Pattern::Ripples: {
        p.setBrush(Qt::NoBrush);
        for (int i = 1; i < 40; ++i) {
            p.setPen(linePen(c, i % 3 == 0 ? 7 : 2.5, i % 3 == 0 ? 255 : 150));
            p.drawEllipse(mid, i * 22.0, i * 22.0);
        }
        break;
    }
    case Pattern::Chevrons: {
        const qreal step = 58;
        p.setBrush(Qt::NoBrush);
        p.setPen(Qt::NoPen);
        p.setBrush(c.deep);
        p.drawRect(QRectF(panel.left(), mid.y() - 14, panel.width(), 28));
        for (qreal y = mid.y() - 26; y > panel.top() - step * 2; y -= step) {
            QPainterPath zig;
            zig.moveTo(panel.left() - step, y);
            bool up = true;
            for (qreal x = panel.left() - step; x < panel.right() + step; x += step / 1.2) {
                zig.lineTo(x + step / 1.2, y + (up ? -step / 2 : 0));
                up = !up;
            }
            p.setPen(linePen(c, 12));
            // The deep brush is still set, so the path is filled as well as stroked: the fill
            // closes it along its base and darkens each tooth.
            p.drawPath(zig);
        }
        break;
    }
    case Pattern::Dots: {
        const qreal step = 56;
        p.setPen(Qt::NoPen);
        int row = 0;
        // Row 0 lies on the middle line with a dot at the centre, so the turned half falls on the
        // same dots. Rows 0.866 of a step apart, the odd ones shifted by half a step, keep
        // neighbouring dots 56 apart.
        for (qreal y = mid.y(); y > panel.top() - step; y -= step * 0.866, ++row) {
            const qreal shift = row % 2 ? step / 2 : 0;
            for (qreal x = mid.x() - 12 * step + shift; x < panel.right() + step; x += step) {
                p.setBrush(c.line);
                p.drawEllipse(QPointF(x, y), 15, 15);
                p.setBrush(c.deep);
                p.drawEllipse(QPointF(x, y), 6, 6);
            }
        }
        break;
    }
    case Pattern::Stars: {
        // Both passes get the same seed and so the same stars, which makes the lower half a turned
        // copy. One draw more or less from the generator changes the stars that follow it.
        QRandomGenerator rnd(static_cast<quint32>(seed));
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 70; ++i) {
            const QPointF at(panel.left() + rnd.bounded(panel.width()), panel.top() + rnd.bounded(panel.height() / 2));
            const qreal size = 5 + rnd.bounded(14.0);
            QColor color = c.line;
            color.setAlpha(120 + rnd.bounded(135));
            p.setBrush(color);
            star(p, at, size, size * 0.42, 5, rnd.bounded(1.0));
        }
        break;
    }
    case Pattern::Waves: {
        p.setBrush(Qt::NoBrush);
        int band = 0;
        for (qreal y = mid.y(); y > panel.top() - 60; y -= 34, ++band) {
            QPainterPath wave;
            for (qreal x = panel.left() - 10; x <= panel.right() + 10; x += 6) {
                // Band 0 has no phase and its sine is odd about the centre, so the wave on the
                // middle line turns onto itself and the halves join.
                const QPointF pt(x, y + 14 * std::sin((x - mid.x()) / 42.0 + band * 0.6));
                if (x == panel.left() - 10)
                    wave.moveTo(pt);
                else
                    wave.lineTo(pt);
            }
            p.setPen(linePen(c, band % 2 ? 4 : 9, band % 2 ? 160 : 255));
            p.drawPath(wave);
        }
        break;
    }
    case Pattern::Tartan: {
        p.setPen(Qt::NoPen);
        QColor wide = c.line;
        // Alpha 70 covers about 27 percent, and two crossing stripes about 47, which gives the
        // woven look.
        wide.setAlpha(70);
        QColor thin = c.frame;
        thin.setAlpha(200);
        for (qreal d = -400; d <= 400; d += 120) {
            p.setBrush(wide);
            p.drawRect(QRectF(mid.x() + d - 30, panel.top(), 60, panel.height()));
            p.drawRect(QRectF(panel.left(), mid.y() + d - 30, panel.width(), 60));
            p.setBrush(thin);
            p.drawRect(QRectF(mid.x() + d + 44, panel.top(), 6, panel.height()));
            p.drawRect(QRectF(mid.x() - d - 50, panel.top(), 6, panel.height()));
            p.drawRect(QRectF(panel.left(), mid.y() + d + 44, panel.width(), 6));
            p.drawRect(QRectF(panel.left(), mid.y() - d - 50, panel.width(), 6));
        }
        break;
    }
    case Pattern::Sunburst: {
        p.setPen(Qt::NoPen);
        QColor ray = c.line;
        ray.setAlpha(90);
        p.setBrush(ray);
        const int rays = 36;
        // Filling every second of 36 sectors gives 18 wedges of 10 degrees. Half a turn is nine
        // whole steps of 20, so the turned half continues the same rays.
        for (int i = 0; i < rays; i += 2) {
            const qreal a0 = 2 * kPi * i / rays, a1 = 2 * kPi * (i + 1) / rays;
            QPolygonF wedge {mid, QPointF(mid.x() + 1200 * std::cos(a0), mid.y() + 1200 * std::sin(a0)),
                QPointF(mid.x() + 1200 * std::cos(a1), mid.y() + 1200 * std::sin(a1))};
            p.drawPolygon(wedge);
        }
        break;
    }
    case Pattern::Honeycomb: {
        const qreal r = 40;
        p.setPen(linePen(c, 5));
        p.setBrush(Qt::NoBrush);
        int column = 0;
        // Column 10 stands on the centre and is even, so a hexagon is centred there and the halves
        // match. Columns 1.5 r apart, the odd ones half a row lower, fit together; drawing at 0.9
        // r leaves the gaps.
        for (qreal x = mid.x() - 10 * r * 1.5; x < panel.right() + r * 2; x += r * 1.5, ++column)
            for (qreal y = mid.y() - 20 * r * 1.732 + (column % 2 ? r * 0.866 : 0); y < mid.y() + r; y += r * 1.732)
                hexagon(p, QPointF(x, y), r * 0.9);
        break;
    }
    case Pattern::Scales: {
        const qreal r = 46;
        int row = 0;
        // Rows go from top to bottom, and each filled disc hides the lower part of the row above,
        // so that only arcs remain. Another order would change which arcs show.
        for (qreal y = panel.top() - r; y < mid.y() + r; y += r * 0.6, ++row) {
            const qreal shift = row % 2 ? r : 0;
            for (qreal x = panel.left() - 2 * r + shift; x < panel.right() + 2 * r; x += 2 * r) {
                p.setBrush(row % 2 ? c.ground : c.deep);
                p.setPen(linePen(c, 4));
                p.drawEllipse(QPointF(x, y), r, r);
                p.setPen(linePen(c, 2, 140));
                p.drawEllipse(QPointF(x, y), r * 0.6, r * 0.6);
            }
        }
        break;
    }
    }
}

/// A disc of the deep colour with a rim of the line's, at the medallion's centre; the painter is
/// left to fill in the line's colour with no pen, for what goes on the disc.
void rimmedDisc(QPainter& p, const Palette& c, QPointF mid, qreal radius, qreal rim)
{
    p.setPen(linePen(c, rim));
    p.setBrush(c.deep);
    p.drawEllipse(mid, radius, radius);
    p.setBrush(c.line);
    p.setPen(Qt::NoPen);
}

/// The ornament in the panel's centre, over the pattern.
void paintMedallion(QPainter& p, Pattern pattern, const Palette& c, QPointF mid)
{
    switch (pattern) {
    case Pattern::Rosette:
        // The disc hides the line grid under the curves, and the ring comes last to lie over its
        // edge.
        p.setPen(Qt::NoPen);
        p.setBrush(c.deep);
        p.drawEllipse(mid, 200, 200);
        rosette(p, c, mid, 180, 18, 2.4);
        rosette(p, c, mid, 96, 12, 2);
        p.setBrush(Qt::NoBrush);
        p.setPen(linePen(c, 5));
        p.drawEllipse(mid, 200, 200);
        break;
    case Pattern::Stars:
        rimmedDisc(p, c, mid, 130, 5);
        // The medallion is drawn once, with no turned pass, so the star needs an even number of
        // points to look the same either way up.
        star(p, mid, 110, 44, 8);
        break;
    case Pattern::Sunburst:
        rimmedDisc(p, c, mid, 120, 6);
        star(p, mid, 96, 60, 12);
        p.setBrush(c.deep);
        p.drawEllipse(mid, 40, 40);
        break;
    case Pattern::Ripples:
        rimmedDisc(p, c, mid, 70, 8);
        p.drawEllipse(mid, 28, 28);
        break;
    case Pattern::Honeycomb:
    case Pattern::Lattice:
    case Pattern::Tartan:
        p.setPen(linePen(c, 6));
        p.setBrush(c.deep);
        p.save();
        // Turned by 45 degrees, the square of 180 stands on a corner and reaches about 127 units
        // each way.
        p.translate(mid);
        p.rotate(45);
        p.drawRect(QRectF(-90, -90, 180, 180));
        p.setPen(linePen(c, 3));
        p.drawRect(QRectF(-62, -62, 124, 124));
        p.restore();
        break;
    default:
        break; // the pattern carries the back on its own
    }
}

} // namespace

// Ids run downwards and both ends are included, so an id's place in the list is the index that
// paintCardBack works out.
std::vector<int> builtInBackIds()
{
    std::vector<int> ids;
    for (int id = kFirstBuiltInBack; id >= kLastBuiltInBack; --id)
        ids.push_back(id);
    return ids;
}

QImage paintCardBack(int id, QSize size)
{
    if (!isBuiltInBack(id))
        return {};
    // Each of eleven patterns comes in three palettes, and no two backs share both.
    const int index = kFirstBuiltInBack - id;
    const auto pattern = static_cast<Pattern>(index % kPatternCount);
    // Indexes 2, 13 and 24 share pattern 2 and take palettes 2, 17 % 11 = 6 and 32 % 11 = 10.
    // Without the extra 4 per round of eleven, a pattern would meet the same palette each time.
    const Palette& c
        = kPalettes[static_cast<std::size_t>((index + 4 * (index / kPatternCount)) % int(kPalettes.size()))];

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xfd, 0xfb, 0xf6));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The axes scale separately: 420 by 600 gives 0.6 for both, while a size that is not 7 to 10
    // stretches the drawing.
    p.scale(size.width() / kW, size.height() / kH);

    const QRectF panel(kMargin, kMargin, kW - 2 * kMargin, kH - 2 * kMargin);
    QPainterPath shape;
    shape.addRoundedRect(panel, 26, 26);
    QRadialGradient ground(panel.center(), kH * 0.62);
    ground.setColorAt(0, c.ground.lighter(112));
    ground.setColorAt(1, c.ground.darker(125));
    p.fillPath(shape, ground);

    p.save();
    p.setClipPath(shape);
    for (const bool lower : {false, true}) {
        p.save();
        if (lower) {
            // Turns about the panel's centre: the top middle (350, 40) lands on (350, 960). It
            // comes before the clip below, so that the clip turns too.
            p.translate(panel.center());
            p.rotate(180);
            p.translate(-panel.center());
        }
        // The clip has to intersect, or it would replace the rounded shape. The extra half unit
        // makes the halves overlap, so that no gap shows between them.
        p.setClipRect(QRectF(panel.left(), panel.top(), panel.width(), panel.height() / 2 + 0.5), Qt::IntersectClip);
        paintPattern(p, pattern, c, panel, index);
        p.restore();
    }
    p.restore();
    paintMedallion(p, pattern, c, panel.center());

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c.frame, 5));
    p.drawRoundedRect(panel.adjusted(18, 18, -18, -18), 14, 14);
    // Drawn last along the panel's edge, this outline covers the line where the clipped pattern
    // ends.
    p.setPen(QPen(c.deep, 3));
    p.drawRoundedRect(panel, 26, 26);
    return image;
}

} // namespace vellomar
