#pragma once

namespace vellomar {

/// What a card asks of its scene's card sounds (CardSounds): the sound of a flip as it starts
/// and the sound of a match animation. A card that has none is silent.
class CardSoundCues {
public:
    virtual ~CardSoundCues() = default;
    /// Starts the sound sequence of flip style `flipStyle` (0 to 8; the card has already drawn
    /// the style of "Random"). A style without a sound plays nothing.
    virtual void playFlipSound(int flipStyle) = 0;
    /// The sound of match animation `matchAnimation` (0 to 12).
    virtual void playMatchSound(int matchAnimation) = 0;

protected:
    CardSoundCues() = default;
    CardSoundCues(const CardSoundCues&) = default;
    CardSoundCues& operator=(const CardSoundCues&) = default;
};

} // namespace vellomar
