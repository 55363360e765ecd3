#include "app/Application.h"
#include "app/Window.h"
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
    }
    void theme(int number) { app->session().settingsUser->theme = number; }
};

TEST_F(LobbyPanelsTest, TheShopShowsItsListsPreviewsAndPurchase)
{
    WarningGuard guard;
    theme(0);
    WindowDriver driver = show("ShopScene");
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Buy Free Chips")))
        << driver.names().join(QStringLiteral(", ")).toStdString();
    driver.settle(800);
    driver.save(QStringLiteral("lobby-shop-addons.png"));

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
    ASSERT_TRUE(driver.waitUntil([&] { return driver.find(QStringLiteral("Buy Crumble")) == nullptr; }));
    driver.settle(300);
    driver.save(QStringLiteral("lobby-shop-flip-preview.png"));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Buy Crumble"), 15000)) << "the shop comes back after the flip";
    ASSERT_TRUE(app->session().game);
    EXPECT_EQ(app->session().game->game_speed, 4);
    driver.settle(500);
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace vellomar::testing
