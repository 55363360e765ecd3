#pragma once

#include <cstdint>
#include <random>

namespace vellomar {

/// Seeded random numbers. One is owned per application and passed to whoever draws, so that a
/// seed replays a whole run.
class Random {
public:
    explicit Random(std::uint64_t seed)
        : m_engine(seed)
    {
    }

    /// A whole number from `min` up to but not including `maxExclusive`; `min` when the range is empty.
    int range(int min, int maxExclusive)
    {
        if (maxExclusive <= min)
            return min;
        return std::uniform_int_distribution<int>(min, maxExclusive - 1)(m_engine);
    }
    /// A number from `min` to `max`.
    float range(float min, float max) { return min + (max - min) * value(); }
    /// A number from 0 up to but not including 1.
    float value() { return std::uniform_real_distribution<float>(0.0F, 1.0F)(m_engine); }
    bool chance(float probability) { return value() < probability; }
    std::uint64_t next() { return m_engine(); }

    std::mt19937_64& generator() { return m_engine; }

private:
    std::mt19937_64 m_engine;
};

} // namespace vellomar
