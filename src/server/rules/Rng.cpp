/*
 * Builds bounded integers, fractions, ids and hex tokens from the 64-bit draws of next(), so a
 * seeded source repeats them for the same calls.
 */
#include "server/rules/Rng.h"

namespace vellomar::server {

std::int32_t Rng::between(std::int32_t lo, std::int32_t hi)
{
    if (hi <= lo)
        return lo;
    // For 1 to 6 the span is 6 and the limit max() - 3, so the top four raw values are redrawn.
    const auto span = static_cast<std::uint64_t>(hi - lo) + 1;
    // Rejection keeps the draw uniform.
    const std::uint64_t limit = max() - max() % span;
    std::uint64_t value = next();
    while (value >= limit)
        value = next();
    return lo + static_cast<std::int32_t>(value % span);
}

double Rng::unit()
{
    // Keeps 53 bits, which a double holds exactly.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

std::int32_t Rng::id()
{
    std::int32_t value = 0;
    while (value == 0)
        value = static_cast<std::int32_t>(next() & 0x7fffffffU);
    return value;
}

std::string Rng::token()
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (int half = 0; half < 2; ++half) {
        std::uint64_t value = next();
        for (int i = 0; i < 16; ++i, value >>= 4)
            text.push_back(kDigits[value & 15U]);
    }
    return text;
}

} // namespace vellomar::server
