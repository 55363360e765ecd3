// The fixed seeds that CI plays, and the simulator's own ability to fail.

#include "Simulation.h"

#include <gtest/gtest.h>

namespace vellomar::sim {
namespace {

class Seed : public ::testing::TestWithParam<std::uint64_t> { };

TEST_P(Seed, EveryRemainingDeviceEndsTheMatchAsTheServerDid)
{
    const Outcome outcome = simulate(Scenario::fromSeed(GetParam(), {}));
    EXPECT_TRUE(outcome.passed()) << outcome.report();
}
INSTANTIATE_TEST_SUITE_P(Fixed, Seed,
    ::testing::Values<std::uint64_t>(
        1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24));

// Seeds that once found a fault, as the scenarios stood then, before the people had their
// careless habits (`sim_tests --seed N --careful` replays one): a phone turned at the game over
// that recorded the match twice (12162, 20060); a turning card found by the server meanwhile that
// left the device unable to tap or read the turn for ever (12176, 20232, 40152); a pause during
// the first card of the device's own turn (12005, 42192, 60202); the waiting room's roster over
// the table of a turned phone (50168); a start confirmed again once under way, which kept the
// table covered (62150, 75503); a tap while a refused flip was read again, which the device took
// for its second card and the server for its first (80430, 85828); a flip that a server fault
// lost while the card showed here, which left its mover waiting for ever, with a pair gone from
// this table only (80974, 85984), a turn timer stopped for good (96440) or the caption panel open
// on a guess that the server could not take (85281, 86293); a refusal of a seat taken out of the
// waiting room that sent its player out again after they had come back in (80511); a game over
// shown, and not recorded, after its player had left (95185); a watcher left alone with a dead
// phone's turns, whose idle quit did not end the run (90468, 96576); a phone started again after
// the main screen quit when the server gave no version, which met the same fault at every start
// (271, 6040) or, as the creator, never began its new game again (5390); a removal from the
// waiting room that reached the server after the start, which left the player at a table whose
// turns all passed them over (1872); a start button that the ready poll gave back while the start
// was on its way, whose second press left a refusal open over the started table and, once closed,
// the waiting room's roster (6697, 1032, 1196); a phone turned in its own turn after its first
// card had reached the server, which then refused every tap as a first card (8542); a device
// sent out and back in that followed the first player of the roster rather than the server's
// mover (8).
// Seeds of careless people that once found a fault: a check of the stored user that answered
// while its person went back to the unfinished game from the main screen, which put the last
// game's template (no id) in place of the game and left the device waiting for game 0 to start
// (803, 3214, 4329, 3362); two players who typed the same line, which the table's check of
// the chat took for one line shown twice (9666).
INSTANTIATE_TEST_SUITE_P(FoundCareless, Seed, ::testing::Values<std::uint64_t>(803, 3214, 4329, 3362, 9666));

class FoundSeed : public ::testing::TestWithParam<std::uint64_t> { };

TEST_P(FoundSeed, EveryRemainingDeviceEndsTheMatchAsTheServerDid)
{
    const Outcome outcome = simulate(Scenario::fromSeed(GetParam(), {.careless = false}));
    EXPECT_TRUE(outcome.passed()) << outcome.report();
}
INSTANTIATE_TEST_SUITE_P(Found, FoundSeed,
    ::testing::Values<std::uint64_t>(12162, 20060, 12176, 20232, 40152, 12005, 42192, 60202, 50168, 62150, 75503, 80430,
        85828, 80974, 85984, 96440, 85281, 86293, 80511, 95185, 90468, 96576, 271, 6040, 5390, 1872, 6697, 1032, 1196,
        8542, 8));

class CleanSeed : public ::testing::TestWithParam<std::uint64_t> { };

TEST_P(CleanSeed, FourDevicesWithoutFaults)
{
    const Scenario scenario = Scenario::fromSeed(GetParam(), {.faults = false, .devices = 4});
    ASSERT_FALSE(scenario.faulty());
    const Outcome outcome = simulate(scenario);
    EXPECT_TRUE(outcome.passed()) << outcome.report();
}
INSTANTIATE_TEST_SUITE_P(Fixed, CleanSeed, ::testing::Range<std::uint64_t>(100, 104));

TEST(Simulator, TenPlayersInFiveTeamsPlayToTheEndWithComputersInTheFreeSeats)
{
    Scenario scenario = Scenario::fromSeed(31, {.faults = false, .devices = 3, .careless = false});
    Game& game = scenario.game;
    game.card_count = 20;
    game.player_count = 10;
    game.team_count = 5;
    game.team = true;
    scenario.computerSeats = game.player_count - scenario.humanSeats();
    const Outcome outcome = simulate(scenario);
    EXPECT_TRUE(outcome.passed()) << outcome.report();
    std::size_t computers = 0;
    for (auto at = outcome.server.find(" computer"); at != std::string::npos;
         at = outcome.server.find(" computer", at + 1))
        ++computers;
    EXPECT_EQ(computers, 7U) << outcome.server;
    EXPECT_NE(outcome.scenario.describe().find("5 teams"), std::string::npos);
}

TEST(Simulator, ReportsAMatchThatCannotMove)
{
    // No request ever reaches the server: nothing can happen, and the simulator must say so
    // rather than pass or run for ever.
    Scenario scenario = Scenario::fromSeed(7, {.faults = false, .devices = 2});
    scenario.faults.loseRequest = 1.0;
    const Outcome outcome = simulate(scenario);
    ASSERT_FALSE(outcome.passed());
    EXPECT_NE(outcome.report().find("nothing moved"), std::string::npos) << outcome.report();
    EXPECT_NE(outcome.report().find("--seed 7"), std::string::npos) << "a failure names its seed";
}

TEST(Simulator, ASeedReplaysTheSameMatch)
{
    const Outcome first = simulate(Scenario::fromSeed(11, {}));
    const Outcome again = simulate(Scenario::fromSeed(11, {}));
    EXPECT_EQ(first.virtualSeconds, again.virtualSeconds);
    EXPECT_EQ(first.network.sent, again.network.sent);
    EXPECT_EQ(first.devices, again.devices);
}

} // namespace
} // namespace vellomar::sim
