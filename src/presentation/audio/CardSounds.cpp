#include "presentation/audio/CardSounds.h"

#include "presentation/audio/Log.h"
#include "session/Session.h"

#include <optional>

Q_LOGGING_CATEGORY(lcAudio, "vellomar.presentation.audio", QtInfoMsg)

namespace vellomar {
namespace {

/// How the flip sequences follow the game's speed, slowest first.
struct SpeedTiming {
    Seconds enlargeWait; ///< styles 0 to 3: whoosh to flip sound
    float helicopterPitch;
    double helicopterStart; ///< where the helicopter clip begins, as a share of its length
    Seconds helicopterWait; ///< helicopter to flip sound
    float normalPitch; ///< the flip sound after a plain approach
    float specialPitch; ///< the flip sound after an effect: a quicker turn
};
constexpr SpeedTiming kSpeeds[] = {
    {1.8s, 0.2f, 0.5, 5.8s, 0.2f, 0.7f},
    {1.6s, 0.45f, 0.5, 3.5s, 0.7f, 0.9f},
    {1.4s, 0.75f, 0.5, 2.7s, 1.0f, 1.1f},
    {1.2s, 1.0f, 0.4, 2.0s, 1.2f, 1.5f},
};

/// The timing for the current game's speed; none without a game. A speed outside 1 to 4 counts
/// as 4, as it does for the flip itself, so that the sound keeps with the card.
std::optional<SpeedTiming> timingOf(const Session& session)
{
    if (!session.game)
        return std::nullopt;
    const int speed = session.game->game_speed;
    return kSpeeds[speed >= 1 && speed <= 4 ? speed - 1 : 3];
}

constexpr float kVolume = 0.7f;
constexpr float kPowerDownPitch = 0.8f;
constexpr double kAuroraStart = 0.4;
constexpr float kLowWhooshPitchBeforeTurn = 0.7f;

} // namespace

CardSounds::CardSounds(Scene& scene, const Session& session, SoundBank& sounds)
    : Component(scene)
    , m_session(session)
    , m_sounds(sounds)
{
}

CardSounds::~CardSounds() = default;

void CardSounds::onCreate()
{
    for (std::size_t i = 0; i < m_sources.size(); ++i)
        m_sources[i] = m_sounds.addAudio(m_sounds.clip(Sound(i)), false, false, kVolume);
    source(Sound::PowerDown).setPitch(kPowerDownPitch);
    AudioSource& aurora = source(Sound::Aurora);
    if (aurora.clip())
        aurora.setStartTime(aurora.clip()->length() * kAuroraStart);
    qCDebug(lcAudio) << "lowoosh pitch " << source(Sound::LowWhoosh).pitch();
}

AudioSource& CardSounds::source(Sound sound) const
{
    return *m_sources.at(std::size_t(sound));
}

bool CardSounds::soundOn() const
{
    return m_session.soundEffectsOn();
}

void CardSounds::play(Sound sound) const
{
    source(sound).play();
}

void CardSounds::playGated(Sound sound) const
{
    if (soundOn())
        play(sound);
}

void CardSounds::playFlipSound(FlipSound sequence)
{
    switch (sequence) {
    case FlipSound::EnlargeThenTurn:
        playSoundEnlargeThenTurn();
        break;
    case FlipSound::Helicopter:
        playSoundHelicopter();
        break;
    case FlipSound::EarlyCelebration:
        playSoundEarlyCelebration();
        break;
    case FlipSound::Teleporter:
        playSoundTeleporter();
        break;
    case FlipSound::Crumble:
        playSoundCrumble();
        break;
    case FlipSound::Vaporize:
        playSoundVaporize();
        break;
    }
}

void CardSounds::playMatchSound(MatchSound sound)
{
    switch (sound) {
    case MatchSound::GlassBreaking:
        playSoundGlassBreaking();
        break;
    case MatchSound::Explosion:
        playSoundExplosion();
        break;
    case MatchSound::BurnAway:
        playSoundBurnAway();
        break;
    case MatchSound::Splode:
        playSoundSplode();
        break;
    case MatchSound::Sparkler:
        playSoundSparkler();
        break;
    case MatchSound::Aurora:
        playSoundAurora();
        break;
    case MatchSound::Tornado:
        playSoundTornado();
        break;
    case MatchSound::Abducted:
        playSoundAbducted();
        break;
    case MatchSound::FadeAway:
        playSoundFadeAway();
        break;
    case MatchSound::FlyUp:
        playSoundFlyUp();
        break;
    case MatchSound::PowerDown:
        playSoundPowerDown();
        break;
    }
}

void CardSounds::playSoundGlassBreaking()
{
    playGated(Sound::GlassBreaking);
}
void CardSounds::playSoundExplosion()
{
    playGated(Sound::Explosion);
}
void CardSounds::playSoundBurnAway()
{
    playGated(Sound::BurnAway);
}
void CardSounds::playSoundSplode()
{
    playGated(Sound::Splode);
}
void CardSounds::playSoundSparkler()
{
    playGated(Sound::Sparkler);
}
void CardSounds::playSoundAurora()
{
    playGated(Sound::Aurora);
}
void CardSounds::playSoundTornado()
{
    playGated(Sound::Tornado);
}
void CardSounds::playSoundAbducted()
{
    playGated(Sound::Abducted);
}
void CardSounds::playSoundFadeAway()
{
    playGated(Sound::FadeAway);
}
void CardSounds::playSoundFlyUp()
{
    playGated(Sound::FlyUp);
}
void CardSounds::playSoundPowerDown()
{
    playGated(Sound::PowerDown);
}

void CardSounds::updateCardFlipSpeed()
{
    if (const auto timing = timingOf(m_session))
        source(Sound::FlipCard).setPitch(timing->normalPitch);
}

void CardSounds::updateSpecialCardFlipSpeed()
{
    if (const auto timing = timingOf(m_session))
        source(Sound::FlipCard).setPitch(timing->specialPitch);
}

void CardSounds::playSoundFlipCard()
{
    if (!soundOn())
        return;
    updateCardFlipSpeed();
    play(Sound::FlipCard);
}

void CardSounds::playSoundEnlargeThenTurn()
{
    if (!soundOn())
        return;
    AudioSource& whoosh = source(Sound::LowWhoosh);
    whoosh.setPitch(kLowWhooshPitchBeforeTurn);
    whoosh.play();
    const auto timing = timingOf(m_session);
    run(finishEnlargeThenTurn(timing ? timing->enlargeWait : 0s));
}

Task CardSounds::finishEnlargeThenTurn(Seconds delay)
{
    if (delay > 0s)
        co_await wait(delay);
    updateCardFlipSpeed();
    play(Sound::FlipCard);
}

void CardSounds::playSoundHelicopter()
{
    if (!soundOn())
        return;
    AudioSource& helicopter = source(Sound::Helicopter);
    const auto timing = timingOf(m_session);
    const Seconds length = helicopter.clip() ? helicopter.clip()->length() : 0s;
    if (timing) {
        helicopter.setPitch(timing->helicopterPitch);
        helicopter.setStartTime(length * timing->helicopterStart);
    } else {
        helicopter.setStartTime(length);
    }
    helicopter.play();
    run(finishHelicopter(timing ? timing->helicopterWait : 0s));
}

Task CardSounds::finishHelicopter(Seconds delay)
{
    if (delay > 0s)
        co_await wait(delay);
    updateCardFlipSpeed();
    play(Sound::FlipCard);
}

void CardSounds::playSoundEarlyCelebration()
{
    if (!soundOn())
        return;
    play(Sound::GlassBreaking);
    run(part2EarlyCelebration());
}

Task CardSounds::part2EarlyCelebration()
{
    co_await wait(0.5s);
    source(Sound::LowWhoosh).setPitch(1.0f);
    play(Sound::LowWhoosh);
    run(part3EarlyCelebration());
}

Task CardSounds::part3EarlyCelebration()
{
    co_await wait(1.25s);
    updateSpecialCardFlipSpeed();
    play(Sound::FlipCard);
}

void CardSounds::playSoundTeleporter()
{
    if (!soundOn())
        return;
    play(Sound::Explosion);
    run(part2Teleporter());
}

Task CardSounds::part2Teleporter()
{
    co_await wait(0.5s);
    source(Sound::LowWhoosh).setPitch(1.0f);
    play(Sound::LowWhoosh);
    run(part3Teleporter());
}

Task CardSounds::part3Teleporter()
{
    co_await wait(1.7s);
    updateSpecialCardFlipSpeed();
    play(Sound::FlipCard);
}

void CardSounds::playSoundCrumble()
{
    if (!soundOn())
        return;
    play(Sound::PowerDown);
    run(part2Crumble());
}

Task CardSounds::part2Crumble()
{
    co_await wait(1.5s);
    play(Sound::PowerUp);
    run(part3Crumble());
}

Task CardSounds::part3Crumble()
{
    co_await wait(2.5s);
    updateSpecialCardFlipSpeed();
    play(Sound::FlipCard);
}

void CardSounds::playSoundVaporize()
{
    if (!soundOn())
        return;
    play(Sound::VaporizeDisappear);
    run(part2Vaporize());
}

Task CardSounds::part2Vaporize()
{
    co_await wait(1.5s);
    play(Sound::VaporizeReappear);
    run(part3Vaporize());
}

Task CardSounds::part3Vaporize()
{
    co_await wait(2.5s);
    updateSpecialCardFlipSpeed();
    play(Sound::FlipCard);
}

} // namespace vellomar
