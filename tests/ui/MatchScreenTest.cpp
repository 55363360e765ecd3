// The match screen in the real window: the roster over the waiting table.

#include "app/Application.h"
#include "app/Window.h"
#include "match/VazaRezuScript.h"
#include "platform/Audio.h"
#include "platform/SecretStore.h"
#include "platform/desktop/WindowOrientation.h"
#include "presentation/cards/Card.h"
#include "presentation/cards/OpenCard.h"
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

// The waiting room's demo: a hand on a phone opens two real cards of the game, with the phone,
// the hand and the close-up all in view whichever way the window stands; the deal ends it.
TEST_F(MatchWindowTest, TheWaitingRoomPlaysItsDemoOnAPhoneUntilTheDeal)
{
    WarningGuard guard;
    WindowDriver driver(window->quickWindow());
    auto* screen = app->engine().activeScene()->find<VazaRezuScript>();
    ASSERT_TRUE(screen);
    CardGameSimulation* demo = screen->cardFall();
    ASSERT_TRUE(driver.waitUntil([&] { return screen->playerListPanel()->isVisible(); }));
    screen->hidePlayerList();
    for (const QSize size : {QSize(540, 960), QSize(960, 540)}) {
        window->quickWindow()->resize(size);
        const QString shape = size.width() < size.height() ? QStringLiteral("portrait") : QStringLiteral("landscape");
        // A fresh cycle: the hand comes in and presses the first card, which then comes up close.
        demo->triggerSimulation = true;
        driver.settle(100);
        ASSERT_TRUE(demo->isGoing());
        ASSERT_EQ(demo->cardObjects().size(), 2U);
        driver.settle(1000);
        EXPECT_TRUE(demo->hand()->shown());
        driver.save(QStringLiteral("match-demo-hand-%1.png").arg(shape));
        ASSERT_TRUE(driver.waitUntil([&] { return demo->cardObjects().at(0).open->holdingCard(); }, 8000));
        driver.save(QStringLiteral("match-demo-close-up-%1.png").arg(shape));
        EXPECT_TRUE(demo->cardObjects().at(0).card->isFlipped());
    }

    // The deal stops the demo where it stands: its cards, hand and phone go, and nothing of
    // the demo names a card any more.
    screen->newCardGame();
    driver.settle(300);
    EXPECT_FALSE(demo->isGoing());
    EXPECT_FALSE(demo->phone()->shown());
    EXPECT_FALSE(demo->hand()->shown());
    for (const DemoCard& made : demo->cardObjects()) {
        ASSERT_TRUE(made.card && made.open);
        EXPECT_FALSE(made.card->isActive());
        EXPECT_EQ(made.open->ppScript, nullptr);
    }
    EXPECT_FALSE(demo->turnState().firstCard);
    driver.settle(3500);
    driver.save(QStringLiteral("match-dealt-after-demo.png"));
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace vellomar::testing
