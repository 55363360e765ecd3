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

/// Ben's waiting room on the real server, Ann and Carl joined, seen on one player's device.
struct MatchRefusalsTest : AppWindowTest {
    std::unique_ptr<server::test::TestServer> server = std::make_unique<server::test::TestServer>();
    UserData ben = server->createUser("Ben");
    UserData ann = server->createUser("Ann");
    UserData carl = server->createUser("Carl");
    Game game;
    PlayerData benSeat;
    PlayerData annSeat;
    PlayerData carlSeat;
    InProcessServer* network = nullptr;
    /// Answers in the server's place from the first request on (see InProcessServer::fault).
    std::function<std::optional<HttpReply>(const std::string& target)> faultFromStart;

    /// Seats the three in a game of `players` in `teams` teams and opens the match on the
    /// device of `who` (Ben is the creator; with `creatorPlays` false he only watches).
    void open(int players, int teams, const UserData& who, bool creatorPlays = true)
    {
        Game settings;
        settings.name = "Friday night";
        settings.card_count = 6;
        settings.player_count = players;
        settings.team = teams > 0;
        settings.team_count = teams;
        settings.include_creator = creatorPlays;
        game = server->createGame(ben, settings);
        if (creatorPlays)
            benSeat = server->join(game.id, ben);
        annSeat = server->join(game.id, ann);
        carlSeat = server->join(game.id, carl);
        app = machine.makeApplication([this](Scheduler& scheduler) -> std::unique_ptr<HttpClient> {
            auto made = std::make_unique<InProcessServer>(scheduler, *server);
            network = made.get();
            made->fault = faultFromStart;
            return made;
        });
        Session& session = app->session();
        session.user = who;
        session.settingsUser = UserSettings {.login_name = who.login_name};
        session.game = game;
        session.pd = who.id == ben.id ? benSeat : annSeat;
        session.isCreator = who.id == ben.id;
        openWindow();
        app->engine().loadSceneNow(QStringLiteral("VazaRezuPortrait"));
    }
    /// The game's address on the server, with `rest` after it.
    [[nodiscard]] std::string at(const std::string& rest) const { return "/game/" + std::to_string(game.id) + rest; }
    void TearDown() override
    {
        AppWindowTest::TearDown();
        server.reset();
    }
    VazaRezuScript* screen() { return app->engine().activeScene()->find<VazaRezuScript>(); }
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
    open(3, 0, ann);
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
    // The back key takes the notice's way out, and only the notice's.
    driver.key(Qt::Key_Escape);
    ASSERT_TRUE(driver.waitUntil([&] { return !shows(notice); })) << names(driver);
    EXPECT_TRUE(chat.panel()->isVisible());
    EXPECT_TRUE(driver.find(QStringLiteral("Send"))) << "the Send button is back";
    driver.settle(500);
    EXPECT_EQ(network->sentTo("/chat/"), 1);
}

/// Ann taps the header of team 2 in a game of two teams of two, when Ben and Carl have filled
/// that team meanwhile, and with `start` the game has also begun before her tap reaches the
/// server. The refusal is said in front of the roster, which comes back after OK.
void tapRefusedTeam(MatchRefusalsTest& test, bool start, const QString& notice)
{
    test.open(4, 2, test.ann);
    WindowDriver driver(test.window->quickWindow());
    ASSERT_TRUE(
        driver.waitUntil([&] { return test.screen() && test.screen()->playerListPanel()->isVisible(); }, 10000));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Carl"), 10000)) << AppWindowTest::names(driver);
    driver.settle(300);
    const QString header = QStringLiteral("Team 2, Tap to join");
    ASSERT_TRUE(driver.find(header)) << AppWindowTest::names(driver);
    test.answerOnly("/team/");
    for (const PlayerData& seat : {test.benSeat, test.carlSeat})
        ASSERT_EQ(
            test.server->post(test.at("/player/" + std::to_string(seat.id) + "/team/"), "{\"team\":2}").status, 200);
    if (start) {
        ASSERT_EQ(test.server->get(test.at("/fill/?difficulty=2")).status, 200);
        ASSERT_EQ(test.server->post(test.at("/start/")).status, 200);
    }
    ASSERT_TRUE(driver.click(header));
    ASSERT_TRUE(driver.waitUntil([&] { return test.shows(notice); }, 10000)) << AppWindowTest::names(driver);
    driver.settle(300);
    driver.save(QStringLiteral("match-team-refused-%1.png").arg(start ? 2 : 1));
    EXPECT_EQ(test.network->sentTo("/team/"), 1) << "the refused tap is not sent again";
    ASSERT_TRUE(test.pressNoticeOk(driver));
    ASSERT_TRUE(driver.waitUntil([&] { return !test.shows(notice); })) << AppWindowTest::names(driver);
    EXPECT_TRUE(driver.waitUntil([&] { return test.screen()->playerListPanel()->isVisible(); }));
    driver.settle(300);
    EXPECT_EQ(test.network->sentTo("/team/"), 1);
}

