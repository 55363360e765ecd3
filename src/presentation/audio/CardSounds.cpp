/*
 * Plays the sounds of card flips and match animations, with one audio source per clip. The
 * constructor fetches the clips and onCreate makes the sources, which has to happen before a play
 * method is called. A one-shot plays its source if sound effects are on; a flip sequence checks
 * that once, plays its first sound and hands the rest to coroutines that wait and then play. As
 * the sequences share sources, they set a varying pitch just before they play.
 */
#include "presentation/audio/CardSounds.h"

#include "presentation/audio/Log.h"
#include "session/Session.h"

#include <optional>

// The category starts at info level, so its debug messages appear only when logging rules turn
// them on.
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
// A row's place is its speed: the first is speed 1, the last speed 4. Down the rows the waits
// shrink and the pitches rise, and in each row the special pitch is above the normal one.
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
    // Callers treat this differently: the pitch setters leave the pitch alone, and the sequences
    // use a wait of zero.
    if (!session.game)
        return std::nullopt;
    const int speed = session.game->game_speed;
    // Speed 2 reads index 1, while 0 or 9 reads index 3, so the index stays inside the table.
    return kSpeeds[speed >= 1 && speed <= 4 ? speed - 1 : 3];
}

constexpr float kVolume = 0.7f;
// Set once in onCreate; the play methods leave the power-down pitch alone.
constexpr float kPowerDownPitch = 0.8f;
// A share of the clip's length: a 5 s clip would start at 2 s.
constexpr double kAuroraStart = 0.4;
// The early celebration and the teleporter use the same whoosh source at pitch 1, so each sequence
// sets its own value before playing.
constexpr float kLowWhooshPitchBeforeTurn = 0.7f;

} // namespace

// Asking for the clips here means that one not yet synthesised is waited for when the component is
// made, not in the middle of an animation.
CardSounds::CardSounds(Scene& scene, const Session& session, SoundBank& sounds)
    : Component(scene)
    , m_session(session)
    , m_sounds(sounds)
    , m_soundFlipCard(sounds.clip(Sound::FlipCard))
    , m_soundGlassBreaking(sounds.clip(Sound::GlassBreaking))
    , m_soundLowWhoosh(sounds.clip(Sound::LowWhoosh))
    , m_soundHelicopter(sounds.clip(Sound::Helicopter))
    , m_soundExplosion(sounds.clip(Sound::Explosion))
    , m_soundPowerDown(sounds.clip(Sound::PowerDown))
    , m_soundPowerUp(sounds.clip(Sound::PowerUp))
    , m_soundVaporizeDisappear(sounds.clip(Sound::VaporizeDisappear))
    , m_soundVaporizeReappear(sounds.clip(Sound::VaporizeReappear))
    , m_soundFlyUp(sounds.clip(Sound::FlyUp))
    , m_soundSparkler(sounds.clip(Sound::Sparkler))
    , m_soundSplode(sounds.clip(Sound::Splode))
    , m_soundAurora(sounds.clip(Sound::Aurora))
    , m_soundFadeAway(sounds.clip(Sound::FadeAway))
    , m_soundTornado(sounds.clip(Sound::Tornado))
    , m_soundAbducted(sounds.clip(Sound::Abducted))
    , m_soundBurnAway(sounds.clip(Sound::BurnAway))
{
}

CardSounds::~CardSounds() = default;

