// The waiting room against the real server: the creator's start, the joiner's start poll, and
// what a game that cannot be read or is refused does.

#include "match/WaitingRoom.h"

#include "MatchFixture.h"
#include "UtilsClasses/SceneNames.h"
#include "match/PlayerList/PlayerListLoader.h"

namespace vellomar::testing {
namespace {

// Shared setup for the tests below. Each test fills `session` first, then calls `enter()`, then
// moves the clock with `advance()`. What the room reports lands in the fields here.
struct Waiting : MatchTest {
    PlayerListLoader* loader = nullptr;
    // Becomes null when the room is destroyed along with its scene, so a test that may have left
    // the match has to check it before use.
    QPointer<WaitingRoom> room;
    std::vector<std::string> shown;
    // Empty until `gameReady` fires, which keeps "not started" apart from "started, but it is not
    // my turn".
    std::optional<bool> readyWithMyTurn;
    // Only loading the start screen changes this. The match scene does not write it back, so a
    // test that enters twice must reset it.
    QString scene = "Match";

    Waiting() { loader = &engine.persistentScene().add<PlayerListLoader>(session, games); }

    // The scene is built inside `loadSceneNow`, so the room sees the session as it stands at that
    // moment. Set the user, game and creator flag before calling this.
    void enter()
    {
        engine.registerScene("Match", [this](Scene& s) {
            room = &s.add<WaitingRoom>(session, games, *loader);
            room->setScreen({.showError = [this](const QString& m) { shown.push_back("error: " + m.toStdString()); },
                .showWarning = [this](const QString& m) { shown.push_back("warning: " + m.toStdString()); },
                .hideRosterPanel = [] {},
                .rosterChanged = [] {},
                .gameReady = [this](bool myTurn) { readyWithMyTurn = myTurn; }});
        });
        engine.registerScene(QString(SceneNames::StartScreen), [this](Scene&) { scene = SceneNames::StartScreen; });
        engine.loadSceneNow("Match");
    }

    static Game settings(int seats)
    {
        Game game = fridayGame(seats);
        game.card_style = -18;
        // The speed goes in as 0 and the creator test expects 4 in the session, both after
        // entering and after the start has fetched the game again.
        game.game_speed = 0;
        return game;
    }
};

TEST_F(Waiting, TheCreatorStartsWithAComputerInTheFreeSeatAndEveryoneGetsTheGrid)
{
    createAndJoin(settings(2));
    enter();
    advance(0.1s);
    EXPECT_EQ(session.game->game_speed, 4);
    ASSERT_TRUE(room->startGameButton()->isVisible()) << "the first ready answer shows the start";
    EXPECT_TRUE(room->notReadyText()->text().isEmpty());
    advance(5.1s); // the roster poll
    ASSERT_TRUE(session.pld);

    room->startGame();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0], "warning: Not all of the players have joined yet, are you sure you want to start the game?");
    // The start pauses at the warning while a seat is free; accepting it lets the fill and the
    // grid creation go ahead.
    room->acceptWarning();
    advance(1s);
    ASSERT_TRUE(readyWithMyTurn.has_value());
    EXPECT_EQ(room->phase(), WaitingRoom::Phase::Started);
    EXPECT_EQ(http.sentTo("/fill"), 1);
    EXPECT_EQ(http.sentTo("/grid/create"), 1);
    ASSERT_TRUE(session.grid);
    EXPECT_EQ(session.grid->grid.size(), 12U);
    EXPECT_EQ(session.pld->players.size(), 2U);
    EXPECT_EQ(session.game->game_speed, 4) << "the fresh game record is mapped too";
    EXPECT_FALSE(room->startGameButton()->isVisible());
}

TEST_F(Waiting, AReadyThatTheServerRefusedIsSentAgainUntilItIsTaken)
{
    // Otherwise the player stays not ready, and the creator's start is refused for ever.
    createAndJoin(settings(2));
    int refused = 0;
    http.fault = [&refused](const std::string& target) -> std::optional<HttpReply> {
        // The counter comes last in the condition, so only the player's ready requests raise it.
        // It reads 0 and 1 for the first two, which get the 500, and the third goes through to the
        // server.
        if (target.find("/ready/") != std::string::npos && target.starts_with("/player/") && refused++ < 2)
            return HttpReply {.status = 500, .body = "Bad gateway"};
        return std::nullopt;
    };
    enter();
    advance(0.5s);
    EXPECT_FALSE(server.api->game(session.game->id)->seats[0].entered);
    advance(6.5s);
    EXPECT_EQ(http.sentTo("/player/"), 3);
    EXPECT_TRUE(server.api->game(session.game->id)->seats[0].entered);
    // Another 6 s is longer than it took to get through two refusals, so a room that kept sending
    // would show up in the count.
    advance(6s);
    EXPECT_EQ(http.sentTo("/player/"), 3) << "nothing more once it was taken";
}

