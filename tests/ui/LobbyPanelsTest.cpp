/*
 * Drives the statistics and shop screens in a real window by the names of their controls, saving
 * screenshots on the way. The fixture makes an application with a user and settings in its session
 * and registers a small statistics scene of its own. A test first puts its theme, and any
 * statistics, into the session, then shows a scene, and from there clicks and waits. Most waits
 * are for a control that only the next state shows, so a click does not land on a panel that has
 * yet to come.
 */
#include "PersistentData/Clock.h"
#include "PersistentData/Statistics.h"
#include "app/Application.h"
#include "app/Window.h"
#include "lobby/GraphScreen.h"
#include "lobby/StatsScreen.h"
#include "presentation/theme/ThemeHandler.h"
#include "session/Session.h"
#include "support/AppWindowTest.h"

#include <gtest/gtest.h>

namespace vellomar::testing {
namespace {

/// The lobby's panels in the real window.
struct LobbyPanelsTest : AppWindowTest {
    void SetUp() override
    {
        app = machine.makeApplication();
        app->engine().registerScene(QStringLiteral("StartScreenPortrait"), [](Scene&) {});
        UserData user;
        user.id = 3;
        user.login_name = "A player whose name runs to forty chars";
        user.friend_code = "FRIEND1";
        user.usershop.chip_count = 480;
        app->session().user = user;
        app->session().settingsUser = UserSettings {};
        // The scene builder runs later, when the scene is loaded, so it holds the plain
        // application pointer; the application must outlive any scene built from it.
        Application* a = app.get();
        app->engine().registerScene(QStringLiteral("Stats"), [a](Scene& scene) {
            scene.add<ThemeHandler>(a->session(), a->theme());
            // The graph is added before the statistics screen, which takes a reference to it.
            auto& graph = scene.add<GraphScreen>(a->session());
            auto& stats = scene.add<StatsScreen>(a->session(), a->files().userData, graph, localNow);
            scene.setView(QStringLiteral("qrc:/ui/qml/LobbyStats.qml"), stats);
        });
    }
    // Needs the settings that SetUp puts in the session, and is called before show() so that the
    // scene is built with the theme already chosen.
    void theme(int number) { app->session().settingsUser->theme = number; }
};

// Makes 24 games whose figures follow from their index, so that the expected totals can be worked
// out by hand.
UserStats aMonthOfGames()
{
    const DateTime now = localNow();
    constexpr std::int64_t kHour = 36'000'000'000;
    UserStats stats = newUserStats({now.ticks - 24 * 60 * kHour, now.kind});
    for (int i = 0; i < 24; ++i) {
        GameStats& g = stats.games.emplace_back();
        // Games lie 29 hours apart: the newest is 3 hours old and the last, at i = 23, is 23 * 29
        // + 3 = 670 hours old. That is just under 28 days, so all of them fall within even the
        // shortest month.
        g.dateTime = {now.ticks - (i * 29 + 3) * kHour, now.kind};
        g.cardCount = i % 3 == 0 ? 20 : 12;
        g.turns = 10 + i % 5;
        g.matchesMade = 3 + (i * 7) % 6;
        // At most 3, which is also the least that matchesMade can be, so captioned matches never
        // outnumber the matches made.
        g.matchesMadeWithCaptions = i % 2 == 0 ? 3 : 0;
        g.captionsCorrect = i % 4 == 0 ? 2 : 1;
        g.didWin = i % 3 != 1;
        g.score = 40 + i;
    }
    return stats;
}

TEST_F(LobbyPanelsTest, TheStatisticsShowTheFiguresAndTheGraphOfAPeriod)
{
    // Made before the window, so that warnings raised while the scene loads count as well.
    WarningGuard guard;
    app->session().userStats = aMonthOfGames();
    theme(0);
    WindowDriver driver = show("Stats");
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Period"))) << driver.names().join(QStringLiteral(", ")).toStdString();
    driver.settle(2500);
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
    auto* stats = app->engine().activeScene()->find<StatsScreen>();
    EXPECT_EQ(stats->cardCountLabel()->text(), "20");
    // Both choices apply together. Games of 20 cards are those with i = 0, 3, 6 up to 21, which
    // makes 8; the month alone would give 24.
    EXPECT_EQ(stats->gamesPlayed()->text(), "8");
    driver.save(QStringLiteral("lobby-stats-month-20.png"));
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST_F(LobbyPanelsTest, TheStatisticsOfNoGamesSaySo)
{
    WarningGuard guard;
    app->session().userStats = newUserStats(localNow());
    theme(3);
    WindowDriver driver = show("Stats");
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Period")));
    driver.settle(1500);
    driver.save(QStringLiteral("lobby-stats-empty.png"));
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST_F(LobbyPanelsTest, TheShopShowsItsListsPreviewsAndPurchase)
{
    WarningGuard guard;
    theme(0);
    WindowDriver driver = show("ShopScene");
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Buy Free Chips")))
        << driver.names().join(QStringLiteral(", ")).toStdString();
    driver.settle(800);
    driver.save(QStringLiteral("lobby-shop-addons.png"));

    // The third name is an item of the list being opened, so waiting for its Buy button shows that
    // the list has changed before the picture is taken. Themes must stay last, because the steps
    // after the loop press buttons of that list.
    for (const auto& [list, shot, item] : {std::tuple {"Match Animations", "lobby-shop-matches.png", "Buy Tornado"},
             std::tuple {"Flip Animations", "lobby-shop-flips.png", "Buy Crumble"},
             std::tuple {"Themes", "lobby-shop-themes.png", "Buy Sci-Fi Theme"}}) {
        ASSERT_TRUE(driver.click(QStringLiteral("Choose a list")));
        ASSERT_TRUE(driver.waitFor(QString::fromLatin1(list)));
        driver.settle(300);
        ASSERT_TRUE(driver.click(QString::fromLatin1(list)));
        ASSERT_TRUE(driver.waitFor(QString::fromLatin1(item)));
        driver.settle(500);
        driver.save(QString::fromLatin1(shot));
    }
    ASSERT_TRUE(driver.click(QStringLiteral("Preview Cartoon Theme")));
    driver.settle(1200);
    driver.save(QStringLiteral("lobby-shop-theme-preview.png"));
    // Gives the theme preview time to pass before the shop's own button is pressed.
    driver.settle(4500);
    ASSERT_TRUE(driver.click(QStringLiteral("Buy Sci-Fi Theme")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Cancel")));
    driver.settle(400);
    driver.save(QStringLiteral("lobby-shop-confirm.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Cancel")));
    driver.settle(300);

    // A flip style turns the preview card in the window while the shop steps aside; the card
    // turns back and the shop returns, and the window showing the card then closes cleanly.
    ASSERT_TRUE(driver.click(QStringLiteral("Choose a list")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Flip Animations")));
    driver.settle(300);
    ASSERT_TRUE(driver.click(QStringLiteral("Flip Animations")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Preview Crumble")));
    driver.settle(300);
    ASSERT_TRUE(driver.click(QStringLiteral("Preview Crumble")));
    // The shop has to be seen leaving first; otherwise the later wait for the same button could
    // succeed at once, before the flip has begun.
    ASSERT_TRUE(driver.waitUntil([&] { return driver.find(QStringLiteral("Buy Crumble")) == nullptr; }));
    driver.settle(300);
    driver.save(QStringLiteral("lobby-shop-flip-preview.png"));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Buy Crumble"), 15000)) << "the shop comes back after the flip";
    // SetUp puts no game in the session, so the one found here came with the preview. The ASSERT
    // guards the dereference that follows.
    ASSERT_TRUE(app->session().game);
    EXPECT_EQ(app->session().game->game_speed, 4);
    driver.settle(500);
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace vellomar::testing