// The play methods dereference these sources without a check, so none may be called before this
// has run.
void CardSounds::onCreate()
{
    m_audioFlipCard = m_sounds.addAudio(m_soundFlipCard, false, false, kVolume);
    m_audioGlassBreaking = m_sounds.addAudio(m_soundGlassBreaking, false, false, kVolume);
    m_audioLowWhoosh = m_sounds.addAudio(m_soundLowWhoosh, false, false, kVolume);
    m_audioHelicopter = m_sounds.addAudio(m_soundHelicopter, false, false, kVolume);
    m_audioExplosion = m_sounds.addAudio(m_soundExplosion, false, false, kVolume);
    m_audioPowerDown = m_sounds.addAudio(m_soundPowerDown, false, false, kVolume);
    m_audioPowerUp = m_sounds.addAudio(m_soundPowerUp, false, false, kVolume);
    m_audioVaporizeDisappear = m_sounds.addAudio(m_soundVaporizeDisappear, false, false, kVolume);
    m_audioVaporizeReappear = m_sounds.addAudio(m_soundVaporizeReappear, false, false, kVolume);
    m_audioFlyUp = m_sounds.addAudio(m_soundFlyUp, false, false, kVolume);
    m_audioSparkler = m_sounds.addAudio(m_soundSparkler, false, false, kVolume);
    m_audioSplode = m_sounds.addAudio(m_soundSplode, false, false, kVolume);
    m_audioAurora = m_sounds.addAudio(m_soundAurora, false, false, kVolume);
    m_audioFadeAway = m_sounds.addAudio(m_soundFadeAway, false, false, kVolume);
    m_audioTornado = m_sounds.addAudio(m_soundTornado, false, false, kVolume);
    m_audioAbducted = m_sounds.addAudio(m_soundAbducted, false, false, kVolume);
    m_audioBurnAway = m_sounds.addAudio(m_soundBurnAway, false, false, kVolume);
    m_audioPowerDown->setPitch(kPowerDownPitch);
    // The start time is worked out from the clip's length, so it can only be set when there is a
    // clip.
    if (m_soundAurora)
        m_audioAurora->setStartTime(m_soundAurora->length() * kAuroraStart);
    qCDebug(lcAudio) << "lowoosh pitch " << m_audioLowWhoosh->pitch();
}

// Read afresh on each call, so a changed setting takes effect with the next sound or sequence.
bool CardSounds::soundOn() const
{
    return m_session.soundEffectsOn();
}

void CardSounds::playGated(AudioSource& source) const
{
    if (soundOn())
        source.play();
}

// The glass, explosion and power-down sources also open the early celebration, teleporter and
// crumble sequences, so a one-shot here can cut into one of those.
void CardSounds::playSoundGlassBreaking()
{
    playGated(*m_audioGlassBreaking);
}
void CardSounds::playSoundExplosion()
{
    playGated(*m_audioExplosion);
}
void CardSounds::playSoundBurnAway()
{
    playGated(*m_audioBurnAway);
}
void CardSounds::playSoundSplode()
{
    playGated(*m_audioSplode);
}
void CardSounds::playSoundSparkler()
{
    playGated(*m_audioSparkler);
}
void CardSounds::playSoundAurora()
{
    playGated(*m_audioAurora);
}
void CardSounds::playSoundTornado()
{
    playGated(*m_audioTornado);
}
void CardSounds::playSoundAbducted()
{
    playGated(*m_audioAbducted);
}
void CardSounds::playSoundFadeAway()
{
    playGated(*m_audioFadeAway);
}
void CardSounds::playSoundFlyUp()
{
    playGated(*m_audioFlyUp);
}
void CardSounds::playSoundPowerDown()
{
    playGated(*m_audioPowerDown);
}

// Needed before each plain flip, because a special flip leaves its own pitch on the same source.
// At speed 1 that is 0.7 where a plain flip wants 0.2.
void CardSounds::updateCardFlipSpeed()
{
    if (const auto timing = timingOf(m_session))
        m_audioFlipCard->setPitch(timing->normalPitch);
}

void CardSounds::updateSpecialCardFlipSpeed()
{
    if (const auto timing = timingOf(m_session))
        m_audioFlipCard->setPitch(timing->specialPitch);
}

void CardSounds::playSoundFlipCard()
{
    if (!soundOn())
        return;
    updateCardFlipSpeed();
    m_audioFlipCard->play();
}

// Whoosh first, then the flip sound once the card has grown. At speed 2 the flip comes after 1.6 s
// at pitch 0.7; without a game it follows with no wait.
void CardSounds::playSoundEnlargeThenTurn()
{
    if (!soundOn())
        return;
    AudioSource& whoosh = *m_audioLowWhoosh;
    whoosh.setPitch(kLowWhooshPitchBeforeTurn);
    whoosh.play();
    const auto timing = timingOf(m_session);
    // The wait is fixed at the start, but the pitch is looked up when the flip plays. A speed
    // changed in between alters only the pitch.
    run(finishEnlargeThenTurn(timing ? timing->enlargeWait : 0s));
}

