/*
 * Paints the sprite of a control pixel by pixel into a transparent image. paintWidgetArt splits
 * the name, looks the part up in a table of flags, works out rectangle, radius and fill, and hands
 * them as one Surface to the painter of the theme. The painters share one QPainter on the image;
 * stone and wood close it to change pixels directly and open it again, so the caller can go on
 * drawing with it. Arrow parts get a chevron on top at the end.
 */
#include "presentation/theme/WidgetArt.h"

#include "presentation/theme/Paint.h"
#include "presentation/theme/Themes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace vellomar {
namespace {

using paint::ValueNoise;

// Only the two arrow values are tested in the painting code; the other parts differ through their
// flags in kParts.
enum class Part {
    Button,
    ButtonDown,
    Accent,
    AccentDown,
    Tile,
    TileOn,
    Track,
    TrackOn,
    Panel,
    Header,
    Field,
    Row,
    Bar,
    Knob,
    ArrowLeft,
    ArrowRight,
};

struct PartInfo {
    const char* name;
    Part part;
    bool accent; ///< drawn in the accent colour
    bool down; ///< pressed in
    bool pill; ///< ends fully rounded
    bool panel = false; ///< drawn in the panel colour, beneath the raised rows and fields
};
// `field` and `bar` are marked as down though nobody presses them: the flag gives them the sunken
// look. A new part needs a row here, or paintWidgetArt answers with a null image.
constexpr PartInfo kParts[] = {
    {"button", Part::Button, false, false, false},
    {"buttonDown", Part::ButtonDown, false, true, false},
    {"accent", Part::Accent, true, false, false},
    {"accentDown", Part::AccentDown, true, true, false},
    {"tile", Part::Tile, false, false, false},
    {"tileOn", Part::TileOn, true, false, false},
    {"track", Part::Track, false, false, true},
    {"trackOn", Part::TrackOn, true, false, true},
    {"panel", Part::Panel, false, false, false, true},
    {"header", Part::Header, false, false, false, true},
    {"field", Part::Field, false, true, false},
    {"row", Part::Row, false, false, false},
    {"bar", Part::Bar, false, true, true, true},
    {"knob", Part::Knob, true, false, true},
    {"arrowLeft", Part::ArrowLeft, false, false, true},
    {"arrowRight", Part::ArrowRight, false, false, true},
};

/// A chevron over a round button, pointing the way of the arrow.
void paintChevron(QPainter& p, const Theme& theme, const QRectF& rect, double unit, bool left)
{
    const QPointF c = rect.center();
    const double r = std::min(rect.width(), rect.height()) * 0.18;
    // The tip lies at -dir, the two ends at +dir. For a left arrow dir is 1, so the stroke starts
    // right of the centre, runs to the tip on the left and returns.
    const double dir = left ? 1 : -1;
    QPainterPath chevron;
    chevron.moveTo(c.x() + dir * r * 0.6, c.y() - r);
    chevron.lineTo(c.x() - dir * r * 0.6, c.y());
    chevron.lineTo(c.x() + dir * r * 0.6, c.y() + r);
    // At least 2 pixels wide, so that the arrow stays visible at small scales: at a unit of 0.25
    // the stroke would otherwise be 0.75.
    p.setPen(QPen(theme.text, std::max(2.0, 3 * unit), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(chevron);
}

QColor withAlpha(QColor c, double alpha)
{
    c.setAlphaF(float(alpha));
    return c;
}

/// Everything a painter needs: the surface, its outline, and the scale of a layout unit.
struct Surface {
    // Both references must outlive the surface: the theme is a local of paintWidgetArt, the part a
    // row of kParts.
    const Theme& theme;
    const PartInfo& part;
    QRectF rect;
    double unit;
    double radius;
    QColor fill;
};

QPainterPath rounded(const QRectF& rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

/// Carved slate: a gritty face, lit along the top edge and shadowed along the bottom.
void paintStone(QPainter& p, const Surface& s, QImage& image)
{
    const ValueNoise grit(5);
    const QPainterPath face = rounded(s.rect, s.radius);
    QLinearGradient light(s.rect.topLeft(), s.rect.bottomLeft());
    // A raised part is lighter at the top than at the bottom; a pressed one starts darker at the
    // top, as if its upper edge threw a shadow.
    light.setColorAt(0, s.part.down ? s.fill.darker(115) : s.fill.lighter(112));
    light.setColorAt(1, s.part.down ? s.fill : s.fill.darker(112));
    p.fillPath(face, light);
    // The loop below writes to the image's memory, so the painter is closed first and reopened
    // afterwards.
    p.end();
    // Grit: a fine speckle of light and dark inside the face.
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = line[x];
            // Pixels outside the face stay fully transparent; without this test the speckle would
            // be worked out for them too.
            if (qAlpha(px) == 0)
                continue;
            // Dividing by the unit keeps the speckle the same size relative to the control at any
            // scale. A noise of 0.7 on a plain part gives n = 0.2 * 0.09 = 0.018, which lifts an
            // opaque channel of 100 by 4.59 to 104.
            const double n
                = (grit.fractal(x / s.unit / 3.0, y / s.unit / 3.0, 3) - 0.5) * (s.part.accent ? 0.05 : 0.09);
            // Premultiplied colours may not exceed their alpha, hence the upper bound `a`. Scaling
            // the shift by `a` also keeps the half-transparent rim in proportion.
            const auto shade = [n](int c, int a) { return std::clamp(int(c + n * a), 0, a); };
            line[x] = qRgba(
                shade(qRed(px), qAlpha(px)), shade(qGreen(px), qAlpha(px)), shade(qBlue(px), qAlpha(px)), qAlpha(px));
        }
    }
    p.begin(&image);
    // begin() resets the painter's settings, so antialiasing has to be switched on again.
    p.setRenderHint(QPainter::Antialiasing);
    const double w = s.unit;
    p.setPen(QPen(withAlpha(Qt::white, s.part.down ? 0.05 : 0.22), w));
    // Starts and ends one radius in from the sides, so the line stays on the straight part of the
    // edge.
    p.drawLine(
        QPointF(s.rect.left() + s.radius, s.rect.top() + w), QPointF(s.rect.right() - s.radius, s.rect.top() + w));
    p.setPen(QPen(withAlpha(Qt::black, 0.35), w * 1.5));
    p.drawLine(QPointF(s.rect.left() + s.radius, s.rect.bottom() - w),
        QPointF(s.rect.right() - s.radius, s.rect.bottom() - w));
    p.setPen(QPen(s.part.accent ? s.fill.darker(140) : s.theme.edge, s.theme.edgeWidth * s.unit));
    p.setBrush(Qt::NoBrush);
    p.drawPath(face);
}

/// A toy-box button: bold outline, a shiny band across the top and a darker lip underneath,
/// which a press flattens.
void paintCartoon(QPainter& p, const Surface& s)
{
    const double edge = s.theme.edgeWidth * s.unit;
    const double lip = s.part.down ? s.unit : 4 * s.unit;
    // The outline is centred on its path; moving the path in by half its width keeps the whole
    // stroke within the rectangle.
    const QRectF body = s.rect.adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2);
    const QPainterPath face = rounded(body, s.radius);
    // The dark colour covers the whole face first. The brighter fill on top stops short by `lip`,
    // and the strip left at the bottom is the lip.
    p.fillPath(face, s.fill.darker(125));
    p.save();
    p.setClipPath(face);
    p.fillPath(rounded(body.adjusted(0, 0, 0, -lip), s.radius), s.fill);
    if (!s.part.down) {
        // For a body 40 high the band starts 4 below the top and ends 22 above the bottom, so it
        // is 14 high, and it is 7.2 in from each side.
        const QRectF band
            = body.adjusted(body.height() * 0.18, body.height() * 0.1, -body.height() * 0.18, -body.height() * 0.55);
        QLinearGradient gloss(band.topLeft(), band.bottomLeft());
        gloss.setColorAt(0, withAlpha(Qt::white, 0.65));
        gloss.setColorAt(1, withAlpha(Qt::white, 0.05));
        p.fillPath(rounded(band, band.height() / 2), gloss);
    }
    // Drops the clip before the outline, whose outer half would otherwise be cut off.
    p.restore();
    p.setPen(QPen(s.theme.edge, edge));
    p.setBrush(Qt::NoBrush);
    p.drawPath(face);
}

/// A board of the table's wood with a brass edge; the main button is a polished brass plate.
void paintWood(QPainter& p, const Surface& s, QImage& image)
{
    const QPainterPath face = rounded(s.rect, s.radius);
    if (s.part.accent) {
        QLinearGradient brass(s.rect.topLeft(), s.rect.bottomLeft());
        brass.setColorAt(0, s.fill.lighter(118));
        // The close pair of stops around the middle makes a quick change of tone there, which
        // reads as a reflection on metal.
        brass.setColorAt(0.45, s.fill);
        brass.setColorAt(0.55, s.fill.darker(108));
        brass.setColorAt(1, s.fill.darker(s.part.down ? 140 : 125));
        p.fillPath(face, brass);
    } else {
        p.fillPath(face, s.part.down ? s.fill.darker(120) : s.fill);
        // Only this branch edits pixels, so only here is the painter closed and reopened; the
        // brass branch leaves it open.
        p.end();
        // Grain runs along the board.
        const ValueNoise warp(11);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const QRgb px = line[x];
                if (qAlpha(px) == 0)
                    continue;
                // The noise is stretched more along x than along y, so the lines wander gently
                // along the board.
                const double bend = (warp.fractal(x / s.unit / 40.0, y / s.unit / 12.0, 3) - 0.5) * 18.0;
                // Cubing the 0 to 1 wave narrows its peaks, giving thin dark lines on a lighter
                // ground. The factor k runs from 1.22 between lines to 0.92 on them; halfway, 0.5
                // cubed is 0.125, k is 1.1825, and a channel of 100 becomes 118.
                const double grain = std::pow(std::sin((y / s.unit + bend) * 0.9) * 0.5 + 0.5, 3.0);
                const double k = 1.0 + 0.22 - grain * 0.3;
                const auto shade = [k](int c, int a) { return std::clamp(int(c * k), 0, a); };
                line[x] = qRgba(shade(qRed(px), qAlpha(px)), shade(qGreen(px), qAlpha(px)),
                    shade(qBlue(px), qAlpha(px)), qAlpha(px));
            }
        }
        p.begin(&image);
        p.setRenderHint(QPainter::Antialiasing);
    }
    const double edge = s.theme.edgeWidth * s.unit;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(Qt::white, s.part.down ? 0.06 : 0.18), s.unit));
    // A faint light line inside the rim; the radius shrinks with the inset and is kept from going
    // below zero.
    p.drawPath(
        rounded(s.rect.adjusted(edge * 1.5, edge * 1.5, -edge * 1.5, -edge * 1.5), std::max(0.0, s.radius - edge)));
    QLinearGradient rim(s.rect.topLeft(), s.rect.bottomLeft());
    rim.setColorAt(0, s.theme.edge.lighter(125));
    rim.setColorAt(1, s.theme.edge.darker(130));
    p.setPen(QPen(QBrush(rim), edge));
    p.drawPath(face);
}

