/*
 * Builds sounds as float sample vectors and turns them into clips. A curve is a closure holding
 * its own copies of its inputs and asked for a value by time, so pitch, cut-off and gain share one
 * form. tone, bell and Noise::white make waves, which filter, shape, mix, room and saturate then
 * change in place. finish comes last, because it measures the whole wave to set its level, and
 * later changes would undo that. Only Noise keeps state from one call to the next.
 */
#include "presentation/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vellomar::synth {
namespace {

constexpr double kPi = std::numbers::pi;

double at(std::size_t i)
{
    return double(i) / kRate;
}

/// The correction that keeps a saw or square from aliasing at its jumps.
double polyBlep(double phase, double step)
{
    // The correction runs from -1 to 0 in the step after the jump and from 0 to 1 in the step
    // before it. With step 0.01 and phase 0.005, t is 0.5 and the result is 0.5 + 0.5 - 0.25 - 1 =
    // -0.25. A step of 0 meets neither test, so it is never divided by.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

} // namespace

Curve constant(double value)
{
    return [value](double) { return value; };
}

// The ratio needs `from` other than 0 and both ends of the same sign. From 200 to 800, half way
// gives 200 * 4^0.5 = 400, where ramp gives 500.
Curve glide(double from, double to, double seconds)
{
    return [from, to, seconds](double t) {
        // A length of 0 or less gives `to` at once instead of dividing by it.
        const double u = seconds > 0 ? std::clamp(t / seconds, 0.0, 1.0) : 1.0;
        return from * std::pow(to / from, u);
    };
}

Curve ramp(double from, double to, double seconds)
{
    return [from, to, seconds](double t) {
        const double u = seconds > 0 ? std::clamp(t / seconds, 0.0, 1.0) : 1.0;
        return from + (to - from) * u;
    };
}

Curve vibrato(Curve centre, double rate, double depth)
{
    return [centre = std::move(centre), rate, depth](
               double t) { return centre(t) * (1.0 + depth * std::sin(2 * kPi * rate * t)); };
}

// Rounds to the nearest sample and takes a negative time as 0; 0.05 s gives 2205 samples.
std::size_t samplesFor(double seconds)
{
    return std::size_t(std::lround(std::max(0.0, seconds) * kRate));
}

Wave silence(double seconds)
{
    return Wave(samplesFor(seconds), 0.0f);
}

// A state of 0 would stay 0 under these shifts, which is why the constructor replaces that seed.
// Dividing by 2^31 and subtracting 1 maps the state to -1..1. uniform and white draw from the same
// state, so the order of calls decides what each one gets.
float Noise::next()
{
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return float(double(m_state) / 2147483648.0 - 1.0);
}

double Noise::uniform()
{
    return (double(next()) + 1.0) / 2.0;
}

Wave Noise::white(double seconds)
{
    Wave wave(samplesFor(seconds));
    for (float& s : wave)
        s = next();
    return wave;
}

Wave tone(double seconds, const Curve& frequency, Shape shape)
{
    Wave wave(samplesFor(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        // Phase counts cycles and gains one step per sample, so a moving pitch bends the wave
        // without a jump. The upper clamp keeps the pitch below half the sample rate and stops the
        // two ranges in polyBlep from overlapping.
        const double step = std::clamp(frequency(at(i)) / kRate, 0.0, 0.45);
        double value = 0;
        switch (shape) {
        case Shape::Sine:
            value = std::sin(2 * kPi * phase);
            break;
        case Shape::Triangle:
            value = 1.0 - 4.0 * std::abs(phase - 0.5);
            break;
        case Shape::Saw:
            value = 2.0 * phase - 1.0 - polyBlep(phase, step);
            break;
        case Shape::Square:
            // The square rises at phase 0 and falls at 0.5. Shifting the phase by half a cycle
            // brings the fall to 0, where polyBlep expects a jump, and the minus sign turns the
            // correction round.
            value = (phase < 0.5 ? 1.0 : -1.0) + polyBlep(phase, step) - polyBlep(std::fmod(phase + 0.5, 1.0), step);
            break;
        }
        wave[i] = float(value);
        phase += step;
        phase -= std::floor(phase);
    }
    return wave;
}

Wave bell(double seconds, double frequency, const std::vector<double>& ratios, double decay)
{
    Wave wave = silence(seconds);
    for (std::size_t p = 0; p < ratios.size(); ++p) {
        const double f = frequency * ratios[p];
        // tone would clamp such a partial to another pitch, so it is left out.
        if (f >= kRate * 0.45)
            continue;
        // For the third partial, p is 2: it decays in decay / 2.2 and has a third of the first
        // one's gain.
        const double partialDecay = decay / (1.0 + 0.6 * double(p));
        const double gain = 1.0 / (1.0 + double(p));
        Wave partial = tone(seconds, constant(f));
        shape(partial, strike(0.002, partialDecay));
        mix(wave, partial, 0, gain);
    }
    return wave;
}

void filter(Wave& wave, Pass pass, const Curve& cutoff, double q)
{
    // A state-variable filter in its trapezoidal form: stable while the cut-off moves.
    double ic1 = 0, ic2 = 0;
    const double k = 1.0 / std::max(q, 0.05);
    // The cut-off is followed every few samples: far quicker than the ear hears it move.
    constexpr std::size_t kControlStep = 16;
    double a1 = 0, a2 = 0, a3 = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        if (i % kControlStep == 0) {
            // The upper bound keeps the tangent below finite, as it grows without limit towards
            // half the sample rate.
            const double fc = std::clamp(cutoff(at(i)), 10.0, kRate * 0.45);
            const double g = std::tan(kPi * fc / kRate);
            a1 = 1.0 / (1.0 + g * (g + k));
            a2 = g * a1;
            a3 = g * a2;
        }
        const double v0 = wave[i];
        const double v3 = v0 - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        // The two states carry the filter from sample to sample, so they change only after v1 and
        // v2 have been worked out from the old ones.
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        switch (pass) {
        case Pass::Low:
            wave[i] = float(v2);
            break;
        case Pass::Band:
            wave[i] = float(v1);
            break;
        case Pass::High:
            wave[i] = float(v0 - k * v1 - v2);
            break;
        }
    }
}

void shape(Wave& wave, const Curve& gain)
{
    for (std::size_t i = 0; i < wave.size(); ++i)
        wave[i] = float(wave[i] * gain(at(i)));
}

Curve strike(double attack, double decay)
{
    return [attack, decay](double t) {
        // Both branches give 1 at t = attack, so the level joins without a step. With an attack of
        // 0 this branch is skipped for t from 0 on, and nothing is divided by 0.
        if (t < attack)
            return 0.5 - 0.5 * std::cos(kPi * t / attack);
        return std::pow(10.0, -3.0 * (t - attack) / decay); // -60 dB after `decay`
    };
}

// The attack is tested first, so attack and release must fit within `length` together, or the
// level jumps where they meet.
Curve swell(double attack, double release, double length)
{
    return [attack, release, length](double t) {
        if (t < attack)
            return 0.5 - 0.5 * std::cos(kPi * t / attack);
        if (t > length)
            return 0.0;
        if (t > length - release)
            return 0.5 + 0.5 * std::cos(kPi * (t - (length - release)) / release);
        return 1.0;
    };
}

void mix(Wave& into, const Wave& part, double at, double gain)
{
    const std::size_t start = samplesFor(at);
    if (into.size() < start + part.size())
        into.resize(start + part.size(), 0.0f);
    for (std::size_t i = 0; i < part.size(); ++i)
        into[start + i] += float(part[i] * gain);
}

void room(Wave& wave, double seconds, double wet)
{
    // Four combs in parallel and two all-passes in series, the classic small reverberator.
    constexpr std::size_t combDelays[] = {1557, 1617, 1491, 1422};
    constexpr std::size_t allpassDelays[] = {225, 556};
    const std::size_t tail = samplesFor(seconds);
    Wave dry = wave;
    dry.resize(wave.size() + tail, 0.0f);
    Wave echoes(dry.size(), 0.0f);
    for (const std::size_t delay : combDelays) {
        // One trip round the line takes `delay` samples, and this factor makes the trips add up to
        // a 60 dB loss over `seconds`. For 1557 samples and 1 s it is about 0.78.
        const double feedback = std::pow(10.0, -3.0 * double(delay) / (seconds * kRate));
        std::vector<double> line(delay, 0.0);
        double damp = 0;
        for (std::size_t i = 0; i < dry.size(); ++i) {
            const double out = line[i % delay];
            // Averaging with the previous value dulls the echo a little more on each trip. The
            // weights add up to 1, so steady levels are not raised.
            damp = out * 0.7 + damp * 0.3;
            line[i % delay] = dry[i] + damp * feedback;
            echoes[i] += float(out * 0.25);
        }
    }
    for (const std::size_t delay : allpassDelays) {
        std::vector<double> line(delay, 0.0);
        for (std::size_t i = 0; i < echoes.size(); ++i) {
            // The slot still holds what was written `delay` samples ago, so it must be read before
            // it is overwritten.
            const double buffered = line[i % delay];
            const double in = echoes[i];
            line[i % delay] = in + buffered * 0.5;
            echoes[i] = float(buffered - in * 0.5);
        }
    }
    wave.resize(dry.size());
    for (std::size_t i = 0; i < wave.size(); ++i)
        wave[i] = float(dry[i] * (1.0 - wet) + echoes[i] * wet * 2.5);
}

void saturate(Wave& wave, float knee, float ceiling)
{
    const float room = ceiling - knee;
    for (float& s : wave) {
        const float size = std::abs(s);
        // `knee` must lie below `ceiling`. The curve leaves the knee with slope 1, hence no
        // corner. With knee 0.623 and ceiling 0.89, a sample of 0.89 becomes 0.623 + 0.267 *
        // tanh(1), about 0.83.
        if (size > knee)
            s = std::copysign(knee + room * std::tanh((size - knee) / room), s);
    }
}

double loudness(const Wave& wave)
{
    // The lowest bass carries little loudness for its energy: weigh it down before measuring.
    Wave weighted = wave;
    filter(weighted, Pass::High, constant(120.0));
    const std::size_t window = samplesFor(0.05);
    double loudest = 0, sum = 0;
    for (std::size_t i = 0; i < weighted.size(); ++i) {
        // A running sum of squares: each sample enters once and leaves one window later, so the
        // cost does not depend on the window's length.
        sum += double(weighted[i]) * weighted[i];
        if (i >= window)
            sum -= double(weighted[i - window]) * weighted[i - window];
        loudest = std::max(loudest, sum);
    }
    // A wave shorter than the window is averaged over its own length, and an empty one gives 0.
    return std::sqrt(std::max(loudest, 0.0) / double(std::min(window, std::max<std::size_t>(weighted.size(), 1))));
}

Pcm finish(Wave wave)
{
    // Off-centre drift would thump at the start and end.
    double ic1 = 0;
    const double g = 1.0 - 2 * kPi * 15.0 / kRate;
    double previous = 0;
    for (float& s : wave) {
        // A constant offset cancels in s - previous, and what remains of it shrinks by g each
        // sample. `previous` must take the input before s is overwritten.
        const double out = s - previous + g * ic1;
        previous = s;
        ic1 = out;
        s = float(out);
    }
    // Begin and end at rest, so that no clip clicks when it starts or stops.
    const std::size_t fadeIn = std::min(samplesFor(0.002), wave.size() / 2);
    // Half the length is the limit, so in a very short clip the fades neither overlap nor run past
    // the ends.
    const std::size_t fadeOut = std::min(samplesFor(0.02), wave.size() / 2);
    for (std::size_t i = 0; i < fadeIn; ++i)
        wave[i] = float(wave[i] * (0.5 - 0.5 * std::cos(kPi * double(i) / double(fadeIn))));
    for (std::size_t i = 0; i < fadeOut; ++i)
        wave[wave.size() - 1 - i]
            = float(wave[wave.size() - 1 - i] * (0.5 - 0.5 * std::cos(kPi * double(i) / double(fadeOut))));

    // Measured after the fades, since they change the level. A silent wave gives 0 and skips the
    // division.
    const double level = loudness(wave);
    if (level > 0)
        for (float& s : wave)
            s = float(s * kLoudness / level);
    // The gain above can lift peaks past kPeak, so they are rounded off after it.
    saturate(wave, kPeak * 0.7f, kPeak);
    return Pcm {kRate, std::move(wave)};
}

} // namespace vellomar::synth
