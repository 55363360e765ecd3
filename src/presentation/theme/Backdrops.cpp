/*
 * Paints a theme's backdrop into a new RGB32 image. paintBackdrop settles the size first, then
 * picks one painter by the theme's name. Stone and wood are worked out pixel by pixel from noise,
 * the cartoon sky is drawn with QPainter, and the star field does both, pixels first and stars on
 * top. The painters work in units of a picture 540 wide, so a larger image shows the same design
 * in more detail, and fixed seeds keep the pattern the same from run to run.
 */
#include "presentation/theme/Backdrops.h"

#include "presentation/theme/Paint.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vellomar {

namespace {

using paint::mix;
using paint::ValueNoise;

/// Mottled slate: the theme's two colours from top to bottom, clouded by noise, with a few
/// pale veins.
QImage paintStone(QSize size)
{
    const QColor top(0x39, 0x42, 0x4c);
    const QColor bottom(0x17, 0x1b, 0x21);
    const ValueNoise noise(7);
    const ValueNoise veins(19);
    QImage image(size, QImage::Format_RGB32);
    // Fits the longer side, judged against 9:16, to the design's units: 1080 by 1920 gives 0.5,
    // while 1920 by 1080 goes by its width and gives about 0.28.
    const double scale = 540.0 / std::max(1, std::max(size.width(), size.height() * 9 / 16));
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Runs from 0 in the top row to 1 in the bottom row; the max() keeps a picture one row
        // high from dividing by zero.
        const double t = double(y) / std::max(1, size.height() - 1);
        const QColor base = mix(top, bottom, t);
        for (int x = 0; x < size.width(); ++x) {
            const double u = x * scale / 90.0;
            const double v = y * scale / 90.0;
            const double cloud = noise.fractal(u, v, 5) - 0.5;
            // Peaks where the noise crosses 0.5, which traces thin lines. Noise of 0.51 gives
            // 0.98, and the 24th power below leaves about 0.62 of it; noise of 0.6 gives 0.8 and
            // leaves less than 0.005.
            const double vein = 1 - std::abs(veins.fractal(u * 0.7, v * 0.7, 4) - 0.5) * 2;
            const double light = cloud * 0.22 + std::pow(std::max(0.0, vein), 24) * 0.10;
            const QColor c
                = light >= 0 ? mix(base, QColor(0x8a, 0x96, 0xa3), light) : mix(base, QColor(0, 0, 0), -light);
            line[x] = c.rgb();
        }
    }
    return image;
}

/// A puffy cloud: overlapping discs, lit from above, with a soft blue shade underneath.
void paintCloud(QPainter& p, QPointF at, double size, double alpha)
{
    const struct {
        double x, y, r;
    } puffs[] = {{-0.9, 0.15, 0.45}, {-0.35, -0.2, 0.6}, {0.3, -0.3, 0.7}, {0.95, 0.05, 0.5}, {0.2, 0.2, 0.55},
        {-0.4, 0.25, 0.45}};
    QPainterPath body;
    for (const auto& puff : puffs)
        body.addEllipse(at + QPointF(puff.x, puff.y) * size, puff.r * size, puff.r * size);
    // Under the default odd-even rule, places covered by two discs would become holes. The rule
    // has to be set before simplified(), which merges the discs by it.
    body.setFillRule(Qt::WindingFill);
    const QPainterPath cloud = body.simplified();
    // Spans the puffs' full height: the highest disc reaches -0.3 - 0.7 = -1.0 and the lowest 0.2
    // + 0.55 = 0.75, in units of size.
    QLinearGradient shade(at + QPointF(0, -size), at + QPointF(0, size * 0.8));
    shade.setColorAt(0.0, QColor(255, 255, 255, int(255 * alpha)));
    shade.setColorAt(0.6, QColor(250, 253, 255, int(245 * alpha)));
    shade.setColorAt(1.0, QColor(206, 232, 248, int(235 * alpha)));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawPath(cloud);
}

