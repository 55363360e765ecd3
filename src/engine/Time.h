#pragma once

#include <chrono>

namespace vellomar {

/// Engine time in seconds. All behaviour is measured in it; only the frame driver of the window
/// turns wall-clock time into it.
using Seconds = std::chrono::duration<double>;

using namespace std::chrono_literals;

/// The longest step the engine takes: a longer frame is cut into steps of at most this, since
/// the card motions overshoot above 1/12 s.
inline constexpr Seconds kMaxStep {1.0 / 30.0};

/// Times closer than this count as equal, so that sixty steps of 1/60 s reach one second.
inline constexpr Seconds kTimeEpsilon {1e-6};

} // namespace vellomar
