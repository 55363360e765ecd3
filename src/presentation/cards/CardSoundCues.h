#pragma once

// What a card asks of the scene's card sounds. The scene's camera carries the player; a card
// without one is silent. Whether sounds are allowed at all is the player's business.

namespace vellomar {

class CardSoundCues {
public:
    virtual ~CardSoundCues() = default;

    // The sequences that go with the start of a flip, by flip style; their later parts follow
    // by themselves at the game's speed.
    virtual void playSoundEnlargeThenTurn() = 0; ///< styles 0 to 3
    virtual void playSoundHelicopter() = 0;
    virtual void playSoundEarlyCelebration() = 0;
    virtual void playSoundTeleporter() = 0;
    virtual void playSoundCrumble() = 0;
    virtual void playSoundVaporize() = 0;

    // The one-shots of the match animations.
    virtual void playSoundGlassBreaking() = 0;
    virtual void playSoundExplosion() = 0;
    virtual void playSoundBurnAway() = 0;
    virtual void playSoundSplode() = 0;
    virtual void playSoundSparkler() = 0;
    virtual void playSoundAurora() = 0;
    virtual void playSoundTornado() = 0;
    virtual void playSoundAbducted() = 0;
    virtual void playSoundFadeAway() = 0;
    virtual void playSoundFlyUp() = 0;
    virtual void playSoundPowerDown() = 0;
};

} // namespace vellomar
