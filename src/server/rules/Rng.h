#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace vellomar::server {

/// The random numbers of the server: deals, computer players, ids and tokens. The binary
/// passes a source from the system's secure generator, tests a seeded one.
class Rng {
public:
    virtual ~Rng() = default;
    virtual std::uint64_t next() = 0;

    /// A whole number from lo to hi, both included.
    std::int32_t between(std::int32_t lo, std::int32_t hi);
    /// A number in [0, 1).
    double unit();
    /// A random positive 31-bit id.
    std::int32_t id();
    /// 32 hexadecimal digits (128 bits).
    std::string token();

    // For std::shuffle.
    using result_type = std::uint64_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return ~result_type {0}; }
    result_type operator()() { return next(); }
};

/// A seeded source, for tests and replays.
class SeededRng final : public Rng {
public:
    explicit SeededRng(std::uint64_t seed)
        : m_engine(seed)
    {
    }
    std::uint64_t next() override { return m_engine(); }

private:
    std::mt19937_64 m_engine;
};

} // namespace vellomar::server
