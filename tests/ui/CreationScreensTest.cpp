#include "PersistentData/PlayerDataLoader.h"
#include "app/Application.h"
#include "app/Window.h"
#include "presentation/art/CardBackArt.h"
#include "support/FakeMachine.h"
#include "support/WindowDriver.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>

namespace vellomar::testing {
namespace {

/// The new-game screens in the real window, with the card backs the main screen loads.
struct CreationScreensTest : ::testing::Test {
    FakeMachine machine;
    std::unique_ptr<Application> app;
    std::unique_ptr<Window> window;

    void SetUp() override
    {
        app = machine.makeApplication();
        for (const char* name : {"StartScreenPortrait", "ImagesPortrait"})
            if (!app->engine().hasScene(QString::fromLatin1(name)))
                app->engine().registerScene(QString::fromLatin1(name), [](Scene&) {});
        for (int id : builtInBackIds()) {
            const QImage back = paintCardBack(id, {140, 200});
            app->session().cardStyles.insertOrAssign(id, back);
            app->session().cardStyleSprites.insertOrAssign(id, back);
        }
        UserData user;
        user.id = 3;
        user.login_name = "A creator whose name runs to forty chars";
        user.email = "creator@example.org";
        user.password = "secret";
        app->session().user = user;
        Game game = PrevGameDataLoader::makeGenericGameData("A game whose name runs to forty letters!");
        game.card_count = 20;
        game.player_count = 4;
        game.team_count = 2;
        game.card_style = -21;
        app->session().game = game;
    }
    void TearDown() override
    {
        window.reset();
        app.reset();
    }
    WindowDriver show(const char* scene)
    {
        app->engine().loadSceneNow(QString::fromLatin1(scene));
        window = std::make_unique<Window>(*app);
        window->quickWindow()->resize(540, 960);
        window->show();
        return WindowDriver(window->quickWindow());
    }
};

TEST_F(CreationScreensTest, TheOptionsScreenShowsEveryOptionAndItsCardBacks)
{
    WarningGuard guard;
    WindowDriver driver = show("CreateGamePortrait");
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Next"))) << driver.names().join(QStringLiteral(", ")).toStdString();
    for (const char* name : {"Cards 6", "Cards 56", "Players 1", "Players 8", "Teams None", "Teams 5", "Pictures",
             "Captions", "Only I add pictures", "I only watch", "Choose the card back", "Customize", "Back"})
        EXPECT_TRUE(driver.find(QString::fromLatin1(name))) << name;
    driver.settle(1500);
    driver.save(QStringLiteral("creation-options.png"));

    ASSERT_TRUE(driver.click(QStringLiteral("Players 6")));
    EXPECT_EQ(app->session().game->player_count, 6);
    ASSERT_TRUE(driver.click(QStringLiteral("Choose the card back")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Choose")));
    driver.settle(400);
    driver.save(QStringLiteral("creation-card-backs.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Card back 50"))); // the newest, first after "none"
    ASSERT_TRUE(driver.click(QStringLiteral("Choose")));
    EXPECT_EQ(app->session().game->card_style, -50);
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace vellomar::testing
