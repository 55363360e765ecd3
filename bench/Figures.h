// Every benchmark ends with its figures in one form, a line each, which scripts/bench gathers
// into a single table across the benchmarks:
//
//   figure <TAB> what <TAB> value <TAB> at most|at least <TAB> target <TAB> met|MISSED
//
// or, for a reference that explains a target and has none of its own:
//
//   figure <TAB> what <TAB> value <TAB> - <TAB> - <TAB> reference
//
// A figure is always a ratio (or a count) measured within one run, never a time on its own.

#pragma once

#include <cstdio>
#include <string_view>

namespace vellomar::bench {

enum class Bound { AtMost, AtLeast };

/// Prints one figure and says whether it meets its target.
inline bool figure(std::string_view what, double value, Bound bound, double target)
{
    const bool met = bound == Bound::AtMost ? value <= target : value >= target;
    std::printf("figure\t%.*s\t%.3g\t%s\t%.3g\t%s\n", static_cast<int>(what.size()), what.data(), value,
        bound == Bound::AtMost ? "at most" : "at least", target, met ? "met" : "MISSED");
    std::fflush(stdout);
    return met;
}

/// Prints a measured reference that has no target: what the machine allows, beside the
/// figures that it explains.
inline void reference(std::string_view what, double value)
{
    std::printf("figure\t%.*s\t%.3g\t-\t-\treference\n", static_cast<int>(what.size()), what.data(), value);
    std::fflush(stdout);
}

} // namespace vellomar::bench
