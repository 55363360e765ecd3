#pragma once

// What a card asks of the scene's card sounds. The scene's camera carries the player; a card
// without one is silent. Whether sounds are allowed at all is the player's business.

namespace vellomar {

/// The sound sequence that goes with the start of a flip, by flip style.
enum class FlipSound { EnlargeThenTurn, Helicopter, EarlyCelebration, Teleporter, Crumble, Vaporize };

/// The one-shot sound of a match animation.
enum class MatchSound {
    GlassBreaking,
    Explosion,
    BurnAway,
    Splode,
    Sparkler,
    Aurora,
    Tornado,
    Abducted,
    FadeAway,
    FlyUp,
    PowerDown
};

class CardSoundCues {
public:
    virtual ~CardSoundCues() = default;
    /// Starts a flip's sequence; its later parts follow by themselves at the game's speed.
    virtual void playFlipSound(FlipSound sequence) = 0;
    virtual void playMatchSound(MatchSound sound) = 0;
};

} // namespace vellomar
