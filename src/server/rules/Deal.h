#pragma once

// Grid shapes, deals and points: the numbers the client's table uses too.

#include "DataStructs/Records.h"
#include "server/rules/Rng.h"

#include <optional>
#include <vector>

namespace vellomar::server::rules {

struct GridShape {
    std::int32_t cards = 0;
    std::int32_t rows = 0;
    std::int32_t cols = 0;
};

/// Rows by columns for every card count the game offers.
inline constexpr GridShape kGridShapes[] = {
    {6, 3, 2},
    {12, 4, 3},
    {20, 5, 4},
    {24, 6, 4},
    {30, 6, 5},
    {42, 7, 6},
    {48, 8, 6},
    {56, 8, 7},
};

/// Limits of a game's settings.
struct GameLimits {
    std::int32_t maxPlayers = 12;
    std::int32_t maxTeams = 5;
    std::int32_t maxCardFlip = 9;
    std::int32_t maxMatchAnimation = 13;
    std::int32_t maxSpeed = 4;
    std::int32_t lowestValue = 2;
    std::int32_t highestValue = 14;
};
inline constexpr GameLimits kLimits;

/// Turn times the game offers, in seconds; 0 is no limit.
inline constexpr std::int32_t kTurnTimes[] = {0, 10, 20, 30};

std::optional<GridShape> gridShape(std::int32_t cardCount);

/// Why a game's settings cannot be played, or nothing when they can.
std::optional<std::string> settingsProblem(const Game& game);

/// The cards of a new deal, shuffled onto the grid: each pair has its own suit and value and
/// one of the pictures, 0 where there are fewer pictures than pairs.
std::vector<CardData> deal(const Game& game, const std::vector<std::int32_t>& pictureIds, Rng& rng);

/// Extra points for the right caption of a pair of this value.
std::int32_t captionBonus(std::int32_t value);

/// Pictures each player brings.
std::int32_t picturesNeeded(const Game& game, bool isCreator);

} // namespace vellomar::server::rules
