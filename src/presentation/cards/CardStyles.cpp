/*
 * Turns stored style and animation numbers into display names, with a bounds check before each
 * table lookup.
 */
#include "presentation/cards/CardStyles.h"

#include <array>

namespace vellomar {

namespace {
// The position is the enum value, so the order must follow FlipStyle; 0 and 1 share a name.
// Raising the count without adding a name compiles but leaves a null entry at the end.
constexpr std::array<const char*, kFlipStyleCount> kFlipNames {"Default", "Default", "Front Flip", "Back Flip",
    "Early Celebration", "Helicopter", "Teleporter", "Crumble", "Vaporize", "Random"};
constexpr std::array<const char*, kMatchAnimationCount> kMatchNames {"Confetti", "Teleport", "Burn Away", "'Splode",
    "Sparkler", "Tentacles", "Ascend", "Aurora", "Tornado", "Abducted", "Fade Away", "Fly Up", "Shrink", "Random"};
} // namespace

QString flipStyleName(int style)
{
    if (style < 0 || style >= kFlipStyleCount)
        return QStringLiteral("???");
    return QString::fromLatin1(kFlipNames[static_cast<std::size_t>(style)]);
}

QString matchAnimationName(int animation)
{
    if (animation < 0 || animation >= kMatchAnimationCount)
        return QStringLiteral("???");
    return QString::fromLatin1(kMatchNames[static_cast<std::size_t>(animation)]);
}

} // namespace vellomar
