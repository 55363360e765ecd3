/*
 * Supplies painters with repeatable noise and colour blending; apart from the noise's seed there
 * is no state. A noise sample hashes the four lattice points around a position and blends them
 * with eased weights, and the fractal sum stacks such samples at rising frequency.
 */
#pragma once

// Small helpers shared by the painters of the theme art.

#include <QColor>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vellomar::paint {

/// Smooth value noise in [0, 1], the same for the same seed on every machine.
class ValueNoise {
public:
    explicit ValueNoise(std::uint32_t seed)
        : m_seed(seed)
    {
    }

    [[nodiscard]] double at(double x, double y) const
    {
        // Floor, not truncation, keeps the fraction in [0, 1) left of zero: x = -0.25 gives x0 =
        // -1 and a fraction of 0.75, which smooth turns into 0.84375.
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
        // Dividing by the summed weights keeps the result in [0, 1]: three octaves weigh 0.5 +
        // 0.25 + 0.125 = 0.875. Needs octaves >= 1, since 0 / 0 is NaN.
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

// The result is opaque: the alphas of a and b are not read.
inline QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
        float(a.greenF() + (b.greenF() - a.greenF()) * t), float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

} // namespace vellomar::paint
