// The match screen in the real window: the roster over the waiting table.

#include "app/Application.h"
#include "app/Window.h"
#include "match/PlayerList/FriendCandidates.h"
#include "match/PlayerList/KickPlayer.h"
#include "match/PlayerList/Messages.h"
#include "match/PlayerList/RejoinGame.h"
#include "match/SmsInvites.h"
#include "match/VazaRezuScript.h"
#include "platform/Audio.h"
#include "platform/SecretStore.h"
#include "platform/desktop/WindowOrientation.h"
#include "support/FakeMachine.h"
#include "support/WindowDriver.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vellomar::testing {
namespace {

/// A server that never answers: the screen shows what the session holds.
class SilentNetwork final : public HttpClient {
public:
    explicit SilentNetwork(Scheduler& scheduler)
        : m_scheduler(scheduler)
    {
    }
    Pending<HttpReply> send(HttpRequest) override
    {
        auto [pending, resolver] = makePending<HttpReply>(m_scheduler);
        m_waiting.push_back(resolver);
        return std::move(pending);
    }

private:
    Scheduler& m_scheduler;
    std::vector<Resolver<HttpReply>> m_waiting;
};

struct MatchWindowTest : ::testing::Test {
    FakeMachine machine;
    std::unique_ptr<Application> app;
    std::unique_ptr<Window> window;

    void SetUp() override
    {
        app = machine.makeApplication([](Scheduler& scheduler) -> std::unique_ptr<HttpClient> {
            return std::make_unique<SilentNetwork>(scheduler);
        });
        Session& session = app->session();
        session.user = UserData {.id = 1, .login_name = "Ann"};
        Game game {.id = 4, .name = "Friday night", .card_count = 24, .player_count = 4, .team = true, .team_count = 2};
        game.creator = 2;
        session.game = game;
        session.pd = PlayerData {.id = 11, .user = 1, .game = 4};
        session.pld = PlayerListData {.players = {
                                          PlayerData {.id = 11, .score = 32, .name = "Player one", .team = 2},
                                          PlayerData {.id = 12, .score = 14, .name = "Computer 1", .team = 2},
                                          PlayerData {.id = 13, .score = 18, .name = "Player two", .team = 1},
                                          PlayerData {.id = 14, .score = 9, .name = "Computer 2", .team = 1},
                                      }};
        CardGrid grid;
        for (int i = 0; i < 24; ++i)
            grid.grid.push_back(CardData {.id = i + 1,
                .row = i / 4,
                .col = i % 4,
                .value = 1 + (i / 2) % 13,
                .suit = static_cast<Suit>(1 + (i / 2) % 4)});
        session.grid = grid;
    }
    /// Shows the match held upright or sideways.
    void open(bool portrait)
    {
        window = std::make_unique<Window>(*app);
        window->quickWindow()->resize(portrait ? 540 : 960, portrait ? 960 : 540);
        window->show();
        app->engine().loadSceneNow(portrait ? QStringLiteral("VazaRezuPortrait") : QStringLiteral("VazaRezuLandscape"));
    }
    void TearDown() override
    {
        window.reset();
        app.reset();
    }
};

TEST_F(MatchWindowTest, TheRosterShowsTeamsAndScoresOverTheWaitingTable)
{
    WarningGuard guard;
    open(true);
    WindowDriver driver(window->quickWindow());
    auto* screen = app->engine().activeScene()->find<VazaRezuScript>();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(driver.waitUntil([&] { return screen->playerListPanel()->isVisible(); }));
    screen->roster()->waitingForStart = false;
    screen->roster()->refresh();
    driver.settle(500);
    driver.save(QStringLiteral("match-roster.png"));
    EXPECT_TRUE(driver.find(QStringLiteral("Player two")));
}

/// Every panel of the people around the match, in both orientations, with names and lines that
/// look like markup: they must show as written.
class MatchPanelsInBothOrientations : public MatchWindowTest, public ::testing::WithParamInterface<bool> { };

TEST_P(MatchPanelsInBothOrientations, ShowEveryNameAndLineAsWritten)
{
    WarningGuard guard;
    const bool portrait = GetParam();
    const QString suffix = portrait ? QStringLiteral("portrait") : QStringLiteral("landscape");
    Session& session = app->session();
    session.pld->players[2].name = "<b>Player</b> two";
    session.isCreator = false;
    open(portrait);
    WindowDriver driver(window->quickWindow());
    auto* screen = app->engine().activeScene()->find<VazaRezuScript>();
    ASSERT_TRUE(screen && screen->chat());
    ASSERT_TRUE(driver.waitUntil([&] { return screen->playerListPanel()->isVisible(); }));
    driver.settle(400);
    driver.save(QStringLiteral("match-waiting-%1.png").arg(suffix));
    EXPECT_TRUE(driver.find(QStringLiteral("<b>Player</b> two"))) << driver.names().join(", ").toStdString();
    screen->hidePlayerList();

    // The chat, with lines from others that look like markup.
    screen->gotMessages({
        {.id = 1, .player = session.pld->players[2], .message = "<img src=\"x.png\"> hello <i>all</i>"},
        {.id = 2, .player = session.pld->players[1], .message = "Good luck, everybody!"},
    });
    EXPECT_TRUE(screen->newMessagesNum()->isVisible());
    driver.settle(300);
    driver.save(QStringLiteral("match-new-message-%1.png").arg(suffix));
    screen->toggleChatScreen();
    screen->chat()->textToSend()->setText(QStringLiteral("See you at the table"));
    driver.settle(900);
    driver.save(QStringLiteral("match-chat-%1.png").arg(suffix));
    EXPECT_TRUE(driver.find(QStringLiteral("<img src=\"x.png\"> hello <i>all</i>")))
        << driver.names().join(", ").toStdString();
    EXPECT_FALSE(screen->newMessagesNum()->isVisible());

    screen->showPlayerListDropdown();
    driver.settle(400);
    driver.save(QStringLiteral("match-recipients-%1.png").arg(suffix));
    EXPECT_TRUE(driver.find(QStringLiteral("All")));
    screen->closePlayerListDropdown();
    screen->hideMessagesScreen();

    // The creator's kick question.
    screen->kickPlayer()->init(session.pld->players[2], nullptr);
    screen->kickPlayer()->panel()->show();
    driver.settle(400);
    driver.save(QStringLiteral("match-kick-%1.png").arg(suffix));
    screen->kickPlayer()->cancel();

    // The seat offered again.
    screen->rejoin()->setUp();
    driver.settle(400);
    driver.save(QStringLiteral("match-rejoin-%1.png").arg(suffix));
    screen->rejoin()->panel()->close();

    // Friend requests on the way out.
    screen->friendCandidates()->candidates()->setPlayers({session.pld->players[0], session.pld->players[2]});
    screen->friendCandidates()->candidates()->tap(1);
    screen->friendCandidates()->inviteToFriends()->show();
    driver.settle(400);
    driver.save(QStringLiteral("match-friends-%1.png").arg(suffix));
    screen->friendCandidates()->inviteToFriends()->close();

    // The choice of text messages.
    screen->sms()->sendSMSPanel()->show();
    driver.settle(400);
    driver.save(QStringLiteral("match-sms-%1.png").arg(suffix));
    screen->sms()->sendSMSPanel()->close();
    driver.settle(300);
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Match, MatchPanelsInBothOrientations, ::testing::Bool(),
    [](const ::testing::TestParamInfo<bool>& param) { return param.param ? "Portrait" : "Landscape"; });

} // namespace
} // namespace vellomar::testing
