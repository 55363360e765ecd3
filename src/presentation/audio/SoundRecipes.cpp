// The recipe of every clip: what it is made of, in the order it is heard. Each recipe has its
// own noise seed, so a clip is the same on every run and every machine.

#include "presentation/audio/SoundBank.h"
#include "presentation/audio/Synth.h"

#include <cmath>
#include <numbers>

namespace vellomar {
namespace {

using namespace synth;

constexpr double kPi = std::numbers::pi;

/// Equal-tempered note frequencies by name, for the tunes.
namespace note {
// One semitone is a factor of 2 to the 1/12, about 1.0595: 174.61 times that gives 185.00.
constexpr double E3 = 164.81, F3 = 174.61, Fs3 = 185.00, G3 = 196.00, A3 = 220.00;
constexpr double E4 = 329.63, G4 = 392.00, A4 = 440.00, Cs5 = 554.37;
constexpr double C5 = 523.25, E5 = 659.25, F4 = 349.23, G5 = 783.99, C6 = 1046.50, E6 = 1318.51;
} // namespace note

/// Filtered noise, shaped: the stuff of whooshes, hits and hiss.
Wave noise(Noise& random, double seconds, Pass pass, const Curve& cutoff, double q, const Curve& gain)
{
    Wave wave = random.white(seconds);
    filter(wave, pass, cutoff, q);
    shape(wave, gain);
    return wave;
}

/// A smooth hump over `length` that peaks at `peak` seconds.
Curve hump(double peak, double length)
{
    return [peak, length](double t) {
        // Past the end u turns negative and its squared sine would rise again, so the curve is cut
        // to zero here.
        if (t <= 0 || t >= length)
            return 0.0;
        const double u = t < peak ? t / peak : 1.0 - (t - peak) / (length - peak);
        return std::pow(std::sin(kPi * u / 2), 2);
    };
}

/// Little bursts scattered at random, `perSecond` on average: crackle of fire and sparks.
void crackle(Wave& into, Noise& random, double from, double to, double perSecond, double brightness, double gain)
{
    double t = from;
    while (true) {
        // Gaps with an exponential spread make the bursts independent of each other. At 25 a
        // second a draw of 0.5 gives 0.693 / 25, about 28 ms. The floor of 1e-6 keeps the
        // logarithm finite and the gap under 13.9 / perSecond.
        t += -std::log(std::max(random.uniform(), 1e-6)) / perSecond;
        // Only the start of a grain is held before `to`; the grain itself runs 12 ms on, so
        // callers that must stay inside a clip stop a little early.
        if (t >= to)
            break;
        Wave grain = noise(random, 0.012, Pass::High, constant(brightness), 0.7, strike(0.0004, 0.008));
        mix(into, grain, t, gain * (0.3 + 0.7 * random.uniform()));
    }
}

/// A brass-like note: a bright saw whose filter opens as it is blown.
Wave brass(double seconds, const Curve& frequency, double open)
{
    Wave wave = tone(seconds, frequency, Shape::Saw);
    // The cutoff opens in 50 ms and then sinks by up to 40 percent of `open`. For a note of 0.11 s
    // with `open` 3000 it goes from 400 to about 2850 and ends at 2200.
    filter(wave, Pass::Low,
        [open, seconds](double t) { return 400 + open * std::min(1.0, t / 0.05) * (1.0 - 0.4 * t / seconds); });
    // The release is held to a third of the note so that it fits a short one: 0.11 s gets about 37
    // ms, not 80.
    shape(wave, swell(0.02, std::min(0.08, seconds / 3), seconds));
    return wave;
}

// Card animations

Wave flipCard()
{
    // A snap with a falling band, a duller and softer one 35 ms later as the card lands, and a low
    // thump beneath the first to give it weight.
    Noise random(17);
    Wave wave = noise(random, 0.2, Pass::Band, glide(5200, 2600, 0.05), 0.9, strike(0.001, 0.06));
    mix(wave, noise(random, 0.2, Pass::Band, constant(1800), 1.0, strike(0.002, 0.08)), 0.035, 0.6);
    Wave thump = tone(0.15, glide(220, 120, 0.05));
    shape(thump, strike(0.002, 0.07));
    mix(wave, thump, 0.0, 0.45);
    return wave;
}

// A burst of high noise for the break, then 42 pings for the shards, all put in the same room at
// the end.
Wave glassBreaking()
{
    Noise random(23);
    Wave wave = noise(random, 0.5, Pass::High, constant(2500), 0.7, strike(0.001, 0.3));
    for (int shard = 0; shard < 42; ++shard) {
        const double u = random.uniform();
        // Squaring the draw crowds the shards towards the start: 0.5 lands at 0.2 s, so about half
        // fall in the first quarter of the 0.8 s.
        const double at = 0.8 * u * u;
        const double frequency = 2600 + 6000 * random.uniform();
        Wave ping = bell(0.5, frequency, {1.0, 2.32, 4.25}, 0.12 + 0.25 * random.uniform());
        // The draw that places a shard also weakens it, so the latest ones have 0.4 of the
        // strength of the first.
        mix(wave, ping, at, (0.15 + 0.25 * random.uniform()) * (1.0 - 0.6 * u));
    }
    room(wave, 0.4, 0.2);
    return wave;
}

Wave lowWhoosh()
{
    Noise random(31);
    const double length = 1.1;
    // The band climbs from 250 to 700 and sinks to 300, by equal ratios in equal times: halfway up
    // it is at about 418, not 475. Both branches give 700 at 0.55 s, so there is no jump where
    // they meet.
    const Curve cutoff = [](double t) {
        return t < 0.55 ? 250 * std::pow(700.0 / 250, t / 0.55) : 700 * std::pow(300.0 / 700, (t - 0.55) / 0.55);
    };
    Wave wave = noise(random, length, Pass::Band, cutoff, 1.4, hump(0.5, length));
    filter(wave, Pass::Low, constant(1500));
    return wave;
}

Wave helicopter()
{
    Noise random(37);
    const double length = 4.0;
    Wave wave = silence(length);
    // The blades: a thump and a slap of air eleven times a second.
    for (double t = 0.0; t < length - 0.1; t += 1.0 / 11) {
        mix(wave, noise(random, 0.12, Pass::Low, constant(380), 1.2, strike(0.003, 0.07)), t, 1.0);
        mix(wave, noise(random, 0.06, Pass::Band, constant(1300), 1.5, strike(0.001, 0.03)), t + 0.004, 0.25);
    }
    // Saw and sine are joined before the low-pass, so one filter takes the edge off the whole
    // engine.
    Wave engine = tone(length, vibrato(constant(95), 3, 0.01), Shape::Saw);
    mix(engine, tone(length, constant(190)), 0, 0.4);
    filter(engine, Pass::Low, constant(800));
    mix(wave, engine, 0, 0.25);
    Wave whine = tone(length, constant(1400));
    mix(wave, whine, 0, 0.02);
    // In a game the helicopter flip starts 0.4 or 0.5 of the way into the clip, well past this
    // rise, so it comes in at full strength.
    shape(wave, swell(0.3, 0.5, length));
    return wave;
}

Wave explosion()
{
    Noise random(41);
    const double length = 2.2;
    Wave wave = noise(random, length, Pass::Low, glide(4000, 150, 1.2), 0.8, strike(0.004, 1.8));
    Wave boom = tone(length, glide(70, 30, 0.8));
    shape(boom, strike(0.005, 1.2));
    mix(wave, boom, 0, 0.9);
    // About 19 bursts of debris over 0.75 s, added before the room so that they echo along with
    // the blast.
    crackle(wave, random, 0.15, 0.9, 25, 1500, 0.35);
    room(wave, 0.8, 0.25);
    return wave;
}

// Pitch and brightness fall together, from 900 to 55 and from 4000 to 300, so the sound dulls as
// it slows.
Wave powerDown()
{
    const double length = 1.3;
    Wave wave = tone(length, vibrato(glide(900, 55, 1.2), 7, 0.015), Shape::Saw);
    filter(wave, Pass::Low, glide(4000, 300, 1.2), 1.2);
    // The extra factor sinks steadily from 1 to 0.5 across the clip, so the level sags even before
    // the release begins.
    shape(wave, [length](double t) { return swell(0.01, 0.4, length)(t) * (1.0 - 0.5 * t / length); });
    return wave;
}

Wave powerUp()
{
    const double length = 1.3;
    // The wobble quickens as the charge builds.
    const Curve frequency
        = [](double t) { return glide(60, 900, 1.1)(t) * (1.0 + 0.02 * std::sin(2 * kPi * (4 * t + 6 * t * t))); };
    Wave wave = tone(length, frequency, Shape::Saw);
    // The filter opens along with the pitch, the reverse of powerDown.
    filter(wave, Pass::Low, glide(300, 5000, 1.1), 1.2);
    shape(wave, swell(0.15, 0.15, length));
    return wave;
}

Wave vaporizeDisappear()
{
    Noise random(43);
    const double length = 1.5;
    Wave wave = noise(random, length, Pass::Band, glide(1500, 9000, 1.2), 3.0, swell(0.02, 0.8, length));
    // Zaps: quick falling chirps at the start.
    for (int zap = 0; zap < 6; ++zap) {
        Wave chirp = tone(0.12, glide(3000, 400, 0.1), Shape::Triangle);
        shape(chirp, strike(0.001, 0.1));
        mix(wave, chirp, 0.05 * zap, 0.35);
    }
    return wave;
}

// The noise band runs back down the way vaporizeDisappear went up, so the two clips sound like one
// process and its reverse.
Wave vaporizeReappear()
{
    Noise random(47);
    const double length = 1.5;
    Wave wave = noise(random, length, Pass::Band, glide(9000, 1500, 1.2), 3.0, swell(0.5, 0.4, length));
    // Each voice slides up an octave to its note within 1 s, starting at 220, about 330 and 440.
    // The bell rings at that moment on the top note, 880, to mark the arrival.
    for (const double target : {note::A4, note::E5, note::A4 * 2}) {
        Wave voice = tone(length, glide(target / 2, target, 1.0));
        shape(voice, swell(0.6, 0.4, length));
        mix(wave, voice, 0, 0.12);
    }
    mix(wave, bell(0.5, note::A4 * 2, {1.0, 2.0, 3.0}, 0.4), 1.0, 0.3);
    return wave;
}

// Noise and whistle have the same swell, so they are heard as one rising object. The whistle
// climbs two octaves, from 400 to 1600.
Wave flyUp()
{
    Noise random(53);
    const double length = 1.0;
    Wave wave = noise(random, length, Pass::Band, glide(400, 3500, 0.9), 2.0, swell(0.1, 0.35, length));
    Wave whistle = tone(length, glide(400, 1600, 0.9));
    shape(whistle, swell(0.1, 0.35, length));
    mix(wave, whistle, 0, 0.25);
    return wave;
}

Wave sparkler()
{
    Noise random(59);
    const double length = 2.2;
    // A faint hiss that trembles nine times a second between 0.105 and 0.195, under the much
    // louder crackle.
    Wave wave = noise(random, length, Pass::High, constant(4000), 0.7,
        [](double t) { return 0.15 * (1.0 + 0.3 * std::sin(2 * kPi * 9 * t)); });
    // Stopping 50 ms before the end leaves room for the last 12 ms grain.
    crackle(wave, random, 0.0, length - 0.05, 90, 2000, 1.0);
    shape(wave, swell(0.05, 0.4, length));
    return wave;
}

// The pop that begins the clip is only 0.2 s long; the noise mixed into it carries on to 0.7 s.
Wave splode()
{
    Noise random(61);
    Wave wave = tone(0.2, glide(900, 120, 0.08));
    shape(wave, strike(0.001, 0.12));
    mix(wave, noise(random, 0.7, Pass::Low, glide(6000, 400, 0.3), 0.8, strike(0.002, 0.5)), 0, 1.0);
    Wave thump = tone(0.5, constant(80));
    shape(thump, strike(0.003, 0.4));
    mix(wave, thump, 0, 0.8);
    room(wave, 0.4, 0.2);
    return wave;
}

Wave aurora()
{
    Noise random(67);
    const double length = 4.5;
    Wave wave = silence(length);
    const double voices[] = {note::A3, note::E4, note::A4, note::Cs5, note::E5};
    for (std::size_t v = 0; v < std::size(voices); ++v) {
        // Each note is a pair tuned 0.3 percent either side, which makes it beat slowly: 440
        // becomes 438.68 and 441.32, about 2.6 beats a second.
        for (const double detune : {0.997, 1.003}) {
            Wave voice = tone(length, constant(voices[v] * detune));
            const double rate = 0.3 + 0.1 * double(v);
            // Each voice breathes between 0.2 and 1 at its own rate, from 0.3 to 0.7 a second, and
            // from its own phase, so the chord keeps shifting and does not pulse as a whole.
            shape(voice, [rate, v](double t) { return 0.6 + 0.4 * std::sin(2 * kPi * rate * t + double(v)); });
            mix(wave, voice, 0, 0.12);
        }
    }
    mix(wave, noise(random, length, Pass::Band, vibrato(constant(6000), 0.25, 0.3), 2.0, constant(0.15)), 0, 1.0);
    // CardSounds starts this clip 0.4 of the way in, at 1.8 s or later, so in play the slow rise
    // of 1.2 s is already over.
    shape(wave, swell(1.2, 1.5, length));
    room(wave, 2.0, 0.4);
    return wave;
}

Wave fadeAway()
{
    const double length = 2.2;
    Wave wave = silence(length);
    // Four bells falling 0.3 s apart. The last starts at 0.9 s and lasts 1.2 s, so it ends just
    // inside the 2.2 s.
    const double tune[] = {note::E5, note::C5, note::A4, note::F4};
    for (std::size_t n = 0; n < std::size(tune); ++n)
        mix(wave, bell(1.2, tune[n], {1.0, 2.0, 3.0}, 1.0), 0.3 * double(n), 0.5);
    Wave pad = tone(length, constant(note::A3));
    mix(pad, tone(length, constant(note::E4)), 0, 0.6);
    shape(pad, swell(0.4, 1.2, length));
    mix(wave, pad, 0, 0.15);
    shape(wave, ramp(1.0, 0.4, length));
    room(wave, 1.5, 0.35);
    return wave;
}

Wave tornado()
{
    Noise random(71);
    const double length = 3.2;
    // Two bands of wind, the second about 1.7 times higher, sway at 0.7 and 1.1 turns a second, so
    // their swings keep drifting apart and the gusts sound irregular.
    Wave wave = noise(random, length, Pass::Band, vibrato(glide(300, 700, length), 0.7, 0.35), 4.0, constant(1.0));
    mix(wave, noise(random, length, Pass::Band, vibrato(glide(510, 1200, length), 1.1, 0.3), 4.0, constant(0.6)), 0,
        1.0);
    mix(wave, noise(random, length, Pass::Low, constant(150), 0.7, constant(0.8)), 0, 1.0);
    // The funnel's whistle: a narrow band that circles faster as the wind builds.
    const Curve whirl = [](double t) { return 900 * (1.0 + 0.25 * std::sin(2 * kPi * (0.8 * t + 0.35 * t * t))); };
    // The squared term in whirl raises its rate from 0.8 turns a second to about 3 at the end,
    // while the band stays between 675 and 1125. The high q makes the noise narrow enough to
    // whistle.
    mix(wave, noise(random, length, Pass::Band, whirl, 12.0, constant(1.0)), 0, 0.8);
    shape(wave, [length](double t) { return swell(0.6, 0.8, length)(t) * (1.0 + 0.3 * std::sin(2 * kPi * 0.9 * t)); });
    return wave;
}

Wave abducted()
{
    Noise random(73);
    const double length = 3.2;
    Wave wave = tone(length, vibrato(glide(300, 900, 2.5), 8, 0.04));
    Wave hum = tone(length, constant(110), Shape::Square);
    filter(hum, Pass::Low, constant(600));
    // The hum throbs twelve times a second between 0.4 and 1 of its level, against the slower
    // warble of the main tone at eight.
    shape(hum, [](double t) { return 0.7 + 0.3 * std::sin(2 * kPi * 12 * t); });
    mix(wave, hum, 0, 0.3);
    mix(wave, noise(random, length, Pass::Band, glide(2000, 6000, length), 3.0, constant(0.2)), 0, 1.0);
    shape(wave, swell(0.3, 0.6, length));
    room(wave, 0.8, 0.25);
    return wave;
}

Wave burnAway()
{
    Noise random(79);
    const double length = 1.8;
    // Catching light, then the roar and crackle of the flames.
    Wave wave = noise(random, 0.6, Pass::Low, glide(200, 2000, 0.15), 0.8, strike(0.01, 0.5));
    // The gusts have a generator of their own: they draw once per sample, and taking those from
    // `random` would shift every later draw of crackle and hiss.
    Noise flutter(83);
    double gust = 0;
    Wave roar = noise(random, length, Pass::Low, constant(600), 0.8, constant(1.0));
    for (float& s : roar) {
        // A running average of the draws: each sample moves it a thousandth of the way, so about
        // 63 percent of a change is made after 1000 samples. It starts at 0 and settles near 0.5,
        // so the roar builds from 0.6 to about its full level and then wavers. The speed is per
        // sample, so it depends on the sample rate.
        gust = gust * 0.999 + 0.001 * flutter.uniform();
        s = float(s * (0.6 + 0.8 * gust));
    }
    mix(wave, roar, 0.05, 0.7);
    crackle(wave, random, 0.1, length - 0.1, 30, 3000, 0.5);
    mix(wave, noise(random, length, Pass::High, constant(5000), 0.7, constant(0.08)), 0, 1.0);
    shape(wave, swell(0.03, 0.6, length));
    return wave;
}

// Match events

Wave dealCardWhoosh()
{
    Noise random(89);
    // The rise of 0.2 s and the fall of 0.12 s fill the 0.32 s with no level stretch between them.
    // The tap mixed in at 0.2 s, the card reaching the table, lands on the peak.
    Wave wave = noise(random, 0.34, Pass::Band, glide(1200, 4000, 0.25), 1.2, swell(0.2, 0.12, 0.32));
    mix(wave, noise(random, 0.1, Pass::Band, constant(2500), 1.0, strike(0.001, 0.04)), 0.2, 0.5);
    return wave;
}

// Two notes a fourth apart, the higher one entering 0.15 s later while the first still rings.
// Overtones slightly off whole multiples give the metallic edge.
Wave playerTurn()
{
    Wave wave = bell(0.8, note::G5, {1.0, 2.0, 3.01, 4.2}, 0.8);
    mix(wave, bell(0.8, note::C6, {1.0, 2.0, 3.01, 4.2}, 0.8), 0.15, 1.0);
    room(wave, 0.6, 0.25);
    return wave;
}

Wave guessCorrect()
{
    // Starts empty and relies on mix to lengthen it as each note is added.
    Wave wave;
    const double tune[] = {note::C5, note::E5, note::G5, note::C6};
    // The notes climb 80 ms apart, and the last gets twice the decay so that the run ends on a
    // held top note.
    for (std::size_t n = 0; n < std::size(tune); ++n)
        mix(wave, bell(0.9, tune[n], {1.0, 2.0, 3.0}, n == 3 ? 0.8 : 0.4), 0.08 * double(n), 0.6);
    room(wave, 0.6, 0.25);
    return wave;
}

// Two low buzzes, the second lower, longer and sagging. The first ends at 0.25 s and the second
// starts at 0.28 s, so a short gap separates them.
Wave guessIncorrect()
{
    Wave wave = tone(0.25, constant(233), Shape::Square);
    shape(wave, swell(0.01, 0.05, 0.25));
    Wave second = tone(0.47, glide(175, 160, 0.47), Shape::Square);
    shape(second, swell(0.01, 0.15, 0.47));
    mix(wave, second, 0.28, 1.0);
    // Filtering comes after the mix, so both square waves lose their harsh top alike.
    filter(wave, Pass::Low, constant(1200));
    return wave;
}

Wave gameWinner()
{
    Noise random(97);
    Wave wave;
    const double call[] = {note::G4, note::C5, note::E5, note::G5};
    // Each call note lasts 0.11 s of its 0.12 s step, which leaves a 10 ms breath between them.
    // The last ends at 0.47 s, just before the chord at 0.5 s.
    for (std::size_t n = 0; n < std::size(call); ++n)
        mix(wave, brass(0.11, constant(call[n]), 3000), 0.12 * double(n), 0.5);
    for (const double chord : {note::C5, note::E5, note::G5, note::C6})
        mix(wave, brass(1.4, vibrato(constant(chord), 5.5, 0.006), 2500), 0.5, 0.3);
    for (int sparkle = 0; sparkle < 10; ++sparkle)
        mix(wave, bell(0.4, 2000 + 3000 * random.uniform(), {1.0, 2.7}, 0.3), 0.5 + 1.2 * random.uniform(), 0.08);
    room(wave, 1.0, 0.3);
    return wave;
}

Wave gameLoser()
{
    // Four sad trombone steps down, the last one held and wavering.
    Wave wave;
    const double tune[] = {note::G3, note::Fs3, note::F3, note::E3};
    for (std::size_t n = 0; n < std::size(tune); ++n) {
        // Tied to the tune having four notes; another count needs another index here.
        const bool last = n == 3;
        const double seconds = last ? 1.1 : 0.42;
        Wave step = tone(seconds, last ? vibrato(constant(tune[n]), 5, 0.02) : constant(tune[n]), Shape::Saw);
        // The cutoff rises from 300 to 1800 at the middle of the note and falls back, which gives
        // the "wah". Holding t / seconds at 1 keeps the sine from going negative past the end.
        filter(
            step, Pass::Low, [seconds](double t) { return 300 + 1500 * std::sin(kPi * std::min(1.0, t / seconds)); },
            1.5);
        shape(step, swell(0.04, last ? 0.4 : 0.1, seconds));
        mix(wave, step, 0.45 * double(n), 0.6);
    }
    room(wave, 0.7, 0.2);
    return wave;
}

// The same high bell struck twice, 0.13 s apart, so the second stroke falls on the first one's
// ringing.
Wave alert()
{
    Wave wave = bell(0.45, note::E6, {1.0, 2.76}, 0.25);
    mix(wave, bell(0.45, note::E6, {1.0, 2.76}, 0.25), 0.13, 1.0);
    return wave;
}

// Clicks

Wave buttonStone()
{
    // A mid-range knock of noise, a low tone for the weight of the stone and a 30 ms tick of high
    // noise for the contact.
    Noise random(101);
    Wave wave = noise(random, 0.12, Pass::Band, constant(900), 2.0, strike(0.001, 0.05));
    Wave knock = tone(0.12, glide(180, 150, 0.05));
    shape(knock, strike(0.001, 0.06));
    mix(wave, knock, 0, 0.6);
    mix(wave, noise(random, 0.03, Pass::High, constant(3000), 0.7, strike(0.0005, 0.01)), 0, 0.3);
    return wave;
}

// Two lighter taps 45 ms apart, the second higher and softer, as of a switch that goes over and
// settles.
Wave toggleStone()
{
    Noise random(103);
    Wave wave = noise(random, 0.06, Pass::Band, constant(1800), 3.0, strike(0.0007, 0.03));
    mix(wave, noise(random, 0.06, Pass::Band, constant(2300), 3.0, strike(0.0007, 0.03)), 0.045, 0.8);
    return wave;
}

Wave buttonCartoon()
{
    Wave wave = tone(0.15, glide(350, 900, 0.08));
    shape(wave, strike(0.003, 0.12));
    return wave;
}

// The wobble of 8 percent at 28 times a second gives the springy sound, and the longer fade leaves
// time to hear it.
Wave toggleCartoon()
{
    Wave wave = tone(0.25, vibrato(glide(500, 650, 0.1), 28, 0.08));
    shape(wave, strike(0.003, 0.2));
    return wave;
}

Wave buttonWood()
{
    Noise random(107);
    Wave wave = bell(0.15, 900, {1.0, 2.76, 5.4}, 0.06);
    mix(wave, noise(random, 0.02, Pass::Band, constant(2000), 1.0, strike(0.0005, 0.01)), 0, 0.3);
    return wave;
}

// Two wooden knocks 50 ms apart, the second lower, so the toggle is told apart from the single
// knock of the button.
Wave toggleWood()
{
    Wave wave = bell(0.1, 1300, {1.0, 2.76}, 0.04);
    mix(wave, bell(0.1, 1000, {1.0, 2.76}, 0.04), 0.05, 0.9);
    return wave;
}

Wave buttonSciFi()
{
    Wave wave = tone(0.1, glide(1800, 1200, 0.05), Shape::Square);
    filter(wave, Pass::Low, constant(5000));
    Wave top = tone(0.1, constant(2400));
    // Added after the low-pass, so the filter acts on the square wave alone; the shape that
    // follows fades both together.
    mix(wave, top, 0, 0.3);
    shape(wave, strike(0.001, 0.07));
    return wave;
}

// Two notes, the second half as high again. The first lasts 45 ms and the second enters at 50 ms,
// and the brief swells keep their edges from clicking.
Wave toggleSciFi()
{
    Wave wave = tone(0.045, constant(1200), Shape::Triangle);
    shape(wave, swell(0.003, 0.006, 0.045));
    Wave high = tone(0.06, constant(1800), Shape::Triangle);
    shape(high, swell(0.003, 0.02, 0.06));
    mix(wave, high, 0.05, 1.0);
    return wave;
}

// Pairs a clip's name with the function that makes it, so both are found by one index.
struct Recipe {
    std::string_view name;
    Wave (*make)();
};

/// In the order of Sound.
constexpr Recipe kRecipes[] = {
    {"flipCard", flipCard},
    {"glassBreaking", glassBreaking},
    {"lowWhoosh", lowWhoosh},
    {"helicopter", helicopter},
    {"explosion", explosion},
    {"powerDown", powerDown},
    {"powerUp", powerUp},
    {"vaporizeDisappear", vaporizeDisappear},
    {"vaporizeReappear", vaporizeReappear},
    {"flyUp", flyUp},
    {"sparkler", sparkler},
    {"splode", splode},
    {"aurora", aurora},
    {"fadeAway", fadeAway},
    {"tornado", tornado},
    {"abducted", abducted},
    {"burnAway", burnAway},
    {"dealCardWhoosh", dealCardWhoosh},
    {"playerTurn", playerTurn},
    {"guessCorrect", guessCorrect},
    {"guessIncorrect", guessIncorrect},
    {"gameWinner", gameWinner},
    {"gameLoser", gameLoser},
    {"alert", alert},
    {"buttonStone", buttonStone},
    {"buttonCartoon", buttonCartoon},
    {"buttonWood", buttonWood},
    {"buttonSciFi", buttonSciFi},
    {"toggleStone", toggleStone},
    {"toggleCartoon", toggleCartoon},
    {"toggleWood", toggleWood},
    {"toggleSciFi", toggleSciFi},
};
// This catches a missing or extra row but not two rows swapped, which would compile and play the
// wrong clips. A new Sound needs its row at the same position.
static_assert(std::size(kRecipes) == kSoundCount);

} // namespace

std::string_view soundName(Sound sound)
{
    return kRecipes[std::size_t(sound)].name;
}

// The sound is used as an index without a check, so it must be one of the enumerators. The recipes
// make their noise generators anew on each call, so no state is left over from an earlier one.
Pcm renderSound(Sound sound)
{
    return finish(kRecipes[std::size_t(sound)].make());
}

} // namespace vellomar
