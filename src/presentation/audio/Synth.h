#pragma once

// A small kit for making the game's sounds from recipes: oscillators that follow a pitch
// curve, noise, state-variable filters with moving cut-offs, envelopes, a room, and a finish
// that evens out the loudness and keeps the clip free of clicks and clipping.

#include "platform/Audio.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace vellomar::synth {

inline constexpr int kRate = 44100;

using Wave = std::vector<float>;
/// A value over the course of a sound, given the time in seconds from its start.
using Curve = std::function<double(double)>;

/// A curve that holds one value.
Curve constant(double value);
/// From `from` to `to` over `seconds`, evenly in ratio (as pitch and cut-off are heard), then
/// holding `to`.
Curve glide(double from, double to, double seconds);
/// From `from` to `to` over `seconds` in a straight line, then holding `to`.
Curve ramp(double from, double to, double seconds);
/// `centre` moved up and down by `depth` (a ratio, 0.05 is 5 %) `rate` times a second.
Curve vibrato(Curve centre, double rate, double depth);

[[nodiscard]] std::size_t samplesFor(double seconds);
[[nodiscard]] Wave silence(double seconds);

/// White noise from its own seed, so that every clip comes out the same on every run.
class Noise {
public:
    explicit Noise(std::uint32_t seed)
        : m_state(seed ? seed : 1)
    {
    }
    float next();
    /// A number in 0..1.
    double uniform();
    [[nodiscard]] Wave white(double seconds);

private:
    std::uint32_t m_state;
};

enum class Shape { Sine, Triangle, Saw, Square };

/// An oscillator following `frequency`; saw and square are band-limited.
[[nodiscard]] Wave tone(double seconds, const Curve& frequency, Shape shape = Shape::Sine);
/// A struck bell or chime: partials at `ratios` of `frequency`, each dying away faster the
/// higher it lies.
[[nodiscard]] Wave bell(double seconds, double frequency, const std::vector<double>& ratios, double decay);

enum class Pass { Low, Band, High };

/// A resonant filter whose cut-off follows `cutoff`; `q` of 0.707 is flat.
void filter(Wave& wave, Pass pass, const Curve& cutoff, double q = 0.707);

/// Multiplies by `gain` over time.
void shape(Wave& wave, const Curve& gain);
/// A hit: rising in `attack` seconds, then dying away by 60 dB in `decay` seconds.
Curve strike(double attack, double decay);
/// Rises over `attack`, holds, and falls over `release` to silence at `length`.
Curve swell(double attack, double release, double length);

/// Adds `part` times `gain`, starting `at` seconds in; the wave grows to hold it.
void mix(Wave& into, const Wave& part, double at = 0, double gain = 1);
/// A small room: a few echoes that blur into a tail of about `seconds`, `wet` of the result.
void room(Wave& wave, double seconds, double wet);
/// Rounds off peaks above `knee` towards `ceiling` without a corner.
void saturate(Wave& wave, float knee, float ceiling);

/// Loudness as heard: the loudest short window's level, with the lowest bass given less weight.
[[nodiscard]] double loudness(const Wave& wave);
/// The level every finished clip is brought to.
inline constexpr double kLoudness = 0.2;
inline constexpr float kPeak = 0.89f;

/// Turns a recipe's wave into a clip: off-centre drift removed, faded in and out so that it
/// starts and ends at rest, brought to kLoudness and kept below kPeak.
[[nodiscard]] Pcm finish(Wave wave);

} // namespace vellomar::synth
