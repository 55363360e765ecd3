/*
 * Checks the sounds as raw samples, without a real audio device: each recipe's loudness, length,
 * clean edges and repeatability, and how SoundBank turns recipes into clips. The bank tests use
 * small devices that note each createClip call and pass it on to SilentAudio, so it can be seen
 * when a clip is made and from which samples.
 */
#include "presentation/audio/SoundBank.h"
#include "presentation/audio/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace vellomar {
namespace {

double decibels(double ratio)
{
    // For amplitudes, twice the ratio is about 6 dB. The 2 dB allowed below means a ratio between
    // roughly 0.79 and 1.26.
    return 20 * std::log10(ratio);
}

TEST(SoundRecipesTest, EveryClipIsEvenInLoudnessAndFreeOfClicksAndClipping)
{
    for (int i = 0; i < kSoundCount; ++i) {
        const Sound sound = Sound(i);
        SCOPED_TRACE(std::string(soundName(sound)));
        const Pcm pcm = renderSound(sound);
        // At least a fiftieth of a second of sound. It must stop the test on failure, because
        // front() and back() below need samples to exist.
        ASSERT_GT(pcm.samples.size(), std::size_t(pcm.sampleRate / 50));
        EXPECT_TRUE(std::all_of(pcm.samples.begin(), pcm.samples.end(), [](float s) { return std::isfinite(s); }));

        float peak = 0;
        for (const float s : pcm.samples)
            peak = std::max(peak, std::abs(s));
        EXPECT_LE(peak, synth::kPeak);
        // Within 2 dB of the common level, once the peaks are rounded off.
        EXPECT_NEAR(decibels(synth::loudness(pcm.samples) / synth::kLoudness), 0.0, 2.0);
        // Starts and ends at rest, so that neither the start nor a stop clicks.
        EXPECT_LT(std::abs(pcm.samples.front()), 1e-4f);
        EXPECT_LT(std::abs(pcm.samples.back()), 1e-4f);
        // Nothing left hanging off-centre, which would thump.
        double sum = 0;
        for (const float s : pcm.samples)
            sum += s;
        // The mean of the samples is their constant offset from zero.
        EXPECT_LT(std::abs(sum / double(pcm.samples.size())), 0.01);
    }
}

TEST(SoundRecipesTest, ClicksAreShortAndTheCardClipsLastAsLongAsTheirEffects)
{
    for (const Sound click : {Sound::ButtonStone, Sound::ButtonCartoon, Sound::ButtonWood, Sound::ButtonSciFi,
             Sound::ToggleStone, Sound::ToggleCartoon, Sound::ToggleWood, Sound::ToggleSciFi})
        EXPECT_LE(renderSound(click).length(), 0.3s) << soundName(click);
    // The longest match animations run 3 s; a helicopter flip at the slowest speed plays half
    // of its clip at a fifth of its speed.
    EXPECT_GE(renderSound(Sound::Tornado).length(), 3s);
    EXPECT_GE(renderSound(Sound::Abducted).length(), 3s);
    EXPECT_GE(renderSound(Sound::Helicopter).length(), 2.3s);
}

TEST(SoundRecipesTest, ABankMakesEachClipOnceAndOnlyWhenAskedFor)
{
    // Stands in for the device so that clips can be counted as the bank makes them.
    struct CountingAudio final : AudioDevice {
        SilentAudio silent;
        int clips = 0;
        std::shared_ptr<const AudioClip> createClip(std::string name, const Pcm& pcm) override
        {
            ++clips;
            return silent.createClip(std::move(name), pcm);
        }
        std::unique_ptr<AudioSource> createSource() override { return silent.createSource(); }
    } device;
    SoundBank bank(device);
    // Making the bank renders nothing; a clip waits for its first request.
    EXPECT_EQ(device.clips, 0);
    const auto first = bank.clip(Sound::Alert);
    // Compares the shared pointers, so it must be the very same clip and not an equal copy.
    EXPECT_EQ(bank.clip(Sound::Alert), first);
    EXPECT_EQ(device.clips, 1);
    EXPECT_EQ(first->name(), "alert");
}

TEST(SoundRecipesTest, ClipsMadeInTheBackgroundAreTheSameAsThoseMadeOnDemand)
{
    struct KeepingAudio final : AudioDevice {
        SilentAudio silent;
        std::vector<Pcm> made;
        std::shared_ptr<const AudioClip> createClip(std::string name, const Pcm& pcm) override
        {
            // Keeps the samples themselves, in the order in which the clips are made.
            made.push_back(pcm);
            return silent.createClip(std::move(name), pcm);
        }
        std::unique_ptr<AudioSource> createSource() override { return silent.createSource(); }
    } device;
    SoundBank bank(device);
    (void)bank.clip(Sound::Alert);
    // Alert exists already and Splode does not, so both sides of the background work are covered.
    bank.prepareInBackground();
    (void)bank.clip(Sound::Splode);
    (void)bank.clip(Sound::Alert);
    // Just Alert and Splode: preparing makes no clips on the device by itself, and the second
    // request for Alert reuses the first.
    ASSERT_EQ(device.made.size(), 2U);
    EXPECT_EQ(device.made[1].samples, renderSound(Sound::Splode).samples);
}

TEST(SoundRecipesTest, AClipComesOutTheSameEveryTime)
{
    // Glass breaking is rendered twice in full; any randomness in a recipe has to start from the
    // same state each time for this to hold.
    EXPECT_EQ(renderSound(Sound::GlassBreaking).samples, renderSound(Sound::GlassBreaking).samples);
}

} // namespace
} // namespace vellomar