TEST_F(Waiting, AJoinerWaitsWithTheOkButtonUntilTheStartPollSaysGo)
{
    const UserData ann = server.createUser("Ann");
    Game created = settings(2);
    created.include_creator = true;
    const Game game = server.createGame(ann, created);
    server.join(game.id, ann);
    const UserData bob = server.createUser("Bob");
    // The session is filled by hand because this player joins a game that somebody else created.
    session.user = bob;
    session.game = game;
    session.pd = server.join(game.id, bob);
    session.isCreator = false;
    enter();
    advance(4s);
    EXPECT_TRUE(room->okListButton()->isVisible());
    EXPECT_FALSE(room->startGameButton()->isVisible());
    EXPECT_FALSE(room->notReadyText()->text().isEmpty());
    EXPECT_EQ(http.sentTo("/start"), 0);

    // The creator starts on the server.
    ASSERT_EQ(server.post("/game/" + std::to_string(game.id) + "/grid/create/").status, 200);
    ASSERT_EQ(server.post("/game/" + std::to_string(game.id) + "/start/").status, 200);
    advance(1.5s);
    EXPECT_TRUE(readyWithMyTurn.has_value());
    EXPECT_EQ(session.grid->grid.size(), 12U);
    EXPECT_TRUE(room->notReadyText()->text().isEmpty()) << "the match's roster no longer waits for anyone";
}

TEST_F(Waiting, NotAllUploadedKeepsTheGameFromStarting)
{
    createAndJoin(settings(1));
    enter();
    // The roster is put in by hand after entering, and no time passes before `startGame()`, so a
    // poll cannot replace it first.
    session.pld = PlayerListData {.players = {PlayerData {.id = session.pd->id, .uploaded = false}}};
    room->startGame();
    EXPECT_EQ(shown, (std::vector<std::string> {"error: Not all players are ready yet"}));
    // Gives a fill request that was wrongly queued the time to go out before the count is checked.
    advance(0.5s);
    EXPECT_EQ(http.sentTo("/fill"), 0);
}

TEST_F(Waiting, TheStartsGameAndGridAreAskedAgainUntilTheyComeAndOnlyARefusalReturnsToTheMainScreen)
{
    struct Case {
        const char* read; ///< the address's last part
        HttpReply reply;
        // True when the reply is final and the room must give up; false when it must ask again.
        bool verdict;
    };
    // Server errors and a 200 whose body is not a game count as passing trouble. The 410 and 403
    // are answers about the game itself.
    const Case cases[] = {
        {"/", {.status = 500, .body = "broken"}, false},
        {"/", {.status = 200, .body = "<html>Sign in to the hotel's network</html>"}, false},
        {"/grid/", {.status = 502, .body = "Bad gateway"}, false},
        {"/", {.status = 410, .body = "This game is gone."}, true},
        {"/grid/", {.status = 403, .body = "Not your game."}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.read) + " " + c.reply.body);
        createAndJoin(settings(1));
        // Both results carry over from the previous pass: after the 410 case `scene` still names
        // the start screen.
        scene = "Match";
        readyWithMyTurn.reset();
        enter();
        const std::string game = "/game/" + std::to_string(session.game->id);
        ASSERT_EQ(server.post(game + "/grid/create/").status, 200);
        ASSERT_EQ(server.post(game + "/start/").status, 200);
        const std::string target = game + c.read;
        // Two faults run out, so the third request reaches the server. A thousand outlasts the
        // test, so a refusal never turns into a good answer.
        int faults = c.verdict ? 1000 : 2;
        http.fault = [&, target](const std::string& asked) -> std::optional<HttpReply> {
            // The whole address is compared, so a fault on "/game/7/" leaves "/game/7/grid/"
            // alone.
            if (asked != target || faults == 0)
                return std::nullopt;
            --faults;
            return c.reply;
        };
        room->prepareGameStart();
        if (c.verdict) {
            advance(1.5s);
            // Leaving the match may already have destroyed the room, and a null pointer therefore
            // counts as failed.
            EXPECT_EQ(room ? room->phase() : WaitingRoom::Phase::Failed, WaitingRoom::Phase::Failed);
            EXPECT_EQ(scene.toStdString(), "StartScreenPortrait");
            continue;
        }
        // One poll period for each of the two faults, plus time for the replies.
        advance(2 * WaitingRoom::kPollEvery + 1.5s);
        EXPECT_EQ(scene.toStdString(), "Match") << "still in the match";
        EXPECT_EQ(faults, 0) << "asked again";
        ASSERT_TRUE(room);
        EXPECT_EQ(room->phase(), WaitingRoom::Phase::Started);
        EXPECT_TRUE(readyWithMyTurn.has_value());
    }
}

TEST_F(Waiting, AServerFaultOnTheStartsRosterAsksAgain)
{
    createAndJoin(settings(1));
    enter();
    int faults = 1;
    http.fault = [&faults](const std::string& target) -> std::optional<HttpReply> {
        if (target.find("/players/") == std::string::npos || faults == 0)
            return std::nullopt;
        --faults;
        return HttpReply {.status = 503, .body = "busy"};
    };
    room->prepareGameStart();
    advance(1.5s);
    // After the 503 the room is still starting, neither failed nor started; one more poll period
    // brings the roster.
    EXPECT_EQ(room->phase(), WaitingRoom::Phase::Starting);
    advance(WaitingRoom::kPollEvery);
    EXPECT_EQ(room->phase(), WaitingRoom::Phase::Started);
    // Comparing with `true` also fails on an empty optional, so this checks that the game became
    // ready and that the only player has the turn.
    EXPECT_EQ(readyWithMyTurn, true);
    EXPECT_EQ(scene.toStdString(), "Match");
}

} // namespace
} // namespace vellomar::testing
