/*
 * Runs GameInfoScript inside a windowless application whose HTTP requests the tests answer by
 * hand, covering joining, postponing, rejoining and leaving a game. SetUp makes the application,
 * signs a user in and only then opens a scene holding the script, which is pointed at two dialogs
 * of the fixture. The tests write the script's and session's fields directly, call an action and
 * step virtual time so that replies and delayed panels take effect. Results are read from the
 * session, the stored files, the number of requests and the active scene's name.
 */
#include "PersistentData/PlayerDataLoader.h"
#include "com/ComFixture.h"
#include "lobby/GameInfoScript.h"
#include "lobby/LobbyFixture.h"

namespace vellomar::testing {
namespace {

class GameInfoTest : public LobbyFixture {
protected:
    // Owned by the application, so it is valid only until the application is reset.
    FakeHttp* http = nullptr;
    GameInfoScript* info = nullptr;
    // The script keeps plain pointers to both dialogs. As members they outlive it, because
    // TearDown drops the application before the fixture's members are destroyed.
    Dialog searchInfo;
    Dialog searchList;

    void SetUp() override
    {
        // Must come first: it replaces the application, and the scenes and the user below are set
        // on whichever one is current.
        startOverFakeHttp(http);
        // Empty scenes are enough here, since the tests check only which scene a join or rejoin
        // leads to.
        for (const char* name : {"ImagesPortrait", "VazaRezuPortrait"})
            engine().registerScene(QString::fromLatin1(name), [](Scene&) {});
        signIn();
        openScene("Info", [this](Scene& scene) {
            scene.add<GameInfoScript>(GameInfoScript::Services {session(), app->server().games, app->server().pictures,
                app->files().playerData, app->files().prevGame});
        });
        info = &find<GameInfoScript>();
        info->gameInfoPanel = &searchInfo;
        info->gameListPanel = &searchList;
    }
    [[nodiscard]] QString sceneName() const { return app->engine().activeScene()->name(); }
};

TEST_F(GameInfoTest, AFailedJoinSaysWhyOnTheRightPanelAndGivesTheButtonsBack)
{
    for (const bool invitation : {true, false}) {
        SCOPED_TRACE(invitation);
        info->errorPanel()->close();
        info->gameInvite = invitation;
        searchInfo.show();
        info->selectedGame.id = 5;
        info->joinGame();
        EXPECT_FALSE(info->buttons()->isVisible());
        // Gives the join request time to go out, so that there is one to answer.
        step(0.05);
        http->answer(410, "gone");
        step(0.05);
        EXPECT_TRUE(info->buttons()->isVisible());
        // A failed invitation keeps its panel open, while a game picked from the search has its
        // panel closed.
        EXPECT_EQ(searchInfo.isVisible(), invitation);
        // The message comes after a pause: still hidden 0.05 s after the reply, shown by 0.45 s.
        EXPECT_FALSE(info->errorPanel()->isVisible());
        step(0.4);
        EXPECT_TRUE(info->errorPanel()->isVisible());
        EXPECT_EQ(info->errorText()->text(),
            invitation ? "This game is no longer available."
                       : "There was an issue joining the game, please try again.");
    }
}

TEST_F(GameInfoTest, LaterPutsTheInvitationAsideAndTheGameGoesOn)
{
    // On a desktop the game's window is where the player is: "Later" closes the invitation
    // instead of quitting, and the inbox shows it again on its next pass.
    Dialog invitation;
    bool restored = false;
    info->panel = &invitation;
    info->restoreBackground = [&restored] { restored = true; };
    info->gameInvite = true;
    info->selectedGame.id = 5;
    invitation.show();
    info->laterJoinGame();
    step(0.1);
    EXPECT_FALSE(invitation.isVisible());
    EXPECT_TRUE(restored);
    EXPECT_EQ(http->count(), 0U) << "nothing is joined or declined";
    EXPECT_EQ(sceneName(), "Info");
    // The dialog is local to this test, but the script lives until TearDown, so the pointer must
    // not be left behind.
    info->panel = nullptr;
}

TEST_F(GameInfoTest, ARefusedTextInvitationAnswerStillJoins)
{
    session().gameInviteFromSMS = true;
    info->selectedGame.id = 5;
    // With only the creator uploading, the reply's pics_needed of 3 does not send the joiner to
    // the picture screen.
    info->selectedGame.only_creator_uploads = true;
    info->joinGame();
    step(0.05);
    ASSERT_EQ(http->count(), 1U);
    http->answer(500, "no such text invitation");
    step(0.05);
    // The failed answer to the text invitation is not the end: the join follows as a second
    // request.
    ASSERT_EQ(http->count(), 2U);
    EXPECT_TRUE(http->last().url.ends_with("/game/5/join/")) << http->last().url;
    http->answer(200, R"({"id":31,"user":7,"game":5,"pics_needed":3})");
    step(0.1);
    EXPECT_EQ(session().pd->id, 31);
    EXPECT_EQ(sceneName(), "VazaRezuPortrait");
}

TEST_F(GameInfoTest, ARejoinGoesWhereThePicturesStillMissing)
{
    struct Case {
        bool picsRequired;
        bool onlyCreator;
        bool creator;
        int needed;
        int uploaded;
        const char* scene;
        int picsCount;
    };
    // The picture screen comes up only while uploads are missing. A joiner with 3 of 4 gets
    // picsCount 4 - 3 = 1; a creator with 5 of 6 goes there too, but picsCount stays 0.
    for (const Case& c :
        {Case {false, false, false, 4, 0, "VazaRezuPortrait", 0}, Case {true, true, true, 6, 5, "ImagesPortrait", 0},
            Case {true, true, true, 6, 6, "VazaRezuPortrait", 0}, Case {true, true, false, 0, 0, "VazaRezuPortrait", 0},
            Case {true, false, false, 4, 3, "ImagesPortrait", 1},
            Case {true, false, false, 4, 4, "VazaRezuPortrait", 0}}) {
        SCOPED_TRACE(c.scene + std::to_string(c.uploaded));
        Game game;
        game.id = 9;
        game.card_count = 12;
        game.pics_required = c.picsRequired;
        game.only_creator_uploads = c.onlyCreator;
        game.creator = c.creator ? session().user->id : 99;
        game.card_style = -30;
        PlayerData player;
        player.id = 4;
        player.pics_needed = c.needed;
        player.pics_uploaded = c.uploaded;
        session().game = game;
        session().pd = player;
        session().isJoiner = false;
        session().isCreator = c.creator; // as the rejoin works it out from the game's creator
        // Cleared in each pass because rejoinScene() may set it, and a count from an earlier case
        // would hide a mistake.
        session().picsCount = 0;
        info->selectedGame = game;
        EXPECT_EQ(info->rejoinScene(), c.scene);
        EXPECT_EQ(session().picsCount, c.picsCount);
    }
    // The session still holds the last case, with 4 of 4 pictures and isCreator false. Changing
    // the creator means that rejoinGame() itself has to turn isCreator to true.
    session().game->creator = session().user->id; // the user's own game, rejoined
    info->selectedGame = *session().game;
    info->rejoinGame();
    step(1.1);
    EXPECT_EQ(sceneName(), "VazaRezuPortrait");
    EXPECT_TRUE(session().isCreator);
    EXPECT_EQ(session().selectedCardBack, -30);
}

TEST_F(GameInfoTest, LeavingWithoutAPlayerSendsNothingAndKeepsTheGameAsThePrevious)
{
    // Only the file knows this player; the session has none. Leaving therefore has no seat to give
    // up on the server, yet must still clear the file.
    PlayerData stale;
    stale.id = 3;
    app->files().playerData.savePlayerData(stale);
    Game game;
    game.id = 12;
    game.name = "Left behind";
    session().game = game;
    info->leaveGame();
    step(0.1);
    EXPECT_EQ(http->count(), 0U);
    EXPECT_FALSE(app->files().playerData.getPlayerData());
    ASSERT_TRUE(app->files().prevGame.getPrevGameData());
    EXPECT_EQ(app->files().prevGame.getPrevGameData()->name, "Left behind");
}

} // namespace
} // namespace vellomar::testing
