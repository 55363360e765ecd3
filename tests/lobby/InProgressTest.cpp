// The user's unfinished game, offered again when the main screen opens: against the real
// server, also after the game was killed in the middle of a match.

#include "PersistentData/PlayerDataLoader.h"
#include "lobby/GameInProgress.h"
#include "lobby/GameInfoScript.h"
#include "lobby/GameScrollList.h"
#include "lobby/LobbyPanels.h"
#include "lobby/MainScreenFixture.h"

namespace vellomar::testing {
namespace {

struct InProgressTest : MainScreenFixture {
    UserData ben = server.createUser("Ben");

    PlayerDataLoader& playerFile() { return app->files().playerData; }
    // Looked up in the active scene on each call, so the helpers built on it follow a restart or a
    // scene change. They may be used only while the main screen is active, as the result is
    // dereferenced unchecked.
    LobbyPanels& panels() { return *engine().activeScene()->find<LobbyPanels>(); }
    GameInfoScript& inProgress() { return *qobject_cast<GameInfoScript*>(panels().inProgress); }
    GameInProgress& resume() { return *qobject_cast<GameInProgress*>(panels().resume); }

    /// Ben's game of two, which he plays in himself.
    Game bensGame(Game settings = {})
    {
        settings.name = "Duel";
        // A card count of 0 stands for "not given" and becomes 6. Name, player count and
        // include_creator are overwritten whatever the caller passes; other settings, such as
        // pics_required, are kept.
        settings.card_count = settings.card_count ? settings.card_count : 6;
        settings.player_count = 2;
        settings.include_creator = true;
        const Game made = server.createGame(ben, settings);
        // Ben takes one of the two seats, so one more join fills the game. The returned record
        // dates from before his join.
        server.join(made.id, ben);
        return made;
    }
    void startGame(const Game& game)
    {
        // A failed ASSERT leaves only this helper, not the calling test, though the test is still
        // marked as failed.
        ASSERT_EQ(server.post("/game/" + std::to_string(game.id) + "/start/").status, 200);
    }
    /// Waits until the start-up has looked for an unfinished game.
    GameInProgress::Outcome lookedAfterStart()
    {
        start();
        const Seconds end = engine().time() + 10s;
        // Waiting and Asking are the unfinished states. If 10 virtual seconds run out, one of them
        // is returned, and the caller's comparison fails on it instead of hanging.
        while (engine().time() < end
            && (resume().outcome() == GameInProgress::Outcome::Waiting
                || resume().outcome() == GameInProgress::Outcome::Asking))
            engine().step(Seconds(1.0 / 60));
        return resume().outcome();
    }
    /// The game ends as a crash or a closed window ends it, and starts again on the same device.
    void killAndStartAgain()
    {
        // Nothing is told to the server or tidied up first. The server and the device's files live
        // on, while the session, the scenes and the request counts start anew, so references taken
        // from the old run must not be used afterwards.
        app.reset();
        MainScreenFixture::SetUp();
    }
};

TEST_F(InProgressTest, OffersTheGameWithTheServersPlayerAndSetsTheSessionOnlyOnRejoin)
{
    const UserData ana = storedServerUser("Ana");
    const Game game = bensGame();
    PlayerData seat = server.join(game.id, ana);
    // The file and the server now disagree on the score, 99 against 0, which shows later whose
    // player the panel holds.
    PlayerData stale = seat;
    stale.score = 99;
    playerFile().savePlayerData(stale);

    ASSERT_EQ(lookedAfterStart(), GameInProgress::Outcome::Offered);
    EXPECT_TRUE(resume().inProgressPanel()->isVisible());
    EXPECT_EQ(inProgress().gameName()->text(), QStringLiteral("Game: Duel"));
    EXPECT_EQ(inProgress().playerCount()->text(), QStringLiteral("2 / 2 Players"));
    ASSERT_TRUE(inProgress().heldPlayer);
    EXPECT_EQ(inProgress().heldPlayer->score, 0) << "read afresh from the server";
    step(7s); // the roster poll would find a player set in the session now
    EXPECT_FALSE(session().pd) << "nothing of the game reaches the session before Rejoin";
    EXPECT_NE(session().game->id, game.id);
    // A roster request would mean that the poll had already found a player in the session.
    EXPECT_EQ(http->sentTo("/game/" + std::to_string(game.id) + "/players/"), 0);

    inProgress().rejoinGame();
    step(1.5s);
    EXPECT_EQ(sceneName(), QStringLiteral("VazaRezuPortrait"));
    ASSERT_TRUE(session().pd);
    EXPECT_EQ(session().pd->id, seat.id);
    EXPECT_EQ(session().game->id, game.id);
}

TEST_F(InProgressTest, ACheckOfTheUserThatAnswersDuringTheRejoinLeavesTheGameInTheSession)
{
    // The start-up's check of the stored user is slow to answer; it comes while the rejoin is on
    // its way, and must not put the last game's template (no id) in place of the rejoined game.
    const UserData ana = storedServerUser("Ana");
    const Game game = bensGame();
    playerFile().savePlayerData(server.join(game.id, ana));
    const std::string check = "GET /user/" + std::to_string(ana.id);
    // Holds back exactly this one request; the rest of the start-up goes on, so the offer can
    // appear without the answer.
    http->holdIf = [check](const std::string& request) { return request == check; };
    ASSERT_EQ(lookedAfterStart(), GameInProgress::Outcome::Offered);
    ASSERT_EQ(http->held(), 1U) << "the check is still on its way";

    inProgress().rejoinGame();
    // Far enough for the rejoin to be under way, but not finished, when the late answer arrives.
    step(0.5s);
    // Cleared before the release so that later checks of the user are not held as well.
    http->holdIf = {};
    http->releaseAll();
    step(1.5s);
    EXPECT_EQ(sceneName(), QStringLiteral("VazaRezuPortrait"));
    ASSERT_TRUE(session().game);
    EXPECT_EQ(session().game->id, game.id);
    EXPECT_FALSE(session().isCreator) << "Ben's game";
    step(2s);
    // A game without an id has id 0, so a request to this path would show that the template had
    // replaced the rejoined game.
    EXPECT_EQ(http->sentTo("/game/0/"), 0);
}

TEST_F(InProgressTest, PicturesStillMissingLeadToThePictureScreenUnlessTheGameHasBegun)
{
    for (const bool begun : {false, true}) {
        SCOPED_TRACE(begun ? "begun" : "waiting");
        // The server outlives the restart between the passes, so each pass has a user and a game
        // of its own.
        const UserData ana = storedServerUser(begun ? "Ana2" : "Ana1");
        Game settings;
        settings.pics_required = true;
        const Game game = bensGame(settings);
        playerFile().savePlayerData(server.join(game.id, ana));
        // The only difference between the passes: in both, Ana has uploaded nothing, but a game
        // that has begun no longer waits for pictures.
        if (begun)
            startGame(game);
        ASSERT_EQ(lookedAfterStart(), GameInProgress::Outcome::Offered);
        inProgress().rejoinGame();
        step(1.5s);
        EXPECT_EQ(sceneName(), begun ? QStringLiteral("VazaRezuPortrait") : QStringLiteral("ImagesPortrait"));
        killAndStartAgain();
    }
}

TEST_F(InProgressTest, AGameTheUserNoLongerSitsInClearsTheFile)
{
    const UserData ana = storedServerUser("Ana");
    const Game game = bensGame();
    const PlayerData seat = server.join(game.id, ana);
    playerFile().savePlayerData(seat);
    // The seat is removed on the server alone, so the file still names it when the game starts.
    ASSERT_EQ(
        server
            .post("/game/" + std::to_string(game.id) + "/remove/" + std::to_string(seat.id) + "/", toJson(JoinData {}))
            .status,
        200);

    // The server gave a definite answer, so the file is of no more use. When the server fails to
    // answer properly, the outcome is Nothing and the file stays.
    EXPECT_EQ(lookedAfterStart(), GameInProgress::Outcome::Cleared);
    EXPECT_FALSE(playerFile().getPlayerData());
    EXPECT_FALSE(resume().inProgressPanel()->isVisible());
}

TEST_F(InProgressTest, AServerFaultWhileTheGameIsReadEndsTheLookAndKeepsTheFile)
{
    const UserData ana = storedServerUser("Ana");
    const Game game = bensGame();
    const PlayerData seat = server.join(game.id, ana);
    const std::string gamePath = "/game/" + std::to_string(game.id) + "/";
    // The game's record, then whether it has begun.
    for (const std::string& failing : {gamePath, gamePath + "wait/"}) {
        SCOPED_TRACE(failing);
        playerFile().savePlayerData(seat);
        http->fault = [failing](const std::string& target) -> std::optional<HttpReply> {
            // The whole target is compared: failing "/game/5/" leaves "/game/5/wait/" alone. An
            // empty result lets the request through to the server.
            if (target != failing)
                return std::nullopt;
            return HttpReply {.status = 500, .body = "Internal server error"};
        };
        EXPECT_EQ(lookedAfterStart(), GameInProgress::Outcome::Nothing) << "the server could not say";
        EXPECT_TRUE(playerFile().getPlayerData()) << "the file stays for the next visit";
        EXPECT_FALSE(resume().inProgressPanel()->isVisible());
        killAndStartAgain();
    }
}

TEST_F(InProgressTest, LeavingFromThePanelGivesUpTheSeat)
{
    const UserData ana = storedServerUser("Ana");
    const Game game = bensGame();
    const PlayerData seat = server.join(game.id, ana);
    playerFile().savePlayerData(seat);
    ASSERT_EQ(lookedAfterStart(), GameInProgress::Outcome::Offered);

    inProgress().leaveGame();
    step(0.5s);
    EXPECT_FALSE(resume().inProgressPanel()->isVisible());
    EXPECT_FALSE(playerFile().getPlayerData());
    // Asked of the server directly, since an empty file alone would not prove that the seat is
    // free.
    EXPECT_EQ(server.get("/player/" + std::to_string(ana.id) + "/").status, 410) << "the seat is given up";
    EXPECT_EQ(sceneName(), QStringLiteral("StartScreenPortrait"));
}

TEST_F(InProgressTest, APlayerWhoseGameWasKilledMidMatchRejoinsIt)
{
    const UserData ana = storedServerUser("Ana");
    Game settings;
    // Spares Ana the picture screen, so that joining leads straight into the match.
    settings.only_creator_uploads = true;
    const Game game = bensGame(settings);
    MainScreen& main = start();
    const Seconds end = engine().time() + 8s;
    // The loop also ends when its time is up, so the ASSERT after it tells the two endings apart.
    while (!main.gameButtons()->isVisible() && engine().time() < end)
        step(0.1s);
    ASSERT_TRUE(main.gameButtons()->isVisible());

    // Ana joins from the game search and enters the match.
    main.searchGamesByName();
    step(0.5s);
    ASSERT_EQ(sceneName(), QStringLiteral("SearchGamesPortrait"));
    GameInfoScript& join = *engine().activeScene()->find<GameScrollList>()->info();
    // The game is put in directly from the server's record, without picking a row in the list. The
    // reference belongs to the search scene and must not be used once the join has changed scenes.
    join.selectedGame = server.getAs<Game>("/game/" + std::to_string(game.id) + "/");
    join.joinGame();
    step(2s);
    ASSERT_EQ(sceneName(), QStringLiteral("VazaRezuPortrait"));
    // Copied out because the session ends with the killed run; the rejoin must bring back this
    // same seat and not a new one.
    const int seatId = session().pd->id;
    startGame(game);
    step(3s);

    killAndStartAgain();
    ASSERT_EQ(lookedAfterStart(), GameInProgress::Outcome::Offered);
    // The match began after Ana had entered it, and the new run learns that from the server.
    EXPECT_TRUE(inProgress().startedGame);
    inProgress().rejoinGame();
    step(1.5s);
    EXPECT_EQ(sceneName(), QStringLiteral("VazaRezuPortrait"));
    ASSERT_TRUE(session().pd);
    EXPECT_EQ(session().pd->id, seatId);
    EXPECT_EQ(session().game->id, game.id);
    step(5s);
    EXPECT_GE(http->sentTo("/game/" + std::to_string(game.id) + "/players/"), 1) << "the match plays on";
}

TEST_F(InProgressTest, ACreatorWhoOnlyWatchesIsOfferedTheGameAgainAfterBeingSentOut)
{
    // Ana made the game for Ben and only watches; a refused roster sends her to the main screen,
    // and later the window closes. Both times the way back is the main screen's offer, with no
    // seat of her own.
    const UserData ana = storedServerUser("Ana");
    // With include_creator false and no join of her own, Ana has no seat, and Ben is the only
    // player.
    const Game game = server.createGame(
        ana, Game {.name = "Watched", .card_count = 6, .player_count = 2, .include_creator = false});
    server.join(game.id, ben);
    const std::string gamePath = "/game/" + std::to_string(game.id) + "/";
    MainScreen& main = start();
    const Seconds ready = engine().time() + 8s;
    while (!main.gameButtons()->isVisible() && engine().time() < ready)
        step(0.1s);
    ASSERT_TRUE(main.gameButtons()->isVisible());
    // Puts the session in the state of a creator opening her game: a game and the creator flag,
    // but no player.
    session().game = server.getAs<Game>(gamePath);
    session().isCreator = true;
    engine().loadScene("VazaRezuPortrait");
    step(2s);
    ASSERT_EQ(sceneName(), QStringLiteral("VazaRezuPortrait"));
    ASSERT_EQ(http->sentTo(gamePath + "watch/"), 1);
    const std::optional<PlayerData> kept = playerFile().getPlayerData();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->game, game.id) << "the watched game is kept for the way back";
    // A record with a game but id 0 is how the file marks a watcher.
    EXPECT_EQ(kept->id, 0) << "with no seat";

