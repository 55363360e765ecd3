/*
 * Makes the choices of a computer player: a first card, a second card and a caption. Both card
 * choices start from a random draw over the game's sightings, look for a pair among what was
 * recalled, and otherwise fall back to a random unfound cell. Nothing is stored here, so what is
 * recalled for the first card may be gone for the second. The functions read the game and return a
 * choice; applying it is left to the caller.
 */
#include "server/rules/Computer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vellomar::server::rules {

const ComputerSkill& skillOf(std::int32_t difficulty)
{
    // Out-of-range difficulties are clamped instead of refused: 0 is treated as 1, and 9 as 5,
    // which is index 4.
    const auto index = std::clamp(difficulty, 1, static_cast<std::int32_t>(std::size(kComputerSkills))) - 1;
    return kComputerSkills[index];
}

namespace {

bool samePair(const CardData& a, const CardData& b)
{
    return a.value == b.value && a.suit == b.suit;
}

/// The unfound cells the computer recalls now, each drawn once for this decision.
std::vector<std::int32_t> recalled(const ServerGame& game, std::int32_t difficulty, std::int32_t except, Rng& rng)
{
    const ComputerSkill& skill = skillOf(difficulty);
    std::vector<std::int32_t> cells;
    for (const Sighting& seen : game.sightings) {
        if (seen.cell == except || game.grid[static_cast<std::size_t>(seen.cell)].match_found)
            continue;
        // A sighting from this turn has age 0 and so the full chance. At difficulty 3, a card
        // shown two turns ago is recalled with 0.70 * 0.88 * 0.88, about 0.54.
        const auto age = std::max(0, game.game.current_turn - seen.turn);
        if (rng.unit() < skill.recall * std::pow(skill.fade, age))
            cells.push_back(seen.cell);
    }
    return cells;
}

// Cells in `avoid` are ones the computer already recalls, so turning them would teach it nothing;
// they are used only when no other cell is left. Returns -1 when there is no unfound cell besides
// `except`.
std::int32_t randomCell(const ServerGame& game, const std::vector<std::int32_t>& avoid, std::int32_t except, Rng& rng)
{
    std::vector<std::int32_t> fresh;
    std::vector<std::int32_t> any;
    for (std::int32_t cell = 0; cell < std::ssize(game.grid); ++cell) {
        if (cell == except || game.grid[static_cast<std::size_t>(cell)].match_found)
            continue;
        any.push_back(cell);
        if (std::ranges::find(avoid, cell) == avoid.end())
            fresh.push_back(cell);
    }
    const auto& from = fresh.empty() ? any : fresh;
    if (from.empty())
        return -1;
    return from[static_cast<std::size_t>(rng.between(0, static_cast<std::int32_t>(from.size()) - 1))];
}

} // namespace

std::int32_t chooseFirst(const ServerGame& game, std::int32_t difficulty, Rng& rng)
{
    const auto known = recalled(game, difficulty, -1, rng);
    for (std::size_t i = 0; i < known.size(); ++i)
        for (std::size_t j = i + 1; j < known.size(); ++j)
            if (samePair(game.grid[static_cast<std::size_t>(known[i])], game.grid[static_cast<std::size_t>(known[j])]))
                return known[i];
    // Without a recalled pair, an unfamiliar card is the better start, as its partner may be among
    // the recalled ones.
    return randomCell(game, known, -1, rng);
}

std::int32_t chooseSecond(const ServerGame& game, std::int32_t difficulty, std::int32_t first, Rng& rng)
{
    // Recall is drawn anew, without the open card, so a pair spotted by chooseFirst() can still be
    // missed here.
    const auto known = recalled(game, difficulty, first, rng);
    const CardData& open = game.grid[static_cast<std::size_t>(first)];
    for (const std::int32_t cell : known)
        if (samePair(open, game.grid[static_cast<std::size_t>(cell)]))
            return cell;
    return randomCell(game, known, first, rng);
}

std::string chooseCaption(const ServerGame& game, std::int32_t difficulty, std::int32_t pictureId, Rng& rng)
{
    std::string right;
    for (const PictureInfo& picture : game.pictures)
        if (picture.id == pictureId)
            right = picture.caption;
    std::vector<const std::string*> wrong;
    // Comparing captions instead of ids keeps another picture with the same caption out of the
    // wrong answers.
    for (const PictureInfo& picture : game.pictures)
        if (picture.caption != right)
            wrong.push_back(&picture.caption);
    // With no wrong caption to offer, the right one is returned whatever the difficulty.
    if (wrong.empty() || rng.unit() < skillOf(difficulty).captionRight)
        return right;
    return *wrong[static_cast<std::size_t>(rng.between(0, static_cast<std::int32_t>(wrong.size()) - 1))];
}

} // namespace vellomar::server::rules
