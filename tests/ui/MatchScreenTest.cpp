// The match screen in the real window: the roster over the waiting table.

#include "app/Application.h"
#include "app/Window.h"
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
        window = std::make_unique<Window>(*app);
        window->quickWindow()->resize(540, 960);
        window->show();
        app->engine().loadSceneNow(QStringLiteral("VazaRezuPortrait"));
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

} // namespace
} // namespace vellomar::testing