    http->fault = [gamePath](const std::string& target) -> std::optional<HttpReply> {
        // Searching backwards from position 0 makes this a prefix test, so anything that follows
        // the path in the target is matched too.
        if (target.rfind(gamePath + "players/", 0) != 0)
            return std::nullopt;
        return HttpReply {.status = 409, .body = "Not in this game."};
    };
    // Long enough for a roster poll to run into the refusal and for the main screen to open.
    step(7s);
    ASSERT_EQ(sceneName(), QStringLiteral("StartScreenPortrait")) << "sent out";
    // Lifted before the offers are checked, because the first round goes on in the same run.
    http->fault = {};
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "after a restart" : "sent out");
        if (restarted) {
            ASSERT_EQ(lookedAfterStart(), GameInProgress::Outcome::Offered);
        } else {
            // The main screen is already open in this round, so the outcome is only waited for;
            // lookedAfterStart() would call start() again.
            const Seconds end = engine().time() + 15s;
            while (resume().outcome() != GameInProgress::Outcome::Offered && engine().time() < end)
                step(0.1s);
            ASSERT_EQ(resume().outcome(), GameInProgress::Outcome::Offered);
        }
        EXPECT_TRUE(resume().inProgressPanel()->isVisible());
        EXPECT_EQ(inProgress().gameName()->text(), QStringLiteral("Game: Watched"));
        EXPECT_FALSE(inProgress().heldPlayer) << "a watcher has no seat";
        // Restarting after the first round only leaves the second round's offer open for the
        // rejoin below.
        if (!restarted)
            killAndStartAgain();
    }

    inProgress().rejoinGame();
    step(1.5s);
    EXPECT_EQ(sceneName(), QStringLiteral("VazaRezuPortrait"));
    EXPECT_FALSE(session().pd);
    EXPECT_TRUE(session().isCreator);
    ASSERT_TRUE(session().game);
    EXPECT_EQ(session().game->id, game.id);
    step(1s);
    // The killed run had sent one such request too. Its count went with it, so 1 here belongs to
    // the new run alone.
    EXPECT_EQ(http->sentTo(gamePath + "watch/"), 1) << "the new run watches the game again";
}