/// Sky and clouds: the theme's blue fading to mint, clouds along the top and the bottom.
QImage paintCartoon(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0.0, QColor(0x62, 0xc8, 0xf5));
    sky.setColorAt(0.55, QColor(0x9c, 0xdc, 0xf0));
    sky.setColorAt(1.0, QColor(0xc9, 0xf0, 0xd2));
    // The new image's pixels are uninitialised, so this opaque fill has to cover all of them
    // before anything translucent goes on top.
    p.fillRect(image.rect(), sky);
    // A pale sun glow behind the upper clouds.
    QRadialGradient glow(QPointF(size.width() * 0.78, size.height() * 0.06), size.width() * 0.5);
    glow.setColorAt(0, QColor(255, 255, 240, 110));
    glow.setColorAt(1, QColor(255, 255, 240, 0));
    p.fillRect(image.rect(), glow);

    const double u = size.width() / 540.0;
    const double h = size.height();
    const struct {
        double x, y, size, alpha;
    } clouds[] = {
        {60, 60, 50, 0.95},
        {470, 40, 60, 1.0},
        {300, 170, 28, 0.7},
        {130, 300, 22, 0.55},
        {430, 380, 26, 0.6},
        {40, 930, 70, 1.0},
        {250, 960, 80, 1.0},
        {480, 925, 65, 1.0},
        {150, 860, 34, 0.8},
        {400, 845, 30, 0.75},
    };
    for (const auto& cloud : clouds) {
        // Height places a cloud and width sizes it, so clouds keep their shape and stay by the top
        // and bottom edges. At 1080 by 1600 the cloud at (40, 930) of size 70 lands at (80, 1550)
        // with size 140.
        const double y = cloud.y / 960.0 * h;
        paintCloud(p, QPointF(cloud.x * u, y), cloud.size * u, cloud.alpha);
    }
    return image;
}

/// Grained planks: boards of slightly different tone running top to bottom, with flowing grain,
/// a few knots and dark seams between them.
QImage paintWood(QSize size)
{
    const QColor top(0x7a, 0x4a, 0x26);
    const QColor bottom(0x43, 0x26, 0x0f);
    const ValueNoise warp(31);
    const ValueNoise fibres(37);
    QImage image(size, QImage::Format_RGB32);
    const double scale = 540.0 / std::max(1, size.width());
    constexpr int kPlanks = 5;
    const double plankWidth = 540.0 / kPlanks;
    // Each board's tone and its knots, the same on every run.
    constexpr double tones[kPlanks] = {0.02, -0.05, 0.04, -0.02, 0.05};
    const struct {
        double x, y, r;
    } knots[] = {{70, 240, 9}, {300, 620, 12}, {470, 150, 8}, {200, 880, 10}, {390, 420, 7}};
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double t = double(y) / std::max(1, size.height() - 1);
        const QColor base = mix(top, bottom, t);
        // A picture taller than 960 units is squeezed into 960, so that every knot still shows: at
        // 540 by 1920, row 1000 gives v = 500. A shorter one is left as it is and simply ends
        // earlier.
        const double v = y * scale * 960.0 / std::max(960.0, size.height() * scale);
        for (int x = 0; x < size.width(); ++x) {
            const double px = x * scale;
            // A plank is 108 units wide: px = 250 falls in plank 2, 34 units in. The min() guards
            // the table of tones against rounding at the right edge.
            const int plank = std::min(kPlanks - 1, int(px / plankWidth));
            const double inPlank = px - plank * plankWidth;
            // Grain: stripes along the board, bent by slow noise and pulled round the knots.
            const double bend = (warp.fractal(plank * 7.3 + inPlank / 60.0, v / 260.0, 3) - 0.5) * 46.0;
            double phase = (inPlank + bend) * 0.5;
            double knotShade = 0;
            for (const auto& knot : knots) {
                // Round a knot the grain runs in rings, blending back into stripes further out.
                const double dx = px - knot.x, dy = (v - knot.y) * 0.45;
                const double d = std::sqrt(dx * dx + dy * dy);
                // Is 1 inside the knot and falls to 0 at four radii from its centre. For a radius
                // of 9, a distance of 18 gives 1 - 9 / 27, about 0.67, so the rings still outweigh
                // the stripes there.
                const double near = std::clamp(1.0 - (d - knot.r) / (knot.r * 3.0), 0.0, 1.0);
                phase = phase * (1 - near) + d * 0.9 * near;
                if (d < knot.r)
                    knotShade = std::max(knotShade, std::pow(1.0 - d / knot.r, 0.6));
            }
            // The cube narrows the dark lines: halfway up the wave, 0.5 becomes 0.125.
            const double grain = std::pow(std::sin(phase) * 0.5 + 0.5, 3.0);
            const double fine = fibres.at(px * 0.9, v * 0.02) - 0.5;
            double light = tones[plank] + 0.06 - grain * 0.2 + fine * 0.1 - knotShade * 0.5;
            // Seams: darker at the edges of each board, black in the gap.
            const double edge = std::min(inPlank, plankWidth - inPlank);
            if (edge < 1.5)
                light = -0.75;
            else if (edge < 6)
                light -= (6 - edge) / 6 * 0.25;
            const QColor c
                = light >= 0 ? mix(base, QColor(0xc4, 0x8a, 0x55), light) : mix(base, QColor(0x14, 0x08, 0x02), -light);
            line[x] = c.rgb();
        }
    }
    return image;
}

