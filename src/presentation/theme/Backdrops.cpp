#include "presentation/theme/Backdrops.h"

#include <QColor>
#include <QPainter>

#include <cmath>
#include <cstdint>

namespace vellomar {

namespace {

/// Smooth value noise in [0, 1], the same for the same seed on every machine.
class ValueNoise {
public:
    explicit ValueNoise(std::uint32_t seed) : m_seed(seed) {}

    [[nodiscard]] double at(double x, double y) const
    {
        const int x0 = int(std::floor(x));
        const int y0 = int(std::floor(y));
        const double fx = smooth(x - x0);
        const double fy = smooth(y - y0);
        const double top = lerp(lattice(x0, y0), lattice(x0 + 1, y0), fx);
        const double bottom = lerp(lattice(x0, y0 + 1), lattice(x0 + 1, y0 + 1), fx);
        return lerp(top, bottom, fy);
    }
    /// Several octaves, for a natural mottle.
    [[nodiscard]] double fractal(double x, double y, int octaves) const
    {
        double sum = 0;
        double amplitude = 0.5;
        double total = 0;
        for (int i = 0; i < octaves; ++i) {
            sum += amplitude * at(x, y);
            total += amplitude;
            x *= 2.03;
            y *= 2.03;
            amplitude *= 0.5;
        }
        return sum / total;
    }

private:
    static double smooth(double t) { return t * t * (3 - 2 * t); }
    static double lerp(double a, double b, double t) { return a + (b - a) * t; }
    [[nodiscard]] double lattice(int x, int y) const
    {
        std::uint32_t h = m_seed ^ (std::uint32_t(x) * 0x8da6b343U) ^ (std::uint32_t(y) * 0xd8163841U);
        h ^= h >> 13;
        h *= 0x5bd1e995U;
        h ^= h >> 15;
        return double(h & 0xffffU) / 65535.0;
    }
    std::uint32_t m_seed;
};

QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
        float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

/// Mottled slate: the theme's two colours from top to bottom, clouded by noise, with a few
/// pale veins.
QImage paintStone(QSize size)
{
    const QColor top(0x39, 0x42, 0x4c);
    const QColor bottom(0x17, 0x1b, 0x21);
    const ValueNoise noise(7);
    const ValueNoise veins(19);
    QImage image(size, QImage::Format_RGB32);
    const double scale = 540.0 / std::max(1, std::max(size.width(), size.height() * 9 / 16));
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double t = double(y) / std::max(1, size.height() - 1);
        const QColor base = mix(top, bottom, t);
        for (int x = 0; x < size.width(); ++x) {
            const double u = x * scale / 90.0;
            const double v = y * scale / 90.0;
            const double cloud = noise.fractal(u, v, 5) - 0.5;
            const double vein = 1 - std::abs(veins.fractal(u * 0.7, v * 0.7, 4) - 0.5) * 2;
            const double light = cloud * 0.22 + std::pow(std::max(0.0, vein), 24) * 0.10;
            const QColor c = light >= 0 ? mix(base, QColor(0x8a, 0x96, 0xa3), light) : mix(base, QColor(0, 0, 0), -light);
            line[x] = c.rgb();
        }
    }
    return image;
}

} // namespace

QImage paintBackdrop(const QString& theme, QSize size)
{
    if (size.isEmpty())
        size = QSize(540, 960);
    size = size.boundedTo(QSize(4096, 4096));
    if (theme == QLatin1String("stone"))
        return paintStone(size);
    return {};
}

} // namespace vellomar