/// A panel of light: cut corners, a dark glassy face and a glowing edge; the main button is lit
/// through.
void paintSciFi(QPainter& p, const Surface& s)
{
    const double cut = std::min(s.rect.height() / 3, std::max(s.radius, 3.0) * 3.0);
    // The widest glow stroke is 4 units, 2 of them outside the path, so this inset lets the glow
    // end at the edge of the rectangle.
    const QRectF r = s.rect.adjusted(2 * s.unit, 2 * s.unit, -2 * s.unit, -2 * s.unit);
    QPainterPath face;
    if (s.part.pill) {
        face = rounded(r, r.height() / 2);
    } else {
        // Only the top left and bottom right corners are cut.
        face.moveTo(r.left() + cut, r.top());
        face.lineTo(r.right(), r.top());
        face.lineTo(r.right(), r.bottom() - cut);
        face.lineTo(r.right() - cut, r.bottom());
        face.lineTo(r.left(), r.bottom());
        face.lineTo(r.left(), r.top() + cut);
        face.closeSubpath();
    }
    QLinearGradient glass(r.topLeft(), r.bottomLeft());
    if (s.part.accent) {
        glass.setColorAt(0, s.fill.lighter(s.part.down ? 100 : 125));
        glass.setColorAt(1, s.fill.darker(s.part.down ? 150 : 120));
    } else {
        // Qt's lighter() darkens for factors below 100, so 90 here and 80 at the edge dim a
        // pressed part.
        glass.setColorAt(0, withAlpha(s.fill.lighter(s.part.down ? 90 : 140), 0.92));
        glass.setColorAt(1, withAlpha(s.fill, 0.92));
    }
    p.fillPath(face, glass);
    // Scan lines across the face.
    p.save();
    p.setClipPath(face);
    p.setPen(QPen(withAlpha(s.part.accent ? Qt::white : s.theme.edge, 0.07), s.unit));
    for (double y = r.top(); y < r.bottom(); y += 3 * s.unit)
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    p.restore();
    p.setBrush(Qt::NoBrush);
    // The same outline three times, from wide and faint to narrow and opaque, builds the glow.
    for (const auto& [width, alpha] : {std::pair {4.0, 0.12}, {2.5, 0.25}, {1.2, 1.0}}) {
        p.setPen(QPen(withAlpha(s.theme.edge.lighter(s.part.down ? 80 : 110), alpha), width * s.unit));
        p.drawPath(face);
    }
}

} // namespace

