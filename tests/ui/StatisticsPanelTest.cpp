// The statistics in the real window, opened from the main screen's menu: the figures and the
// graph of a period and a card count, and the way back to every game.

#include "PersistentData/Clock.h"
#include "PersistentData/Statistics.h"
#include "app/Application.h"
#include "app/Window.h"
#include "lobby/GraphScreen.h"
#include "lobby/LobbyPanels.h"
#include "lobby/MainScreen.h"
#include "lobby/StatsScreen.h"
#include "support/AppWindowTest.h"

#include <gtest/gtest.h>

namespace vellomar::testing {
namespace {

// Builds a fixed history of 24 games counted back from the present, so the period filter gives the
// same totals on whatever day the test runs. The account starts 60 days back, before the oldest
// game.
UserStats aMonthOfGames()
{
    const DateTime now = localNow();
    constexpr std::int64_t kHour = 36'000'000'000;
    UserStats stats = newUserStats({now.ticks - 24 * 60 * kHour, now.kind});
    for (int i = 0; i < 24; ++i) {
        GameStats& g = stats.games.emplace_back();
        // Games run from newest to oldest, 29 hours apart: the first is 3 hours old and the last
        // 23 * 29 + 3 = 670 hours, just under 28 days. All 24 therefore fit within even the
        // shortest month; a wider step or more games could push some out and change the expected
        // counts.
        g.dateTime = {now.ticks - (i * 29 + 3) * kHour, now.kind};
        // Every third game has 20 cards (i = 0, 3, ... 21), which makes 8 of them and leaves 16
        // with 12 cards.
        g.cardCount = i % 3 == 0 ? 20 : 12;
        g.turns = 10 + i % 5;
        // The result stays between 3 and 8, so it is never below the captioned matches set next,
        // nor above the 10 to 14 turns.
        g.matchesMade = 3 + (i * 7) % 6;
        g.matchesMadeWithCaptions = i % 2 == 0 ? 3 : 0;
        g.captionsCorrect = i % 4 == 0 ? 2 : 1;
        g.didWin = i % 3 != 1;
        g.score = 40 + i;
    }
    return stats;
}

struct StatisticsPanelTest : AppWindowTest {
    /// The main screen of a player with these statistics, in this theme, at its menu's
    /// Statistics.
    WindowDriver open(UserStats stats, int theme)
    {
        // Canned replies stand in for the server, so the main screen loads without a real network.
        app = machine.makeApplication([](Scheduler& scheduler) -> std::unique_ptr<HttpClient> {
            return std::make_unique<CannedNetwork>(scheduler, CannedNetwork::mainScreen());
        });
        // Who has played three games is asked for a review once; this player has answered.
        app->session().user
            = UserData {.id = 3, .login_name = "A player whose name runs to forty chars", .has_reviewed = true};
        app->session().settingsUser = UserSettings {.theme = theme};
        app->session().userStats = std::move(stats);
        WindowDriver driver = show("Loading");
        // The checks here are EXPECT because gtest's ASSERT macros return without a value and
        // cannot be used in a function that returns a driver. A failed step is reported and the
        // next one still runs.
        EXPECT_TRUE(driver.waitFor(QStringLiteral("Menu"), 8000)) << names(driver);
        driver.settle(400);
        EXPECT_TRUE(driver.pick(QStringLiteral("Menu"), QStringLiteral("Statistics"))) << names(driver);
        EXPECT_TRUE(driver.waitFor(QStringLiteral("Period"))) << names(driver);
        return driver;
    }
    // Looks the panel up in the active scene on each call and dereferences it unchecked, so call
    // it only after open() has reached the statistics.
    StatsScreen& stats()
    {
        auto* main = app->engine().activeScene()->find<MainScreen>();
        return *qobject_cast<StatsScreen*>(qobject_cast<LobbyPanels*>(main->panels)->stats);
    }
};

TEST_F(StatisticsPanelTest, TheFiguresAndTheGraphOfAPeriodAndTheWayBackToEveryGame)
{
    // Created before the window opens, so that warnings raised while loading count in the final
    // check too.
    WarningGuard guard;
    WindowDriver driver = open(aMonthOfGames(), 0);
    driver.settle(2500);
    EXPECT_EQ(stats().gamesPlayed()->text(), "24");
    driver.save(QStringLiteral("lobby-stats-forever.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Period")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("A Month Ago")));
    driver.settle(400);
    driver.save(QStringLiteral("lobby-stats-periods.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("A Month Ago")));
    driver.settle(2500);
    driver.save(QStringLiteral("lobby-stats-month.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Card count")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("20")));
    driver.settle(400);
    driver.save(QStringLiteral("lobby-stats-card-counts.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("20")));
    driver.settle(2500);
    EXPECT_EQ(stats().cardCountLabel()->text(), "20");
    // The month keeps all 24 games, so the drop to 8 comes from the card count alone.
    EXPECT_EQ(stats().gamesPlayed()->text(), "8");
    driver.save(QStringLiteral("lobby-stats-month-20.png"));

    // Reset shows every game of every card count again, as the panel first opened.
    ASSERT_TRUE(driver.click(QStringLiteral("Show every game")));
    driver.settle(1500);
    // Both labels must return to their unfiltered prompts, and the total from 8 to 24, which shows
    // that one click clears both filters.
    EXPECT_EQ(stats().periodLabel()->text(), "Since When");
    EXPECT_EQ(stats().cardCountLabel()->text(), "By Card Count");
    EXPECT_EQ(stats().gamesPlayed()->text(), "24");

    ASSERT_TRUE(driver.click(QStringLiteral("Back")));
    EXPECT_TRUE(driver.waitFor(QStringLiteral("Settings"))) << "back in the menu";
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST_F(StatisticsPanelTest, TheStatisticsOfNoGamesSaySo)
{
    WarningGuard guard;
    // A new record without games checks that the panel opens and shows zero without warnings when
    // there is nothing to total or plot.
    WindowDriver driver = open(newUserStats(localNow()), 3);
    driver.settle(1500);
    EXPECT_EQ(stats().gamesPlayed()->text(), "0");
    driver.save(QStringLiteral("lobby-stats-empty.png"));
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace vellomar::testing
