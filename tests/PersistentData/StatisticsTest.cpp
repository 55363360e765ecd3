/*
 * Checks the scoring of a game and the queries over lists of games built by hand. A dated query
 * takes a first and a last tick and a card count, where 0 stands for any number of cards. Times
 * are small tick numbers, so the edges of a range are easy to hit. Rates divide summed counters
 * and leave out games whose counters contradict each other.
 */
#include "PersistentData/Statistics.h"

#include <gtest/gtest.h>

#include <limits>

namespace vellomar {
namespace {

constexpr DateTime at(std::int64_t ticks)
{
    return {ticks, DateTimeKind::Local};
}
constexpr DateTime kEnd = at(1000);

// The date of 500 lies before kEnd, so these games count in the dated queries unless a test
// changes it.
GameStats game(int cardCount, int players, int pictures, bool won)
{
    GameStats g;
    g.cardCount = cardCount;
    g.playerCount = players;
    g.pictureCount = pictures;
    g.didWin = won;
    g.dateTime = at(500);
    return g;
}

TEST(Statistics, WorkedScores)
{
    struct Case {
        GameStats game;
        int expected;
    };
    // The win bonus is cards times players / 10 in whole numbers: 12 * 2 / 10 = 2 and 56 * 5 / 10
    // = 28. The fraction of the sum is cut off: 125.26 + 54.52 + 28 = 207.78 gives 207.
    const Case cases[] = {
        {game(12, 2, 6, true), 30}, // 19.725... + 8.585... + 2
        {game(12, 2, 6, false), 28}, {game(6, 1, 0, true), 8}, // the win bonus 6 * 1 / 10 is 0
        {game(56, 5, 28, true), 207}, // 125.26... + 54.52... + 28
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gameScore(c.game), c.expected) << c.game.cardCount << " " << c.game.didWin;
        const UserStats stats {at(0), {c.game}};
        EXPECT_EQ(score(stats, kEarliest, kEnd, 0), c.expected);
    }
    const UserStats both {at(0), {game(12, 2, 6, true), game(12, 2, 6, false)}};
    EXPECT_EQ(score(both, kEarliest, kEnd, 0), 58); // summed as whole numbers
}

TEST(Statistics, DamagedCountsGiveAScoreStill)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    // A negative card count must not pull the score below zero.
    EXPECT_EQ(gameScore(game(-12, 2, 0, false)), 0);
    EXPECT_EQ(gameScore(game(-12, 1, 6, false)), 8); // the pictures still count
    EXPECT_EQ(gameScore(game(kMax, kMax, kMax, true)), kMax);
    const UserStats huge {at(0), {game(kMax, 1, 0, false), game(kMax, 1, 0, false)}};
    // The sum stops at the largest int too; adding past it would be undefined behaviour.
    EXPECT_EQ(score(huge, kEarliest, kEnd, 0), kMax);
}

TEST(Statistics, AddGameRecordsTheGameAndItsCounters)
{
    Game g;
    g.name = "picnic";
    g.card_count = 20;
    g.player_count = 3;
    g.team_count = 2;
    g.pics_required = true;
    g.password_needed = true;
    UserStats stats = newUserStats(at(7));
    EXPECT_EQ(stats.lastReset, at(7));
    // The counters are passed by position. Their numbers all differ, so two swapped arguments
    // would show below.
    addGame(stats, g, 1, 9, 44, true, 4, true, 6, 3, at(99));
    ASSERT_EQ(stats.games.size(), 1u);
    const GameStats& s = stats.games[0];
    EXPECT_EQ(s.name, "picnic");
    EXPECT_EQ(s.cardCount, 20);
    EXPECT_EQ(s.playerCount, 3);
    EXPECT_EQ(s.teamCount, 2);
    // These two flags come from pics_required and password_needed of the game.
    EXPECT_TRUE(s.images);
    EXPECT_TRUE(s.isPrivate);
    EXPECT_EQ(s.dateTime, at(99));
    EXPECT_EQ(s.captionsCorrect, 1);
    EXPECT_EQ(s.turns, 9);
    EXPECT_EQ(s.score, 44);
    EXPECT_TRUE(s.didWin);
    EXPECT_EQ(s.matchesMade, 4);
    EXPECT_TRUE(s.withFriends);
    EXPECT_EQ(s.pictureCount, 6);
    EXPECT_EQ(s.matchesMadeWithCaptions, 3);
}