// Gives a null image when the name has no part or an unknown one. An unknown theme is painted as
// stone, and segments after the scale are ignored.
QImage paintWidgetArt(const QString& name, QSize size)
{
    const QStringList parts = name.split(QLatin1Char('/'));
    if (parts.size() < 2)
        return {};
    const PartInfo* part = nullptr;
    for (const PartInfo& info : kParts)
        if (parts[1] == QLatin1String(info.name))
            part = &info;
    if (!part)
        return {};
    // Text that is no number reads as 0 and so becomes 0.25; a missing scale counts as 1.
    const double unit = std::clamp(parts.size() > 2 ? parts[2].toDouble() : 1.0, 0.25, 8.0);
    if (size.isEmpty())
        size = QSize(int(160 * unit), int(48 * unit));
    // Width and height are capped separately, so an oversized request may change its proportions.
    size = size.boundedTo(QSize(2048, 2048));

    const Theme theme = themeNamed(parts[0]);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // One unit of margin leaves room for the antialiased outline.
    const QRectF rect = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(unit, unit, -unit, -unit);
    // The radius is at most half the height: with a height of 20 and a corner of 14 it becomes 10.
    const double radius = part->pill ? rect.height() / 2 : std::min(theme.corner * unit, rect.height() / 2);
    const QColor fill = part->accent ? theme.accent : part->panel ? theme.panel : theme.panelRaised;
    const Surface surface {theme, *part, rect, unit, radius, fill};

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (theme.name == QLatin1String("cartoon"))
        paintCartoon(p, surface);
    else if (theme.name == QLatin1String("wood"))
        paintWood(p, surface, image);
    else if (theme.name == QLatin1String("scifi"))
        paintSciFi(p, surface);
    else
        paintStone(p, surface, image);
    if (part->part == Part::ArrowLeft || part->part == Part::ArrowRight)
        paintChevron(p, theme, rect, unit, part->part == Part::ArrowLeft);
    // Finishes the painting before the image is handed out.
    if (p.isActive())
        p.end();
    return image;
}

} // namespace vellomar
