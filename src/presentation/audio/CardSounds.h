#pragma once

#include "engine/Component.h"
#include "presentation/audio/SoundBank.h"
#include "presentation/cards/CardSoundCues.h"

#include <array>
#include <memory>

namespace vellomar {

struct Session;

/// The sounds of the card animations: one sequence per flip style, started with the flip, and
/// one sound per match animation. One lives in every scene that shows animated cards; its cards
/// reach it as their CardSoundCues.
///
/// Each operation plays only while a user is signed in with sound effects on; the later parts
/// of a sequence play without asking again. Sequences of two cards share the sources, so a
/// later start of a source restarts it.
class CardSounds : public Component, public CardSoundCues {
    Q_OBJECT

public:
    CardSounds(Scene& scene, const Session& session, SoundBank& sounds);
    ~CardSounds() override;

    void playFlipSound(FlipSound sequence) override;
    void playMatchSound(MatchSound sound) override;

    // One-shots of the match animations
    void playSoundGlassBreaking();
    void playSoundExplosion();
    void playSoundBurnAway();
    void playSoundSplode();
    void playSoundSparkler();
    void playSoundAurora();
    void playSoundTornado();
    void playSoundAbducted();
    void playSoundFadeAway();
    void playSoundFlyUp();
    void playSoundPowerDown();

    // Flip sequences, timed by the current game's speed
    void playSoundEnlargeThenTurn();
    void playSoundHelicopter();
    void playSoundEarlyCelebration();
    void playSoundTeleporter();
    void playSoundCrumble();
    void playSoundVaporize();
    /// The flip sound alone at the normal pitch.
    void playSoundFlipCard();

    /// Sets the flip sound's pitch for the game's speed; nothing changes without a game.
    void updateCardFlipSpeed();
    void updateSpecialCardFlipSpeed();

    /// The source that plays `sound`, one of the seventeen card clips.
    [[nodiscard]] AudioSource& source(Sound sound) const;

protected:
    void onCreate() override;

private:
    Task finishEnlargeThenTurn(Seconds delay);
    Task finishHelicopter(Seconds delay);
    Task part2EarlyCelebration();
    Task part3EarlyCelebration();
    Task part2Teleporter();
    Task part3Teleporter();
    Task part2Crumble();
    Task part3Crumble();
    Task part2Vaporize();
    Task part3Vaporize();

    void play(Sound sound) const;
    void playGated(Sound sound) const;
    [[nodiscard]] bool soundOn() const;

    const Session& m_session;
    SoundBank& m_sounds;
    std::array<std::unique_ptr<AudioSource>, std::size_t(Sound::BurnAway) + 1> m_sources;
};

} // namespace vellomar
