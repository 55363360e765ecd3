/*
 * Opens the statistics scene on a made-up history with a fixed clock, makes choices as a player
 * would and compares the texts and graph points exactly. The games are given by age in days, so
 * each expected rate and slot can be worked out by hand. A choice shows only after a step, which
 * is why each one is followed by a short step before anything is read.
 */
#include "lobby/StatsScreen.h"

#include "PersistentData/Statistics.h"
#include "PersistentData/UserDataLoader.h"
#include "lobby/GraphScreen.h"
#include "lobby/LobbyFixture.h"

namespace vellomar::testing {
namespace {

// In ticks, ten million to the second: 86,400 × 10,000,000.
constexpr std::int64_t kDay = 864'000'000'000;
const DateTime kNow {739'000 * kDay + kDay / 2, DateTimeKind::Local}; // a noon in the 2020s

// The defaults stand for a game of 12 cards without captions. The score is fixed at 10, so a total
// score is ten times the number of games.
GameStats game(DateTime when, int matches, int turns, int cards = 12, int withCaptions = 0, int captions = 0)
{
    GameStats g;
    g.dateTime = when;
    g.matchesMade = matches;
    g.turns = turns;
    g.cardCount = cards;
    g.matchesMadeWithCaptions = withCaptions;
    g.captionsCorrect = captions;
    g.score = 10;
    return g;
}

// Fractions are allowed: 2.5 is 60 hours before kNow.
DateTime daysAgo(double days)
{
    return {kNow.ticks - std::int64_t(days * double(kDay)), DateTimeKind::Local};
}

class StatsScreenTest : public LobbyFixture {
protected:
    DateTime now = kNow;
    StatsScreen* stats = nullptr;
    GraphScreen* graph = nullptr;

    void open(std::vector<GameStats> games)
    {
        UserStats history = newUserStats(daysAgo(400));
        history.games = std::move(games);
        session().userStats = history;
        // The graph is added first because the stats screen takes a reference to it. The clock is
        // passed as a function, so the screen reads `now` when it needs it and not the time of the
        // run.
        openScene("Stats", [this](Scene& scene) {
            auto& g = scene.add<GraphScreen>(session());
            scene.add<StatsScreen>(session(), app->files().userData, g, [this] { return now; });
        });
        stats = &find<StatsScreen>();
        graph = &find<GraphScreen>();
        step(0.2);
    }
    // Refers to the graph's own points, so call it again after a redraw instead of keeping the
    // result.
    const std::vector<StatsChart::Point>& cardPoints()
    {
        return graph->graph()->category(GraphScreen::kCardSeries)->points;
    }
    const std::vector<StatsChart::Point>& captionPoints()
    {
        return graph->graph()->category(GraphScreen::kCaptionSeries)->points;
    }
    static double x(DateTime when) { return StatsChart::axisValue(when); }
};

TEST_F(StatsScreenTest, FiguresTruncateRatesAndFollowTheChosenCardCount)
{
    open({game(daysAgo(3), 2, 3, 12, 3, 1), game(daysAgo(2), 1, 2, 20), game(daysAgo(1), 0, 4, 20)});
    EXPECT_EQ(stats->gamesPlayed()->text(), "3");
    EXPECT_EQ(stats->totalScore()->text(), "30");
    EXPECT_EQ(stats->matchRate()->text(), "33.3%"); // 3 pairs in 9 turns
    // One correct caption out of the three pairs matched with captions.
    EXPECT_EQ(stats->captionMatchRate()->text(), "33.3%");

    stats->chooseCardCount(12); // the list is hidden: ignored
    step(0.1);
    EXPECT_EQ(stats->gamesPlayed()->text(), "3");

    stats->cardCountClick();
    stats->chooseCardCount(12);
    step(0.1);
    EXPECT_FALSE(stats->cardCountList()->isVisible());
    EXPECT_EQ(stats->cardCountLabel()->text(), "12");
    EXPECT_EQ(stats->gamesPlayed()->text(), "1");
    EXPECT_EQ(stats->matchRate()->text(), "66.6%"); // 2/3, not rounded up

    stats->cardCountClick();
    stats->chooseCardCount(20);
    step(0.1);
    // One pair in 2 + 4 = 6 turns is 16.66…, cut to one decimal.
    EXPECT_EQ(stats->matchRate()->text(), "16.6%");
    // Neither game with 20 cards has captions, and 0 of 0 must read as 0%, not as an invalid
    // number.
    EXPECT_EQ(stats->captionMatchRate()->text(), "0%");

    stats->cardCountClick();
    stats->cardsAll();
    stats->dayAgo();
    step(0.1);
    EXPECT_EQ(stats->periodLabel()->text(), "Yesterday");
    // The game left is exactly one day old, so the edge of the period counts as inside; its 0
    // pairs in 4 turns give 0%.
    EXPECT_EQ(stats->gamesPlayed()->text(), "1");
    EXPECT_EQ(stats->matchRate()->text(), "0%");
}

TEST_F(StatsScreenTest, AWeekDrawsDailySlotsFromItsStartAtTheFirstChoice)
{
    open({game(daysAgo(500), 1, 1), game(daysAgo(2.5), 1, 2), game(daysAgo(0.25), 3, 4)});
    stats->weekAgo();
    step(0.1);
    // Seven slots of a day from a week ago; the points stand at the ends of the two slots
    // that hold a game. Nothing is drawn from before the period.
    ASSERT_EQ(cardPoints().size(), 2U);
    // The game of 2.5 days ago lies in the slot from 3 to 2 days ago and is drawn at its end: 1
    // pair in 2 turns is 50. The one from 0.25 days ago ends up at `now` with 3 of 4.
    EXPECT_EQ(cardPoints()[0], (StatsChart::Point {x(daysAgo(2)), 50}));
    EXPECT_EQ(cardPoints()[1], (StatsChart::Point {x(now), 75}));
    EXPECT_EQ(graph->calculatedEndDT, now);
    EXPECT_FALSE(graph->graph()->autoHorizontal());
    const double len = 6 * 86400.0; // from the first slot's end to the last
    // The view leaves 2% of the length free on each side, which makes the size 1.04 times the
    // length.
    EXPECT_DOUBLE_EQ(graph->graph()->horizontalOrigin(), x(now) - len - 0.02 * len);
    EXPECT_DOUBLE_EQ(graph->graph()->horizontalSize(), 1.04 * len);
    step(0.2); // the animation settles the view
    EXPECT_DOUBLE_EQ(graph->graph()->horizontalDivision(), len - 0.04 * len);
    EXPECT_EQ(graph->graph()->verticalSize(), 105);
}

TEST_F(StatsScreenTest, AMonthDrawsFiveWeeksAndCountsABoundaryGameInBoth)
{
    const DateTime boundary = daysAgo(21); // the end of the second weekly slot
    open({game(boundary, 1, 2), game(daysAgo(17), 1, 1), game(daysAgo(0.5), 0, 1, 12, 2, 2)});
    stats->monthAgo();
    step(0.1);
    EXPECT_EQ(stats->periodLabel()->text(), "A Month Ago");
    ASSERT_EQ(cardPoints().size(), 3U);
    EXPECT_EQ(cardPoints()[0], (StatsChart::Point {x(daysAgo(21)), 50}));
    // The boundary game counts here again: 1 of 2 and 1 of 1 make 2 of 3. The value goes through
    // float because the points are compared exactly, and 66.6F is not the same number as 66.6.
    EXPECT_EQ(cardPoints()[1], (StatsChart::Point {x(daysAgo(14)), double(66.6F)}));
    EXPECT_EQ(cardPoints()[2], (StatsChart::Point {x(now), 0}));
    // Slots without captions give no point at all instead of a zero.
    ASSERT_EQ(captionPoints().size(), 1U);
    EXPECT_EQ(captionPoints()[0], (StatsChart::Point {x(now), 100}));
}

TEST_F(StatsScreenTest, AYearDrawsCalendarMonths)
{
    open({game(daysAgo(40), 1, 1)});
    stats->yearAgo();
    step(0.1);
    ASSERT_EQ(cardPoints().size(), 1U + 1U); // one slot, and its twin
    const DateTime slotStart = daysAgo(365);
    DateTime cursor = slotStart;
    // Months differ in length, so the slot is found by walking from the period's start. The loop
    // stops at the month whose end is not before the game.
    while (addMonth(cursor) < daysAgo(40))
        cursor = addMonth(cursor);
    EXPECT_EQ(cardPoints()[0].x, x(addMonth(cursor)));
    // The last calendar month may run past the present, so the end need not equal `now`.
    EXPECT_GE(graph->calculatedEndDT, now);
}

TEST_F(StatsScreenTest, ALoneGameDrawsAFlatLineAndAnEmptyPeriodNone)
{
    open({game(daysAgo(3), 1, 4, 12, 1, 1)});
    ASSERT_EQ(cardPoints().size(), 2U);
    EXPECT_EQ(cardPoints()[1].x - cardPoints()[0].x, GraphScreen::kLoneTwinGap);
    EXPECT_EQ(cardPoints()[0].y, 25);
    EXPECT_EQ(cardPoints()[1].y, 25);
    ASSERT_EQ(captionPoints().size(), 2U);
    EXPECT_TRUE(graph->graph()->autoHorizontal());
    EXPECT_FALSE(graph->graph()->empty());

    // The reset comes first, because the period chosen next begins at the moment it stores; the
    // game of three days ago then falls outside.
    stats->resetPeriod();
    stats->sinceReset();
    step(0.1);
    EXPECT_EQ(stats->periodLabel()->text(), "Since Restart");
    EXPECT_EQ(stats->gamesPlayed()->text(), "0");
    EXPECT_TRUE(graph->graph()->empty());
    EXPECT_EQ(app->files().userData.getStatData().lastReset, now);
}

TEST_F(StatsScreenTest, TheCurvedGraphTakesEveryGameWithTurns)
{
    // The middle game has no turns and so no rate, and is left out. Only the last has captions,
    // and with none correct it still gives a point.
    open({game(daysAgo(3), 1, 2), game(daysAgo(2), 0, 0), game(daysAgo(1), 2, 2, 12, 1, 0)});
    graph->refreshGraphCurved();
    EXPECT_EQ(cardPoints().size(), 2U);
    EXPECT_EQ(captionPoints().size(), 1U);
    EXPECT_TRUE(graph->graph()->isSmooth(GraphScreen::kCardSeries));
    // From 3 days ago to 1 day ago is 172,800 seconds, less one.
    EXPECT_DOUBLE_EQ(graph->graph()->horizontalDivision(), 2 * 86400.0 - 1);
}

} // namespace
} // namespace vellomar::testing