TEST_F(MatchRefusalsTest, AFullTeamIsSaidOverTheRoster)
{
    tapRefusedTeam(*this, false, QStringLiteral("That team is full. Choose another one."));
}

TEST_F(MatchRefusalsTest, ATeamTappedAfterTheStartIsSaidOverTheRoster)
{
    tapRefusedTeam(*this, true, QStringLiteral("Your team could not be changed."));
}

// The removal fails at the server (a fault: it refuses no removal by the creator in the waiting
// room): Ben is told, and the roster that he tapped still offers Carl.
TEST_F(MatchRefusalsTest, AKickThatFailsIsSaidOverTheRoster)
{
    open(3, 0, ben);
    WindowDriver driver(window->quickWindow());
    ASSERT_TRUE(driver.waitUntil([&] { return screen() && screen()->playerListPanel()->isVisible(); }, 10000));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Carl"), 10000)) << names(driver);
    driver.settle(300);
    network->fault = [](const std::string& target) -> std::optional<HttpReply> {
        if (target.find("/remove/") != std::string::npos)
            return HttpReply {.status = 500, .body = "{\"detail\":\"broken\"}"};
        return std::nullopt;
    };
    ASSERT_TRUE(driver.click(QStringLiteral("Carl")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Kick"))) << names(driver);
    driver.settle(300);
    ASSERT_TRUE(driver.click(QStringLiteral("Kick")));
    const QString notice = QStringLiteral("Carl could not be removed from the game.");
    ASSERT_TRUE(driver.waitUntil([&] { return shows(notice); }, 10000)) << names(driver);
    driver.settle(300);
    driver.save(QStringLiteral("match-kick-failed.png"));
    EXPECT_EQ(network->sentTo("/remove/"), 1) << "the failed removal is not sent again";
    ASSERT_TRUE(pressNoticeOk(driver));
    ASSERT_TRUE(driver.waitUntil([&] { return !shows(notice); })) << names(driver);
    EXPECT_TRUE(driver.waitFor(QStringLiteral("Carl"))) << "the roster is back, Carl still in it";
    driver.settle(300);
    EXPECT_EQ(network->sentTo("/remove/"), 1);
}

// The creator who only watches is refused as the watcher: he is told, once, and the player list
// that he can leave from is there after the notice.
TEST_F(MatchRefusalsTest, ARefusedWatchIsSaidToTheCreator)
{
    faultFromStart = [](const std::string& target) -> std::optional<HttpReply> {
        if (target.find("/watch/") == std::string::npos)
            return std::nullopt;
        return HttpReply {.status = 403, .body = "{\"detail\":\"Only the creator watches this game.\"}"};
    };
    open(3, 0, ben, false);
    WindowDriver driver(window->quickWindow());
    const QString notice
        = QStringLiteral("You could not watch this game. Leave it from the player list and try again.");
    ASSERT_TRUE(driver.waitUntil([&] { return shows(notice); }, 12000)) << names(driver);
    driver.settle(300);
    driver.save(QStringLiteral("match-watch-refused.png"));
    ASSERT_TRUE(pressNoticeOk(driver));
    ASSERT_TRUE(driver.waitUntil([&] { return !shows(notice); })) << names(driver);
    EXPECT_TRUE(driver.waitUntil([&] { return screen()->playerListPanel()->isVisible(); }));
    driver.settle(2000);
    EXPECT_EQ(network->sentTo("/watch/"), 1) << "the refused watch is not sent again";
}

} // namespace
} // namespace vellomar::testing
