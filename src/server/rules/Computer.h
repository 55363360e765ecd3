#pragma once

// How computer players choose. They know only the cards that were shown, and recall each with
// a chance that grows with their difficulty and fades with the turns since it was shown.

#include "server/rules/Rng.h"
#include "server/rules/State.h"

#include <string>

namespace vellomar::server::rules {

struct ComputerSkill {
    double recall; ///< chance to recall a card shown in this very turn
    double fade; ///< the chance is multiplied by this for every turn since
    double captionRight; ///< chance to pick the right caption
};

/// By difficulty 1 to 5. At 5 an attentive person still usually wins.
inline constexpr ComputerSkill kComputerSkills[] = {
    {0.35, 0.70, 0.30},
    {0.55, 0.80, 0.40},
    {0.70, 0.88, 0.50},
    {0.82, 0.93, 0.60},
    {0.92, 0.96, 0.70},
};

const ComputerSkill& skillOf(std::int32_t difficulty);

/// Grid index of the computer's first card.
std::int32_t chooseFirst(const ServerGame& game, std::int32_t difficulty, Rng& rng);
/// Grid index of its second card, given the first.
std::int32_t chooseSecond(const ServerGame& game, std::int32_t difficulty, std::int32_t first, Rng& rng);
/// The caption it guesses for the picture of the open pair.
std::string chooseCaption(const ServerGame& game, std::int32_t difficulty, std::int32_t pictureId, Rng& rng);

} // namespace vellomar::server::rules