Task CardSounds::finishEnlargeThenTurn(Seconds delay)
{
    if (delay > 0s)
        co_await wait(delay);
    // Set after the wait, not before it: another card's sequence may have changed the shared
    // source's pitch meanwhile.
    updateCardFlipSpeed();
    m_audioFlipCard->play();
}

void CardSounds::playSoundHelicopter()
{
    if (!soundOn())
        return;
    AudioSource& helicopter = *m_audioHelicopter;
    const auto timing = timingOf(m_session);
    // A source without a clip counts as zero long, which makes the start time zero too.
    const Seconds length = helicopter.clip() ? helicopter.clip()->length() : 0s;
    // At speed 4 a 4 s clip starts at 0.4 of its length, 1.6 s in, and the flip sound follows 2 s
    // after that start.
    if (timing) {
        helicopter.setPitch(timing->helicopterPitch);
        helicopter.setStartTime(length * timing->helicopterStart);
    } else {
        // Without a game the start is put at the clip's very end, and the flip follows with no
        // wait.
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
    m_audioFlipCard->play();
}

// Glass at 0 s, whoosh at 0.5 s, flip at 1.75 s. These steps are the same at every game speed;
// only the flip's pitch follows it.
void CardSounds::playSoundEarlyCelebration()
{
    if (!soundOn())
        return;
    m_audioGlassBreaking->play();
    run(part2EarlyCelebration());
}

Task CardSounds::part2EarlyCelebration()
{
    co_await wait(0.5s);
    // Undoes the 0.7 that an enlarge sequence leaves on the shared whoosh source.
    m_audioLowWhoosh->setPitch(1.0f);
    m_audioLowWhoosh->play();
    run(part3EarlyCelebration());
}

Task CardSounds::part3EarlyCelebration()
{
    co_await wait(1.25s);
    updateSpecialCardFlipSpeed();
    m_audioFlipCard->play();
}

// Explosion at 0 s, whoosh at 0.5 s and flip at 2.2 s, whatever the game's speed.
void CardSounds::playSoundTeleporter()
{
    if (!soundOn())
        return;
    m_audioExplosion->play();
    run(part2Teleporter());
}

Task CardSounds::part2Teleporter()
{
    co_await wait(0.5s);
    m_audioLowWhoosh->setPitch(1.0f);
    m_audioLowWhoosh->play();
    run(part3Teleporter());
}

Task CardSounds::part3Teleporter()
{
    co_await wait(1.7s);
    updateSpecialCardFlipSpeed();
    m_audioFlipCard->play();
}

// Power-down at 0 s, power-up at 1.5 s and flip at 4 s, in fixed steps that have to keep pace with
// the animation.
void CardSounds::playSoundCrumble()
{
    if (!soundOn())
        return;
    m_audioPowerDown->play();
    run(part2Crumble());
}

Task CardSounds::part2Crumble()
{
    co_await wait(1.5s);
    m_audioPowerUp->play();
    run(part3Crumble());
}

Task CardSounds::part3Crumble()
{
    co_await wait(2.5s);
    updateSpecialCardFlipSpeed();
    m_audioFlipCard->play();
}

// Same timing as the crumble: the card goes at 0 s, returns at 1.5 s and flips at 4 s.
void CardSounds::playSoundVaporize()
{
    if (!soundOn())
        return;
    m_audioVaporizeDisappear->play();
    run(part2Vaporize());
}

Task CardSounds::part2Vaporize()
{
    co_await wait(1.5s);
    m_audioVaporizeReappear->play();
    run(part3Vaporize());
}

Task CardSounds::part3Vaporize()
{
    co_await wait(2.5s);
    updateSpecialCardFlipSpeed();
    m_audioFlipCard->play();
}

} // namespace vellomar
