#pragma once

// The numbered flip styles and match animations that the game records, the customise screen,
// the shop and the match share, with the texts the screens show for them.

#include <QString>

namespace vellomar {

/// `Game.card_flip`: how a face-down card turns up.
enum class FlipStyle {
    Default0 = 0, ///< plays as Default
    Default = 1,
    FrontFlip = 2,
    BackFlip = 3,
    EarlyCelebration = 4,
    Helicopter = 5,
    Teleporter = 6,
    Crumble = 7,
    Vaporize = 8,
    Random = 9, ///< a style from 1 to 7, drawn at each flip
};

/// `Game.match_animation`: how the two cards of a found pair leave the table.
enum class MatchAnimation {
    Confetti = 0,
    Teleport = 1,
    BurnAway = 2,
    Splode = 3,
    Sparkler = 4,
    Tentacles = 5,
    Ascend = 6,
    Aurora = 7,
    Tornado = 8,
    Abducted = 9,
    FadeAway = 10,
    FlyUp = 11,
    Shrink = 12,
    Random = 13, ///< one of 0 to 11 per pair, drawn by the match screen
};

inline constexpr int kFlipStyleCount = 10;
inline constexpr int kMatchAnimationCount = 14;
/// The styles that the random style draws from (0 is the same as 1; Vaporize is never drawn).
inline constexpr int kRandomFlipFirst = 1;
inline constexpr int kRandomFlipLast = 7;
/// The animations that the random animation draws from (Shrink is never drawn).
inline constexpr int kRandomMatchFirst = 0;
inline constexpr int kRandomMatchLast = 11;

/// The name the customise screen shows; "???" for a number without one.
QString flipStyleName(int style);
QString matchAnimationName(int animation);

/// A stored style outside 0 to 9 would never end a flip: it plays as 0.
constexpr int normalisedFlipStyle(int style)
{
    return style >= 0 && style < kFlipStyleCount ? style : 0;
}
/// A stored game speed outside 1 to 4 would divide by zero or never end a flip: it plays as 4.
constexpr int normalisedGameSpeed(int speed)
{
    return speed >= 1 && speed <= 4 ? speed : 4;
}

} // namespace vellomar
