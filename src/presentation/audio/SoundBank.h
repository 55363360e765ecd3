#pragma once

#include "platform/Audio.h"

#include <array>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>

namespace vellomar {

/// Every clip the game plays: the card animations', the match's events, and the clicks of
/// each colour theme.
enum class Sound {
    // Card animations
    FlipCard,
    GlassBreaking,
    LowWhoosh,
    Helicopter,
    Explosion,
    PowerDown,
    PowerUp,
    VaporizeDisappear,
    VaporizeReappear,
    FlyUp,
    Sparkler,
    Splode,
    Aurora,
    FadeAway,
    Tornado,
    Abducted,
    BurnAway,
    // Match events
    DealCardWhoosh,
    PlayerTurn,
    GuessCorrect,
    GuessIncorrect,
    GameWinner,
    GameLoser,
    Alert,
    // Clicks, in theme order: stone, cartoon, wood, sci-fi
    ButtonStone,
    ButtonCartoon,
    ButtonWood,
    ButtonSciFi,
    ToggleStone,
    ToggleCartoon,
    ToggleWood,
    ToggleSciFi,
};
inline constexpr int kSoundCount = int(Sound::ToggleSciFi) + 1;

[[nodiscard]] std::string_view soundName(Sound sound);
/// Synthesises a clip from its recipe. The same every time.
[[nodiscard]] Pcm renderSound(Sound sound);

/// The clips' samples, each synthesised once when first asked for, from any thread. Runs that
/// share one (the simulator's devices) synthesise every clip once between them.
class SoundRenders {
public:
    /// The samples of `sound`; the first call synthesises them, and a call meanwhile waits.
    [[nodiscard]] const Pcm& pcm(Sound sound);

private:
    std::array<std::once_flag, kSoundCount> m_once;
    std::array<Pcm, kSoundCount> m_pcm;
};

/// The game's clips on one audio device, each made when first asked for and then kept.
/// The application owns one and hands it to the sound components.
class SoundBank {
public:
    /// `renders` gives the samples; none: the bank synthesises its own.
    explicit SoundBank(AudioDevice& device, std::shared_ptr<SoundRenders> renders = {});
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    /// Starts synthesising every clip on a worker thread, so that no scene waits for one when
    /// it first plays. The application calls it once at start-up; without it each clip is made
    /// when first asked for.
    void prepareInBackground();
    /// The clip of `sound`, made now if it is not yet.
    [[nodiscard]] std::shared_ptr<const AudioClip> clip(Sound sound);
    /// A new source of the device, with the settings every game sound starts with: `clip`, no
    /// loop, not playing, volume 0.7.
    [[nodiscard]] std::unique_ptr<AudioSource> addAudio(
        std::shared_ptr<const AudioClip> clip, bool loop = false, bool playOnAwake = false, float volume = 0.7f);
    [[nodiscard]] AudioDevice& device() const { return m_device; }

private:
    AudioDevice& m_device;
    std::shared_ptr<SoundRenders> m_renders;
    std::array<std::shared_ptr<const AudioClip>, kSoundCount> m_clips;
    /// Synthesises every clip ahead; it stops and is joined first when the bank goes.
    std::jthread m_worker;
};

} // namespace vellomar