TEST_F(InProgressTest, ACreatorWhoPlaysComesBackAsTheCreatorWhateverTheRunJoinedBefore)
{
    const UserData ana = storedServerUser("Ana");
    const Game game
        = server.createGame(ana, Game {.name = "Own", .card_count = 6, .player_count = 2, .include_creator = true});
    playerFile().savePlayerData(server.join(game.id, ana));
    ASSERT_EQ(lookedAfterStart(), GameInProgress::Outcome::Offered);
    // Earlier in this run Ana joined Ben's game.
    session().isJoiner = true;
    session().isCreator = false;
    // Both flags are wrong for this game at this point, so the rejoin has to set each of them from
    // the game's creator and not just add the missing one.
    inProgress().rejoinGame();
    step(1.5s);
    EXPECT_EQ(sceneName(), QStringLiteral("VazaRezuPortrait"));
    EXPECT_TRUE(session().isCreator);
    EXPECT_FALSE(session().isJoiner);
}

TEST_F(InProgressTest, AWatchedGameThatTheUserDidNotCreateClearsTheFile)
{
    // A record of watching Ben's game, which Ana did not create.
    const UserData ana = storedServerUser("Ana");
    const Game game = bensGame();
    // No id is given, so this is a watcher's record. Watching is only for the creator, and the
    // game names Ben, so there is nothing to offer.
    playerFile().savePlayerData(PlayerData {.user = ana.id, .game = game.id});
    EXPECT_EQ(lookedAfterStart(), GameInProgress::Outcome::Cleared);
    EXPECT_FALSE(playerFile().getPlayerData());
}

} // namespace
} // namespace vellomar::testing
