#pragma once

#include "engine/Component.h"
#include "presentation/audio/SoundBank.h"
#include "presentation/cards/CardSoundCues.h"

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

    // One-shots of the match animations
    void playSoundGlassBreaking() override;
    void playSoundExplosion() override;
    void playSoundBurnAway() override;
    void playSoundSplode() override;
    void playSoundSparkler() override;
    void playSoundAurora() override;
    void playSoundTornado() override;
    void playSoundAbducted() override;
    void playSoundFadeAway() override;
    void playSoundFlyUp() override;
    void playSoundPowerDown() override;

    // Flip sequences, timed by the current game's speed
    void playSoundEnlargeThenTurn() override;
    void playSoundHelicopter() override;
    void playSoundEarlyCelebration() override;
    void playSoundTeleporter() override;
    void playSoundCrumble() override;
    void playSoundVaporize() override;
    /// The flip sound alone at the normal pitch.
    void playSoundFlipCard();

    /// Sets the flip sound's pitch for the game's speed; nothing changes without a game.
    void updateCardFlipSpeed();
    void updateSpecialCardFlipSpeed();

    // The seventeen clips, taken from the bank when the component is made, and their sources.
    [[nodiscard]] AudioSource& audioFlipCard() const { return *m_audioFlipCard; }
    [[nodiscard]] AudioSource& audioGlassBreaking() const { return *m_audioGlassBreaking; }
    [[nodiscard]] AudioSource& audioLowWhoosh() const { return *m_audioLowWhoosh; }
    [[nodiscard]] AudioSource& audioHelicopter() const { return *m_audioHelicopter; }
    [[nodiscard]] AudioSource& audioExplosion() const { return *m_audioExplosion; }
    [[nodiscard]] AudioSource& audioPowerDown() const { return *m_audioPowerDown; }
    [[nodiscard]] AudioSource& audioPowerUp() const { return *m_audioPowerUp; }
    [[nodiscard]] AudioSource& audioVaporizeDisappear() const { return *m_audioVaporizeDisappear; }
    [[nodiscard]] AudioSource& audioVaporizeReappear() const { return *m_audioVaporizeReappear; }
    [[nodiscard]] AudioSource& audioFlyUp() const { return *m_audioFlyUp; }
    [[nodiscard]] AudioSource& audioSparkler() const { return *m_audioSparkler; }
    [[nodiscard]] AudioSource& audioSplode() const { return *m_audioSplode; }
    [[nodiscard]] AudioSource& audioAurora() const { return *m_audioAurora; }
    [[nodiscard]] AudioSource& audioFadeAway() const { return *m_audioFadeAway; }
    [[nodiscard]] AudioSource& audioTornado() const { return *m_audioTornado; }
    [[nodiscard]] AudioSource& audioAbducted() const { return *m_audioAbducted; }
    [[nodiscard]] AudioSource& audioBurnAway() const { return *m_audioBurnAway; }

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

    /// Plays `source` once sound effects are on.
    void playGated(AudioSource& source) const;
    [[nodiscard]] bool soundOn() const;

    const Session& m_session;
    SoundBank& m_sounds;
    std::shared_ptr<const AudioClip> m_soundFlipCard;
    std::shared_ptr<const AudioClip> m_soundGlassBreaking;
    std::shared_ptr<const AudioClip> m_soundLowWhoosh;
    std::shared_ptr<const AudioClip> m_soundHelicopter;
    std::shared_ptr<const AudioClip> m_soundExplosion;
    std::shared_ptr<const AudioClip> m_soundPowerDown;
    std::shared_ptr<const AudioClip> m_soundPowerUp;
    std::shared_ptr<const AudioClip> m_soundVaporizeDisappear;
    std::shared_ptr<const AudioClip> m_soundVaporizeReappear;
    std::shared_ptr<const AudioClip> m_soundFlyUp;
    std::shared_ptr<const AudioClip> m_soundSparkler;
    std::shared_ptr<const AudioClip> m_soundSplode;
    std::shared_ptr<const AudioClip> m_soundAurora;
    std::shared_ptr<const AudioClip> m_soundFadeAway;
    std::shared_ptr<const AudioClip> m_soundTornado;
    std::shared_ptr<const AudioClip> m_soundAbducted;
    std::shared_ptr<const AudioClip> m_soundBurnAway;
    std::unique_ptr<AudioSource> m_audioFlipCard;
    std::unique_ptr<AudioSource> m_audioGlassBreaking;
    std::unique_ptr<AudioSource> m_audioLowWhoosh;
    std::unique_ptr<AudioSource> m_audioHelicopter;
    std::unique_ptr<AudioSource> m_audioExplosion;
    std::unique_ptr<AudioSource> m_audioPowerDown;
    std::unique_ptr<AudioSource> m_audioPowerUp;
    std::unique_ptr<AudioSource> m_audioVaporizeDisappear;
    std::unique_ptr<AudioSource> m_audioVaporizeReappear;
    std::unique_ptr<AudioSource> m_audioFlyUp;
    std::unique_ptr<AudioSource> m_audioSparkler;
    std::unique_ptr<AudioSource> m_audioSplode;
    std::unique_ptr<AudioSource> m_audioAurora;
    std::unique_ptr<AudioSource> m_audioFadeAway;
    std::unique_ptr<AudioSource> m_audioTornado;
    std::unique_ptr<AudioSource> m_audioAbducted;
    std::unique_ptr<AudioSource> m_audioBurnAway;
};

} // namespace vellomar
