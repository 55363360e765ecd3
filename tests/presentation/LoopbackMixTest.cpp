// What the sounds of a turn sound like together, heard through OpenAL's loopback device.

#include "engine/Engine.h"
#include "platform/desktop/OpenAlAudio.h"
#include "presentation/audio/CardSounds.h"
#include "presentation/audio/GameSounds.h"
#include "presentation/audio/UISounds.h"
#include "session/Session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace vellomar {
namespace {

constexpr int kRate = 44100;
// 44100 / 60 is exactly 735, so 180 frames give exactly 3 s of sound and engine time never drifts
// from the sample count.
constexpr long kFrame = kRate / 60; // samples a frame at 60 frames a second

/// A clip as a source plays it at `pitch`, by straight-line interpolation.
std::vector<float> atPitch(const Pcm& pcm, double pitch, std::size_t count)
{
    std::vector<float> out;
    for (std::size_t i = 0; i < count; ++i) {
        // Output sample i reads the clip at i * pitch. At pitch 0.7, sample 1 falls at 0.7 and
        // blends 0.3 of clip sample 0 with 0.7 of sample 1.
        const double position = double(i) * pitch;
        const auto j = std::size_t(position);
        // Blending needs the sample after j as well, so a clip that runs out gives fewer than
        // `count` samples.
        if (j + 1 >= pcm.samples.size())
            break;
        const double f = position - double(j);
        out.push_back(float(pcm.samples[j] * (1 - f) + pcm.samples[j + 1] * f));
    }
    return out;
}

struct Match {
    // Stays -1 when no position gives a fit above zero.
    long at = -1; ///< the sample where the clip fits best
    double fit = 0; ///< how well, -1 to 1
};

/// Where in `mix`, within `range` samples of `around`, `clip` sounds, and how clearly.
Match find(const std::vector<float>& mix, const std::vector<float>& clip, long around, long range)
{
    // Slides the clip along the mix and takes the normalised correlation at each lag. Dividing by
    // both energies cancels loudness, so a clip played at a lower volume still fits as well; other
    // sounds playing over it pull the fit down.
    Match best;
    double clipEnergy = 0;
    for (const float s : clip)
        clipEnergy += double(s) * s;
    for (long lag = std::max(0L, around - range); lag <= around + range; ++lag) {
        // The whole clip must lie inside the mix. Later lags would reach even further, so the
        // search ends here.
        if (std::size_t(lag) + clip.size() > mix.size())
            break;
        double dot = 0, energy = 0;
        for (std::size_t i = 0; i < clip.size(); ++i) {
            const double m = mix[std::size_t(lag) + i];
            dot += m * clip[i];
            energy += m * m;
        }
        // A silent stretch has no energy and counts as no fit, which avoids dividing by zero.
        const double fit = energy > 0 ? dot / std::sqrt(energy * clipEnergy) : 0;
        if (fit > best.fit)
            best = {lag, fit};
    }
    return best;
}

double rms(const std::vector<float>& wave, double from, double to)
{
    // Times are in seconds. The end is cut to the wave's length, so asking up to or past the last
    // sample is fine.
    const auto a = std::size_t(from * kRate), b = std::min(wave.size(), std::size_t(to * kRate));
    double sum = 0;
    for (std::size_t i = a; i < b; ++i)
        sum += double(wave[i]) * wave[i];
    // An empty span divides by 1 and gives 0.
    return std::sqrt(sum / double(std::max<std::size_t>(b - a, 1)));
}

TEST(LoopbackMixTest, ATurnSoundsRightThroughOpenAl)
{
    auto device = OpenAlAudio::openLoopback(kRate);
    ASSERT_NE(device, nullptr) << "this OpenAL has no loopback device";
    SoundBank sounds(*device);
    Session session;
    session.user = UserData {};
    session.settingsUser = UserSettings {};
    session.settingsUser->soundEffects = true;
    // Theme 2 is wood, which is why the button looked for below is ButtonWood.
    session.settingsUser->theme = 2;
    session.game = Game {};
    session.game->game_speed = 3;

    Engine engine(1);
    CardSounds* card = nullptr;
    GameSounds* game = nullptr;
    UISounds* ui = nullptr;
    engine.registerScene("Table", [&](Scene& scene) {
        card = &scene.add<CardSounds>(session, sounds);
        game = &scene.add<GameSounds>(session, sounds);
        ui = &scene.add<UISounds>(session, sounds);
    });
    engine.loadSceneNow("Table");
    // Needed before the button press further down, as this is what picks the theme's clicks.
    ui->setButtonThemeSound(session.user);

    // The deal at once, a button at 0.25 s, and a card turned at 0.5 s: a whoosh at pitch 0.7,
    // then the flip sound 1.4 s later. Each frame steps the engine, then mixes that frame.
    std::vector<float> mix;
    // -1 means not started yet; it makes each sound start once, at the first frame that reaches
    // its time.
    long buttonAt = -1, flipStartAt = -1;
    for (int frame = 0; frame < 3 * 60; ++frame) {
        const double now = frame / 60.0;
        if (frame == 0)
            game->playSoundDealCard();
        if (buttonAt < 0 && now >= 0.25) {
            ui->buttonPressSound();
            // The mix so far ends where this frame's block will begin, so its size is the sample
            // at which the sound should start. The button goes at frame 15, sample 15 * 735 =
            // 11025.
            buttonAt = long(mix.size());
        }
        if (flipStartAt < 0 && now >= 0.5) {
            card->playSoundEnlargeThenTurn();
            flipStartAt = long(mix.size());
        }
        // The engine steps before the block is rendered, so a sound that a timed sequence starts
        // in this frame is heard in this frame's block.
        engine.step(Seconds(1.0 / 60));
        const auto block = device->render(int(kFrame));
        mix.insert(mix.end(), block.begin(), block.end());
    }

    float peak = 0;
    for (const float s : mix)
        peak = std::max(peak, std::abs(s));
    EXPECT_LT(peak, 0.99f) << "the mix clips";
    EXPECT_GT(rms(mix, 0, 2.1), 0.02) << "the mix is silent";
    // The last sound, the flip, starts at about 0.5 + 1.4 = 1.9 s and must have died away by 2.5
    // s.
    EXPECT_LT(rms(mix, 2.5, 3.0), 1e-4) << "something plays on after the turn";

    const auto clipOf = [&](Sound sound, double pitch, double seconds) {
        // The reference is rendered from the recipe, not taken from the device. Only the opening
        // part is used, which keeps the search short and limits the overlap with other sounds.
        return atPitch(renderSound(sound), pitch, std::size_t(seconds * kRate));
    };
    const long flipAt = flipStartAt + long(1.4 * kRate);
    const struct {
        const char* what;
        std::vector<float> clip;
        long at;
    } heard[] = {
        {"the deal at the start", clipOf(Sound::DealCardWhoosh, 1.0, 0.2), 0},
        {"the wooden button", clipOf(Sound::ButtonWood, 1.0, 0.1), buttonAt},
        {"the low whoosh as the card comes close", clipOf(Sound::LowWhoosh, 0.7, 0.3), flipStartAt},
        {"the flip sound as it turns", clipOf(Sound::FlipCard, 1.0, 0.15), flipAt},
    };
    for (const auto& sound : heard) {
        SCOPED_TRACE(sound.what);
        // Searches two frames either way but accepts only one below, so a sound that is somewhat
        // late is found and reported by its distance.
        const Match match = find(mix, sound.clip, sound.at, 2 * kFrame);
        EXPECT_GT(match.fit, 0.6);
        EXPECT_LE(std::abs(match.at - sound.at), kFrame);
    }
    // A sound that did not play is not there.
    const Match winner = find(mix, clipOf(Sound::GameWinner, 1.0, 0.15), long(0.6 * kRate), long(0.5 * kRate));
    // Checks the measure itself: over lags from 0.1 s to 1.1 s, a clip that was never played must
    // stay well under the 0.6 asked of the real ones.
    EXPECT_LT(winner.fit, 0.3);
}

TEST(LoopbackMixTest, AStartTimeSkipsIntoTheClipAndOnePastTheEndPlaysNothing)
{
    auto device = OpenAlAudio::openLoopback(kRate);
    ASSERT_NE(device, nullptr);
    const Pcm pcm = renderSound(Sound::Aurora);
    auto clip = device->createClip("aurora", pcm);
    auto source = device->createSource();
    source->setClip(clip);
    source->setStartTime(clip->length() * 0.4);
    source->play();
    EXPECT_TRUE(source->isPlaying());
    const auto heard = device->render(kRate / 5);
    // The expected sound is the clip from 40% of its samples onward, matching the start time set
    // above.
    std::vector<float> from(pcm.samples.begin() + long(0.4 * double(pcm.samples.size())), pcm.samples.end());
    // 0.1 s is compared within the 0.2 s rendered, which leaves room for the 64 samples of lag
    // allowed.
    from.resize(std::size_t(kRate / 10));
    EXPECT_GT(find(heard, from, 0, 64).fit, 0.9);

    source->setStartTime(clip->length());
    // The source was still playing from 0.4; starting again at the very end must leave it stopped
    // rather than carry on or begin from the top.
    source->play();
    EXPECT_FALSE(source->isPlaying());
}

} // namespace
} // namespace vellomar

