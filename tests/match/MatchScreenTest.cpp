// The match screen from entering the scene to the dealt table, against the real server.

#include "PlayFixture.h"
#include "match/VazaRezuScript.h"
#include "platform/ScreenSleep.h"
#include "presentation/cards/Card.h"

#include <functional>

namespace vellomar::testing {
namespace {

/// The play fixture's screen, with a back and a speed of its own.
struct MatchScreen : PlayTest {
    MatchScreen()
    {
        engine.registerScene("Elsewhere", [](Scene&) {});
    }

    static Game settings(int seats, int cards)
    {
        Game game = fridayGame(seats, cards);
        game.card_style = -19;
        game.game_speed = 3;
        return game;
    }

    /// Lets the held start and whatever queued behind it through, a tenth of a second at a time,
    /// until the waiting room has left waiting; `eachRound` looks at the screen after every round.
    /// Says whether the start arrived.
    [[nodiscard]] bool releaseUntilStarted(const std::function<void(int round)>& eachRound = {})
    {
        http.hold = false;
        for (int round = 0; round < 20 && screen->waitingRoom()->phase() == WaitingRoom::Phase::Waiting; ++round) {
            http.releaseAll();
            advance(0.1s);
            if (eachRound)
                eachRound(round);
        }
        return screen->waitingRoom()->phase() != WaitingRoom::Phase::Waiting;
    }
};

TEST_F(MatchScreen, TheCreatorStartsAndTheTableIsDealt)
{
    createAndJoin(settings(1, 20));
    engine.loadSceneNow("VazaRezuPortrait");
    ASSERT_TRUE(screen);
    advance(0.6s);
    EXPECT_TRUE(screen->playerListPanel()->isVisible()) << "the roster opens half a second in";
    EXPECT_EQ(screen->roster()->countText().toStdString(), "1/1");
    EXPECT_EQ(screen->playerTurn()->text().toStdString(), "Waiting to Start");
    EXPECT_EQ(screen->gameName()->text().toStdString(), "Friday");
    EXPECT_EQ(screen->stage()->cameraPosition(), QVector3D(0, -1.3F, -61.5F));

    advance(5s); // the next roster has the player ready
    EXPECT_FALSE(screenSleep.neverSleeps()) << "the waiting room lets the screen sleep";
    screen->waitingRoom()->startGame();
    advance(0.5s);
    EXPECT_TRUE(screenSleep.neverSleeps()) << "from the start on, the screen never sleeps";
    EXPECT_FALSE(screen->playerListPanel()->isVisible());
    ASSERT_EQ(screen->waitingRoom()->phase(), WaitingRoom::Phase::Started);
    advance(0.2s + 20 * 0.1s + 3.1s);
    const auto& cards = screen->table().cardList();
    ASSERT_EQ(cards.size(), 20U);
    for (const QPointer<Card>& card : cards) {
        EXPECT_NEAR((card->transform().position() - card->originalLocation).length(), 0, 0.05F);
        EXPECT_EQ(card->backSource().toStdString(), "back:-19") << "the creator's chosen back";
    }
    EXPECT_EQ(savedBacks, 0);
    EXPECT_EQ(screen->roster()->rowCount(), 1);
    EXPECT_EQ(screen->roster()->data(screen->roster()->index(0), RosterModel::ScoreRole).toString().toStdString(), "0")
        << "scores show once the game is under way";

    engine.loadScene("Elsewhere");
    advance(0.1s);
    EXPECT_FALSE(screen);
    EXPECT_FALSE(screenSleep.neverSleeps()) << "off the table the system's timeout holds again";
}

TEST_F(MatchScreen, AStartConfirmedAgainOnceItIsUnderWayLeavesTheTableOpen)
{
    createAndJoin(settings(2, 12)); // a free seat: the start asks first
    engine.loadSceneNow("VazaRezuPortrait");
    advance(5.6s);
    screen->waitingRoom()->startGame();
    ASSERT_TRUE(screen->errorModal()->isVisible());
    http.hold = true;
    screen->acceptWarning();
    screen->waitingRoom()->startGame(); // pressed again while the start is on its way
    ASSERT_TRUE(screen->errorModal()->isVisible());
    ASSERT_TRUE(releaseUntilStarted());
    advance(1.5s); // the warning stays a while
    screen->acceptWarning();
    advance(0.2s + 12 * 0.1s + 3.5s);
    ASSERT_TRUE(screen->state().readyToPlay);
    EXPECT_FALSE(screen->state().isPanelUp);
    EXPECT_TRUE(screen->canClickCard());
}

TEST_F(MatchScreen, WhileTheStartIsOnItsWayTheButtonStaysAwayAndAQuestionLeftOpenGoesWithTheStart)
{
    createAndJoin(settings(2, 12)); // a free seat: the start asks first
    engine.loadSceneNow("VazaRezuPortrait");
    advance(5.6s);
    screen->waitingRoom()->startGame();
    http.hold = true;
    screen->acceptWarning();
    advance(WaitingRoom::kPollEvery + 0.1s); // the ready poll goes out behind the start
    ASSERT_GT(http.sentTo("/ready/"), 1);
    screen->waitingRoom()->startGame(); // asks again: the start is not known here yet
    ASSERT_TRUE(screen->errorModal()->isVisible());
    ASSERT_TRUE(releaseUntilStarted([this](int round) {
        EXPECT_FALSE(screen->waitingRoom()->startGameButton()->isVisible()) << "round " << round;
    }));
    EXPECT_FALSE(screen->errorModal()->isVisible()) << "the question spoke of a start that has happened";
    // Nobody answers it: the table opens all the same.
    advance(0.2s + 12 * 0.1s + 3.5s);
    ASSERT_TRUE(screen->state().readyToPlay);
    EXPECT_FALSE(screen->playerListPanel()->isVisible());
    EXPECT_FALSE(screen->state().isPanelUp);
    EXPECT_TRUE(screen->canClickCard());
}

TEST_F(MatchScreen, AScreenThatFindsTheGameStartedAtOnceKeepsTheWaitingRoomsRosterAway)
{
    createAndJoin(settings(1, 6));
    engine.loadSceneNow("VazaRezuPortrait");
    advance(5.6s);
    screen->waitingRoom()->startGame();
    advance(0.2s + 6 * 0.1s + 3.5s);
    ASSERT_TRUE(screen->state().readyToPlay);

    // Entered anew (a turned phone), and the start is known before the roster would open.
    engine.loadScene("VazaRezuPortrait");
    advance(0.1s);
    screen->waitingRoom()->prepareGameStart();
    advance(0.2s + 6 * 0.1s + 3.5s);
    ASSERT_TRUE(screen->state().readyToPlay);
    EXPECT_FALSE(screen->playerListPanel()->isVisible());
    EXPECT_FALSE(screen->state().isPanelUp);
    EXPECT_TRUE(screen->canClickCard());
}

TEST_F(MatchScreen, TheFirstRosterIsAskedAgainUntilItComesAndOnlyARefusalReturnsToTheMainScreen)
{
    createAndJoin(settings(2, 12));
    QString shown;
    engine.registerScene("StartScreenPortrait", [&shown](Scene&) { shown = "main"; });
    std::optional<HttpReply> answer;
    http.fault = [&answer](const std::string& target) -> std::optional<HttpReply> {
        if (target.find("/players/") != std::string::npos)
            return answer;
        return std::nullopt;
    };
    // No word on the seat: the screen stays and asks again.
    for (const HttpReply& reply : kNoVerdicts) {
        SCOPED_TRACE(reply.body);
        answer = reply;
        session.pld.reset();
        engine.loadSceneNow("VazaRezuPortrait");
        const int asked = http.sentTo("/players/");
        advance(1.2s);
        advance(2.6s);
        EXPECT_GE(http.sentTo("/players/"), asked + 1) << "asked again before the next poll";
        EXPECT_TRUE(shown.isEmpty());
        answer.reset();
        advance(2.6s);
        ASSERT_TRUE(session.pld) << "the roster came once the server answered";
        EXPECT_EQ(session.pld->players.size(), 1U);
        EXPECT_TRUE(shown.isEmpty());
    }

    answer = HttpReply {.status = 410, .body = "You were removed from this game."};
    engine.loadSceneNow("VazaRezuPortrait");
    advance(1.2s);
    EXPECT_EQ(shown.toStdString(), "main");
}

TEST_F(MatchScreen, AFirstRosterThatAnswersAfterTheScreenHasGoneIsTheLoadersAlone)
{
    // The roster request runs on the loader, kept across scenes; its answer used to reach the
    // destroyed screen (the sanitizers see it; a release build crashed now and then).
    createAndJoin(settings(2, 12));
    engine.registerScene("Elsewhere", [](Scene&) {});
    http.hold = true;
    engine.loadSceneNow("VazaRezuPortrait");
    advance(0.1s);
    engine.loadScene("Elsewhere");
    advance(0.1s);
    ASSERT_FALSE(screen);
    http.releaseAll();
    advance(0.1s);
    ASSERT_TRUE(session.pld) << "the loader keeps the answer";
    EXPECT_EQ(session.pld->players.size(), 1U);
}

} // namespace
} // namespace vellomar::testing