TEST(Statistics, DatedQueriesFilterByRangeAndCardCount)
{
    UserStats stats;
    for (int i = 0; i < 3; ++i) {
        // Makes a won game of 12 cards at tick 100, a lost one of 12 at 200 and a won one of 20 at
        // 300, with 4, 5 and 6 matches in 10 turns each.
        GameStats g = game(i == 2 ? 20 : 12, 2, 0, i != 1);
        g.matchesMade = 4 + i;
        g.turns = 10;
        g.score = 10 * (i + 1);
        g.dateTime = at(std::int64_t(100) * (i + 1));
        stats.games.push_back(g);
    }
    EXPECT_FLOAT_EQ(matchRate(stats, kEarliest, kEnd, 0), 0.5f); // 15 / 30, shown as 50%
    EXPECT_EQ(int(matchRate(stats, kEarliest, kEnd, 0) * 1000) / 10, 50);
    EXPECT_EQ(gamesPlayed(stats, kEarliest, kEnd, 0), 3);
    EXPECT_EQ(gamesPlayed(stats, kEarliest, kEnd, 20), 1);
    EXPECT_EQ(gamesWon(stats, kEarliest, kEnd, 12), 1);
    // Adds the stored scores, 10 + 20 + 30, and does not work them out anew from cards and
    // players.
    EXPECT_EQ(totalScore(stats, kEarliest, kEnd, 0), 60);
    // Both ends count; a tick past the end does not.
    EXPECT_EQ(gamesPlayed(stats, at(100), at(300), 0), 3);
    // Only the game at tick 200 lies within 101 to 299.
    EXPECT_EQ(gamesPlayed(stats, at(101), at(299), 0), 1);
    EXPECT_EQ(gamesPlayed(UserStats {}, kEarliest, kEnd, 0), 0);
}

TEST(Statistics, FaultyGamesAreLeftOutOfTheRates)
{
    GameStats faulty = game(12, 1, 0, false);
    // 5 matches in 4 turns and 3 correct captions out of 2 cannot be, so both rates skip the game.
    faulty.matchesMade = 5;
    faulty.turns = 4;
    faulty.captionsCorrect = 3;
    faulty.matchesMadeWithCaptions = 2;
    EXPECT_EQ(matchRate(UserStats {{}, {faulty}}, kEarliest, kEnd, 0), 0.0f);
    EXPECT_EQ(captionMatchRate(UserStats {{}, {faulty}}, kEarliest, kEnd, 0), 0.0f);
    EXPECT_FALSE(gamesWithCaptions(UserStats {{}, {faulty}}, kEarliest, kEnd, 0));

    GameStats idle = game(12, 1, 0, false); // no turns, no matches: passes, adds nothing
    // With no turns at all the rate is 0, not the result of a division by zero.
    EXPECT_EQ(matchRate(UserStats {{}, {idle}}, kEarliest, kEnd, 0), 0.0f);

    GameStats good = game(12, 1, 0, false);
    good.matchesMade = 3;
    good.turns = 6;
    good.captionsCorrect = 1;
    good.matchesMadeWithCaptions = 4;
    const UserStats mixed {{}, {faulty, good}};
    // Only the good game counts: 3 / 6 = 0.5, where both together would give 8 / 10. The captions
    // give 1 / 4 instead of 4 / 6.
    EXPECT_FLOAT_EQ(matchRate(mixed, kEarliest, kEnd, 0), 0.5f);
    EXPECT_FLOAT_EQ(captionMatchRate(mixed, kEarliest, kEnd, 0), 0.25f);
    EXPECT_TRUE(gamesWithCaptions(mixed, kEarliest, kEnd, 0));
}

TEST(Statistics, UndatedAverages)
{
    UserStats stats;
    // An empty list gives an average of 0, again without dividing by the number of games.
    EXPECT_EQ(averageCardCount(stats), 0);
    EXPECT_EQ(averageScore(stats), 0);
    for (int cards : {6, 12, 13}) {
        GameStats g = game(cards, 1, 0, false);
        g.score = cards;
        g.withFriends = cards == 12;
        stats.games.push_back(g);
    }
    EXPECT_EQ(averageCardCount(stats), 10); // 31 / 3 in whole numbers
    EXPECT_EQ(averageScore(stats), 10);
    EXPECT_EQ(gamesWithFriends(stats), 1);
}

} // namespace
} // namespace vellomar