/// Stars: deep blue to black, a faint nebula, and stars of many sizes, the brightest with a glow.
QImage paintSciFi(QSize size)
{
    const QColor top(0x0d, 0x1b, 0x3a);
    const QColor bottom(0x04, 0x07, 0x0f);
    const ValueNoise nebula(43);
    QImage image(size, QImage::Format_RGB32);
    const double scale = 540.0 / std::max(1, size.width());
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double t = double(y) / std::max(1, size.height() - 1);
        const QColor base = mix(top, bottom, t);
        for (int x = 0; x < size.width(); ++x) {
            // The cube leaves most of the sky dark and keeps only the dense parts: noise of 0.5
            // comes out as 0.125, a tint of about 7 percent.
            const double cloud = std::pow(nebula.fractal(x * scale / 160.0, y * scale / 160.0, 5), 3.0);
            const QColor tint = mix(
                QColor(0x2f, 0x4f, 0x9a), QColor(0x6a, 0x3a, 0x9a), nebula.at(x * scale / 300.0, y * scale / 300.0));
            line[x] = mix(base, tint, cloud * 0.55).rgb();
        }
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // A xorshift generator: its state must not start at zero, or it would stay there. Dividing by
    // 2 to the 32nd keeps the results below 1.
    std::uint32_t state = 0x9e3779b9U;
    const auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return double(state) / 4294967296.0;
    };
    const double u = size.width() / 540.0;
    // The number of stars goes with the area: 260 at 540 by 960, 1040 at 1080 by 1920.
    const int count = int(260 * double(size.width()) * size.height() / (540.0 * 960.0));
    for (int i = 0; i < count; ++i) {
        const QPointF at(next() * size.width(), next() * size.height());
        // The cube makes faint stars common. Passing 0.55 below takes a draw above about 0.82, so
        // roughly one star in six gets a glow and a cross of rays.
        const double bright = std::pow(next(), 3.0);
        const double radius = (0.5 + 1.6 * bright) * u;
        const QColor colour = mix(QColor(0xbf, 0xd8, 0xff), QColor(0xff, 0xf4, 0xdc), next());
        if (bright > 0.55) {
            QRadialGradient glow(at, radius * 6);
            glow.setColorAt(0, QColor(colour.red(), colour.green(), colour.blue(), 90));
            glow.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
            p.setBrush(glow);
            p.drawEllipse(at, radius * 6, radius * 6);
            p.setBrush(QColor(colour.red(), colour.green(), colour.blue(), 120));
            p.drawRect(QRectF(at.x() - radius * 5, at.y() - 0.3 * u, radius * 10, 0.6 * u));
            p.drawRect(QRectF(at.x() - 0.3 * u, at.y() - radius * 5, 0.6 * u, radius * 10));
        }
        // The star's disc comes last, over its own glow and rays; its alpha runs from 120 for the
        // faintest to 255.
        p.setBrush(QColor(colour.red(), colour.green(), colour.blue(), int(120 + 135 * bright)));
        p.drawEllipse(at, radius, radius);
    }
    return image;
}
} // namespace

QImage paintBackdrop(const QString& theme, QSize size)
{
    if (size.isEmpty())
        size = QSize(540, 960);
    // Each side is limited by itself, so 8000 by 3000 becomes 4096 by 3000 and the proportions may
    // change.
    size = size.boundedTo(QSize(4096, 4096));
    if (theme == QLatin1String("stone"))
        return paintStone(size);
    if (theme == QLatin1String("cartoon"))
        return paintCartoon(size);
    if (theme == QLatin1String("wood"))
        return paintWood(size);
    if (theme == QLatin1String("scifi"))
        return paintSciFi(size);
    // An unknown theme gives a null image, which callers can tell by isNull().
    return {};
}

} // namespace vellomar
