#include "app/Application.h"
#include "app/Window.h"
#include "engine/Pending.h"
#include "lobby/Invitations.h"
#include "lobby/MainScreen.h"
#include "lobby/MainSettings.h"
#include "lobby/NewGameEntry.h"
#include "lobby/ReviewPrompt.h"
#include "support/AppWindowTest.h"

#include <gtest/gtest.h>

namespace vellomar::testing {
namespace {

/// The main screen in the real window, with a user of a long name who has no e-mail account.
struct MainScreenWindowTest : AppWindowTest {
    void SetUp() override
    {
        app = machine.makeApplication([](Scheduler& scheduler) -> std::unique_ptr<HttpClient> {
            return std::make_unique<CannedNetwork>(scheduler, CannedNetwork::mainScreen());
        });
        UserData user;
        user.id = 12;
        user.login_name = "A player whose name runs to forty chars";
        user.friend_code = "KX4-2PQ";
        app->session().user = user;
        app->session().settingsUser = UserSettings {.login_name = user.login_name, .soundEffects = true};
        app->session().userStats = UserStats {};
    }
    MainScreen& main() { return *app->engine().activeScene()->find<MainScreen>(); }
    WindowDriver show() { return AppWindowTest::show("Loading"); }
};

TEST_F(MainScreenWindowTest, TheMainScreenAndItsDialogs)
{
    WarningGuard guard;
    WindowDriver driver = show();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Create Game"), 8000)) << names(driver);
    for (const char* name : {"Join Game", "Friends", "Menu", "Create an Account"})
        EXPECT_TRUE(driver.find(QString::fromLatin1(name))) << name;
    driver.settle(900);
    driver.save(QStringLiteral("main-screen.png"));

    ASSERT_TRUE(driver.click(QStringLiteral("Menu")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Settings")));
    driver.settle(400);
    driver.save(QStringLiteral("main-menu.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Settings")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Save")));
    driver.settle(400);
    driver.save(QStringLiteral("main-settings.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Theme Wood")));
    driver.settle(400);
    driver.save(QStringLiteral("main-settings-wood.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Leave the settings")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Save Settings?"))) << names(driver);
    driver.settle(400);
    driver.save(QStringLiteral("main-confirm.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("No")));
    EXPECT_EQ(app->theme().current().name, QStringLiteral("stone"));

    ASSERT_TRUE(driver.waitFor(QStringLiteral("Join Game")));
    driver.settle(500);
    ASSERT_TRUE(driver.click(QStringLiteral("Join Game")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Games Near Me")));
    driver.settle(400);
    driver.save(QStringLiteral("main-join.png"));
    driver.key(Qt::Key_Escape);
    ASSERT_TRUE(driver.waitUntil([&] { return !main().joinGamePanel()->isVisible(); }));

    ASSERT_TRUE(driver.waitFor(QStringLiteral("Create Game")));
    driver.settle(500);
    ASSERT_TRUE(driver.click(QStringLiteral("Create Game")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Game name")));
    ASSERT_TRUE(driver.type(QStringLiteral("Game name"), QStringLiteral("Saturday with the cousins")));
    driver.settle(400);
    driver.save(QStringLiteral("main-create.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Cancel")));
    driver.settle(500);

    ASSERT_TRUE(driver.click(QStringLiteral("Friends")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Close")));
    driver.settle(400);
    driver.save(QStringLiteral("main-friends.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Close")));

    main().getChipsClicked();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("OK")));
    driver.settle(400);
    driver.save(QStringLiteral("main-message.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("OK")));
    main().closeMenuPanel();

    main().invitations()->loadGameInfo(
        R"({"id":31,"name":"Pairs at the lake","creator_name":"Grandma Ruth","player_count":4})", false);
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Later"), 4000)) << names(driver);
    driver.settle(400);
    driver.save(QStringLiteral("main-invitation.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Later")));

    main().review()->reviewCheckPanel()->show();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Rate the Game")));
    driver.settle(400);
    driver.save(QStringLiteral("main-review.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Tell Us")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Send")));
    driver.settle(400);
    driver.save(QStringLiteral("main-review-text.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Cancel")));

    main().connectionWarning()->show();
    driver.settle(500);
    driver.save(QStringLiteral("main-connecting.png"));
    main().connectionWarning()->close();

    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST_F(MainScreenWindowTest, TheMenuOpensTheStatisticsAndBackLeadsToTheMenu)
{
    WarningGuard guard;
    WindowDriver driver = show();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Create Game"), 8000)) << names(driver);
    ASSERT_TRUE(driver.click(QStringLiteral("Menu")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Statistics")));
    driver.settle(300);
    ASSERT_TRUE(driver.click(QStringLiteral("Statistics")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Period"))) << names(driver);
    driver.settle(1500);
    driver.save(QStringLiteral("main-statistics.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Back")));
    EXPECT_TRUE(driver.waitFor(QStringLiteral("Settings")));
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST_F(MainScreenWindowTest, TheMainScreenInEveryTheme)
{
    WindowDriver driver = show();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Create Game"), 8000)) << names(driver);
    for (int theme = 0; theme < 4; ++theme) {
        main().setBackground(theme);
        driver.settle(700);
        driver.save(QStringLiteral("main-screen-theme-%1.png").arg(theme));
    }
}

TEST_F(MainScreenWindowTest, TheFirstRunWelcomesAndTheLocalServerProblemIsShown)
{
    app->session().user.reset();
    WindowDriver driver = show();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Welcome to Vellomar"), 6000)) << names(driver);
    driver.settle(800);
    driver.save(QStringLiteral("main-welcome.png"));

    window.reset();
    app.reset();
    app = machine.makeApplication([](Scheduler& scheduler) -> std::unique_ptr<HttpClient> {
        return std::make_unique<CannedNetwork>(scheduler, CannedNetwork::mainScreen());
    });
    app->setStartupProblem(QStringLiteral("The game's own server would not start: vellomar-server was not found."));
    WindowDriver failed = show();
    ASSERT_TRUE(failed.waitFor(app->startupProblem(), 3000)) << names(failed);
    failed.settle(1500);
    EXPECT_EQ(app->engine().activeScene()->name(), QStringLiteral("Loading")) << "the game stays and says why";
    failed.save(QStringLiteral("first-screen-problem.png"));
}

} // namespace
} // namespace vellomar::testing
