// Computer players: what they know, and how strong they are.

#include "server/rules/Computer.h"

#include "server/rules/Match.h"

#include <gtest/gtest.h>

#include <map>

namespace vellomar::server::test {
namespace {

using rules::Outcome;

/// A game of two seats on a grid without pictures, started at `now`.
struct Duel {
    ServerGame game;
    Presence presence;
    // Game time, moved forward by the test itself; no real clock is read.
    Millis now = 1'000'000;

    // Seats the person as id 10 and the computer as id 20, then starts the game. The poll at the
    // end records the person as present from the first moment.
    Duel(std::int32_t cards, std::int32_t difficulty, Rng& rng)
    {
        game.game.id = 1;
        game.game.name = "Duel";
        game.game.card_count = cards;
        game.game.player_count = 2;
        Seat person;
        person.data.id = 10;
        person.data.name = "Person";
        person.entered = true;
        Seat computer;
        computer.data.id = 20;
        computer.data.ai_player = true;
        computer.data.difficulty = difficulty;
        game.seats = {person, computer};
        EXPECT_EQ(rules::start(game, presence, now, rng), Outcome::Done);
        presence.polled(10, now);
    }

    // The id must be 10 or 20, since the result of findSeat is dereferenced unchecked.
    const Seat& seat(std::int32_t id) { return *rules::findSeat(game, id); }
};

/// An attentive person: remembers every card shown and turns a known pair when there is one.
void personMoves(Duel& duel, std::map<std::int32_t, std::int32_t>& seen, Rng& rng)
{
    auto& grid = duel.game.grid;
    // Packs value and suit into one number, so that twins compare equal: value 3 with suit 2 gives
    // 26. play fills the same map and has to pack in the same way.
    const auto face = [&](std::int32_t cell) {
        return grid[static_cast<std::size_t>(cell)].value * 8
            + static_cast<int>(grid[static_cast<std::size_t>(cell)].suit);
    };
    // Flips go through the real rules with the turn number current at that moment. Anything but
    // Done fails the test, so the person has to make legal moves.
    auto cellFlip = [&](std::int32_t cell, int selection) {
        const CardData& card = grid[static_cast<std::size_t>(cell)];
        rules::FlipRequest request {10, duel.game.game.current_turn, selection, card.col, card.row};
        EXPECT_EQ(rules::flip(duel.game, duel.presence, request, duel.now, nullptr), Outcome::Done);
    };
    // A known pair first.
    for (const auto& [a, fa] : seen)
        for (const auto& [b, fb] : seen)
            if (a < b && fa == fb && !grid[static_cast<std::size_t>(a)].match_found) {
                // Requiring a < b skips a card paired with itself and the mirrored pair. Checking
                // one of the two for match_found is enough, because twins are matched together.
                cellFlip(a, 1);
                cellFlip(b, 2);
                return;
            }
    std::vector<std::int32_t> unknown;
    for (std::int32_t cell = 0; cell < std::ssize(grid); ++cell)
        if (!grid[static_cast<std::size_t>(cell)].match_found && !seen.contains(cell))
            unknown.push_back(cell);
    // The list cannot be empty here: if all the cards left had been seen, the loop above would
    // have found a pair among them.
    const std::int32_t first
        = unknown[static_cast<std::size_t>(rng.between(0, static_cast<std::int32_t>(unknown.size()) - 1))];
    cellFlip(first, 1);
    seen[first] = face(first);
    // The card just turned may be the twin of one seen earlier, in which case the pair is taken in
    // this same turn.
    for (const auto& [cell, f] : seen)
        if (cell != first && f == face(first) && !grid[static_cast<std::size_t>(cell)].match_found) {
            cellFlip(cell, 2);
            return;
        }
    std::int32_t second = -1;
    for (const std::int32_t cell : unknown)
        if (cell != first)
            second = cell;
    // No second card so far means that the first was the last unseen one, so an already seen card
    // is turned instead.
    if (second < 0)
        for (const auto& [cell, f] : seen)
            if (cell != first && !grid[static_cast<std::size_t>(cell)].match_found)
                second = cell;
    cellFlip(second, 2);
    seen[second] = face(second);
}

/// Plays a whole duel; the person's score minus the computer's.
std::int32_t play(std::int32_t difficulty, std::uint64_t seed)
{
    // One generator deals the cards and drives both players, so a seed replays the same duel.
    SeededRng rng(seed);
    Duel duel(30, difficulty, rng);
    std::map<std::int32_t, std::int32_t> seen;
    // The step limit ends a duel that gets stuck, and the check of the phase after the loop then
    // reports it.
    for (int step = 0; step < 5000 && duel.game.phase == Phase::Started; ++step) {
        duel.now += 500;
        duel.presence.polled(10, duel.now);
        rules::readTurnState(duel.game, duel.presence, 10);
        rules::advance(duel.game, duel.presence, duel.now, rng);
        // advance can end the game, and the person must not move in a finished one.
        if (duel.game.phase != Phase::Started)
            break;
        // What the computer turned, the person saw.
        for (const CardFlipData& flip : duel.game.flips) {
            // Turns row and column into a grid index for the five columns of 30 cards: row 2,
            // column 3 is cell 13.
            const std::int32_t cell = flip.row * 5 + flip.col;
            seen[cell] = flip.value * 8 + static_cast<int>(flip.suit);
        }
        if (duel.game.turn.mover == 10)
            personMoves(duel, seen, rng);
    }
    EXPECT_EQ(duel.game.phase, Phase::Over);
    return duel.seat(10).data.score - duel.seat(20).data.score;
}

TEST(Computer, KnowsOnlyCardsThatWereShown)
{
    SeededRng rng(5);
    Duel duel(12, 5, rng);
    // Nothing shown yet: even the strongest computer picks among all the cards.
    std::map<std::int32_t, int> firstPicks;
    // With 12 cards and 400 draws an even choice reaches every cell almost surely, so 12 different
    // picks show that no card is favoured without a sighting.
    for (int i = 0; i < 400; ++i)
        firstPicks[rules::chooseFirst(duel.game, 5, rng)] += 1;
    EXPECT_EQ(firstPicks.size(), 12U);
    // Once a card is shown, its twin is found far more often than by chance.
    const std::int32_t shown = 0;
    std::int32_t twin = -1;
    for (std::int32_t cell = 1; cell < 12; ++cell)
        if (duel.game.grid[static_cast<std::size_t>(cell)].value == duel.game.grid[0].value
            && duel.game.grid[static_cast<std::size_t>(cell)].suit == duel.game.grid[0].suit)
            twin = cell;
    // Records the twin as shown, which is what chooseSecond may now draw on.
    duel.game.sightings.push_back({twin, 0});
    int found = 0;
    // By chance the twin would be one of 11 other cards, about 36 hits in 400, so more than 200
    // can only come from remembering it.
    for (int i = 0; i < 400; ++i)
        found += rules::chooseSecond(duel.game, 5, shown, rng) == twin;
    EXPECT_GT(found, 200);
    int weak = 0;
    for (int i = 0; i < 400; ++i)
        weak += rules::chooseSecond(duel.game, 1, shown, rng) == twin;
    EXPECT_LT(weak, found);
}

// Plays seeds 100 to 129. The person must win at least 18 of the 30 duels but not all of them, and
// a draw does not count as a win. Changes to the computer's choices or to the order of random
// draws can move the result.
TEST(Computer, AnAttentivePersonUsuallyBeatsDifficultyFive)
{
    int wins = 0;
    constexpr int kGames = 30;
    for (int seed = 0; seed < kGames; ++seed)
        wins += play(5, static_cast<std::uint64_t>(seed) + 100) > 0;
    EXPECT_GE(wins, kGames * 6 / 10);
    EXPECT_LT(wins, kGames) << "but not always";
}

} // namespace
} // namespace vellomar::server::test
