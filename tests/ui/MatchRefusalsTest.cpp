// Requests of the match screen that the real server refuses, made by a player's presses: the
// screen that asked tells the player so and stays usable, and nothing is sent again on its own.

#include "app/Application.h"
#include "app/ScreenItems.h"
#include "app/Window.h"
#include "match/PlayerList/Messages.h"
#include "match/VazaRezuScript.h"
#include "server/ServerFixture.h"
#include "support/AppWindowTest.h"
#include "support/InProcessServer.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace vellomar::testing {
namespace {

/// Ben's waiting room on the real server, seen on Ann's device: Ann and Carl have joined.
struct MatchRefusalsTest : AppWindowTest {
    std::unique_ptr<server::test::TestServer> server = std::make_unique<server::test::TestServer>();
    UserData ben = server->createUser("Ben");
    UserData ann = server->createUser("Ann");
    UserData carl = server->createUser("Carl");
    Game game;
    PlayerData annSeat;
    PlayerData benSeat;
    InProcessServer* network = nullptr;

    void SetUp() override
    {
        Game settings;
        settings.name = "Friday night";
        settings.card_count = 6;
        settings.player_count = 3;
        settings.include_creator = true;
        game = server->createGame(ben, settings);
        benSeat = server->join(game.id, ben);
        annSeat = server->join(game.id, ann);
        server->join(game.id, carl);
        app = machine.makeApplication([this](Scheduler& scheduler) -> std::unique_ptr<HttpClient> {
            auto made = std::make_unique<InProcessServer>(scheduler, *server);
            network = made.get();
            return made;
        });
        Session& session = app->session();
        session.user = ann;
        session.settingsUser = UserSettings {.login_name = ann.login_name};
        session.game = game;
        session.pd = annSeat;
        session.isCreator = false;
    }
    void TearDown() override
    {
        AppWindowTest::TearDown();
        server.reset();
    }
    VazaRezuScript* screen() { return app->engine().activeScene()->find<VazaRezuScript>(); }
    /// Whether a text on screen reads `text`.
    [[nodiscard]] bool shows(const QString& text) const
    {
        bool found = false;
        screenItems::walk(window->quickWindow()->contentItem(), [&](QQuickItem* item) {
            if (!found && screenItems::shown(item) && item->inherits("QQuickText")
                && item->property("text").toString() == text)
                found = true;
            return !found;
        });
        return found;
    }
    /// Presses the OK of the newest notice: the roster behind the chat has an OK of its own,
    /// which the notice covers.
    bool pressNoticeOk(WindowDriver& driver) const
    {
        QQuickItem* last = nullptr;
        screenItems::walk(window->quickWindow()->contentItem(), [&](QQuickItem* item) {
            if (screenItems::shown(item) && screenItems::accessibleName(item) == QStringLiteral("OK"))
                last = item;
            return true;
        });
        if (!last)
            return false;
        driver.clickAt(last->mapToScene(QPointF(last->width() / 2, last->height() / 2)));
        driver.settle(50);
        return true;
    }
    /// Holds every request but those whose path holds `part`, so that the polls bring no news
    /// that would take the screen elsewhere first.
    void answerOnly(std::string part)
    {
        network->holdIf = [part](const std::string& request) { return request.find(part) == std::string::npos; };
    }
};

// The refusal is logged: no warning guard here.
TEST_F(MatchRefusalsTest, AChatLineThatTheServerRefusesIsSaidOnTheChatWhichKeepsTheLine)
{
    openWindow();
    app->engine().loadSceneNow(QStringLiteral("VazaRezuPortrait"));
    WindowDriver driver(window->quickWindow());
    ASSERT_TRUE(driver.waitUntil([&] { return screen() && screen()->playerListPanel()->isVisible(); }, 10000));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Ben"), 10000)) << names(driver);
    driver.settle(300);
    ASSERT_TRUE(driver.click(QStringLiteral("Ben"))) << names(driver);
    Messages& chat = *screen()->chat();
    ASSERT_TRUE(driver.waitUntil([&] { return chat.panel()->isVisible(); }));
    driver.settle(300);
    ASSERT_TRUE(driver.type(QStringLiteral("Message"), QStringLiteral("See you at eight")));

    // Ben removes Ann while she writes; her device has not heard of it yet.
    answerOnly("/chat/");
    ASSERT_EQ(server
                  ->post("/game/" + std::to_string(game.id) + "/remove/" + std::to_string(annSeat.id) + "/",
                      toJson(JoinData {.player_name = ben.login_name, .user_id = ben.id}))
                  .status,
        200);
    ASSERT_TRUE(driver.click(QStringLiteral("Send")));
    const QString notice = QStringLiteral("Your message could not be sent.");
    ASSERT_TRUE(driver.waitUntil([&] { return shows(notice); }, 10000)) << names(driver);
    driver.settle(300);
    driver.save(QStringLiteral("match-chat-refused.png"));
    EXPECT_EQ(network->sentTo("/chat/"), 1) << "the refused line is not sent again";
    EXPECT_EQ(chat.textToSend()->text(), QStringLiteral("See you at eight")) << "the line stays to send again";
    EXPECT_TRUE(chat.log()->lines().empty()) << "the log shows no line that was not sent";
    ASSERT_TRUE(pressNoticeOk(driver));
    ASSERT_TRUE(driver.waitUntil([&] { return !shows(notice); })) << names(driver);
    EXPECT_TRUE(chat.panel()->isVisible());
    EXPECT_TRUE(driver.find(QStringLiteral("Send"))) << "the Send button is back";
    driver.settle(500);
    EXPECT_EQ(network->sentTo("/chat/"), 1);
}

} // namespace
} // namespace vellomar::testing