namespace vellomar {
namespace {

/// The largest step between neighbouring samples, against the steepest a 440 Hz tone of the
/// same size takes by itself.
double largestStep(const std::vector<float>& wave)
{
    double largest = 0;
    for (std::size_t i = 1; i < wave.size(); ++i)
        largest = std::max(largest, double(std::abs(wave[i] - wave[i - 1])));
    return largest;
}

TEST(LoopbackMixTest, RestartingAndStoppingASoundDoesNotClick)
{
    auto device = OpenAlAudio::openLoopback(kRate);
    ASSERT_NE(device, nullptr);
    Pcm tone;
    // One second of a 440 Hz sine, a smooth wave in which any abrupt cut stands out as a large
    // step.
    for (int i = 0; i < kRate; ++i)
        tone.samples.push_back(float(0.8 * std::sin(2 * 3.14159265358979 * 440 * i / kRate)));
    auto source = device->createSource();
    source->setClip(device->createClip("tone", tone));
    std::vector<float> heard;
    const auto listen = [&](int frames) {
        const auto block = device->render(frames);
        heard.insert(heard.end(), block.begin(), block.end());
    };
    source->play();
    // The odd lengths make the restarts fall partway through a wave. After 10007 samples the tone
    // has run 99.84 cycles and stands near -0.67, so a bare jump back to its start would show as a
    // step of that size.
    listen(10007);
    source->play(); // a second card's sequence starts the same sound again
    listen(7001);
    // A quarter of a cycle in, the sine is at its full 0.8, the hardest place to begin without a
    // click.
    source->setStartTime(Seconds(0.25 / 440)); // at the top of a wave
    source->play();
    listen(3001);
    source->stop();
    listen(5000);
    EXPECT_FALSE(source->isPlaying());
    // The greatest slope of the sine per sample, amplitude * 2 * pi * frequency / rate, is about
    // 0.050. The limit of 2.5 times that, about 0.125, leaves room for short fades but not for a
    // jump.
    const double steepest = 0.8 * 2 * 3.14159265358979 * 440 / kRate;
    EXPECT_LT(largestStep(heard), 2.5 * steepest);
    // Looks only at the last 500 samples, about 11 ms, long after any fade that follows stop().
    EXPECT_LT(rms(heard, double(heard.size() - 500) / kRate, double(heard.size()) / kRate), 1e-3) << "stop is silent";
}

} // namespace
} // namespace vellomar
