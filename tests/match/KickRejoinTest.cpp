// Removing a player from the waiting room, and the seat offered again to someone who reaches the
// match without one, against the real server.

#include "MatchFixture.h"
#include "UtilsClasses/PopupBox.h"
#include "UtilsClasses/SceneNames.h"
#include "com/ChatCom.h"
#include "match/PlayerList/KickPlayer.h"
#include "match/PlayerList/Messages.h"
#include "match/PlayerList/RejoinGame.h"
#include "match/SmsInvites.h"
#include "match/VazaRezuScript.h"
#include "platform/UrlOpener.h"
#include "presentation/art/CardArtLibrary.h"

namespace vellomar::testing {
namespace {

// Exercises what a tap on a roster row, a team header or the rejoin prompt does to the session,
// the server's roster and the scene on display. The constructor registers the match scene with its
// panels, plus two bare scenes that only write their name into shown, so a test reads there where
// the player ended up. A test first puts the session into the state of the person on this device,
// then loads the match scene, and lets time pass with advance() so that requests and polls can
// finish. Loading the scene again builds a new screen, and the QPointer follows it.
struct People : MatchTest {
    CardArtLibrary art;
    ChatCom chat {frame, kAddress};
    RecordingUrlOpener opener;
    PlayerListLoader* loader = nullptr;
    QPointer<VazaRezuScript> screen;
    std::vector<PlayerData> saved;
    QString shown;

    // The match scene goes before the art library that its table drew from.
    ~People() override { engine.clearScenes(); }

    People()
    {
        // The loader sits in the persistent scene because the match scene is loaded more than once
        // in some tests, and each new screen is handed this same loader.
        loader = &engine.persistentScene().add<PlayerListLoader>(session, games);
        engine.registerScene("VazaRezuPortrait", [this](Scene& scene) {
            screen = &scene.add<VazaRezuScript>(
                VazaRezuScript::Services {session, games, pictures, *loader, art, [](const QImage&) {}});
            // The panels are added to the same scene as the screen, so they are built anew with it
            // on each load. The callback of RejoinGame stands in for storage: it collects the
            // players that would be saved.
            screen->setPeople({
                .chat = &scene.add<Messages>(session, chat),
                .kickPlayer = &scene.add<KickPlayer>(session, games),
                .rejoin = &scene.add<RejoinGame>(
                    session, games, pictures, [this](const PlayerData& player) { saved.push_back(player); }),
                .sms = &scene.add<SmsInvites>(session, opener, QStringLiteral("https://vellomar.test")),
            });
            shown = "match";
        });
        // The name is captured by value, which is enough: it points to a string literal that
        // outlives the loop and the scene.
        for (const char* name : {"StartScreenPortrait", "ImagesPortrait"})
            engine.registerScene(name, [this, name](Scene&) { shown = name; });
    }

    Game twoSeats(bool pictures = false)
    {
        // Ann, the creator, takes one of the two seats, which leaves exactly one for Bob or for
        // someone who gets there before him. With pictures set, a player who joins has to pass the
        // picture screen first.
        Game settings = fridayGame(2);
        settings.card_style = -18;
        settings.game_speed = 4;
        settings.pics_required = pictures;
        return createAndJoin(settings);
    }

    std::vector<PlayerData> rosterOf(const Game& game, const PlayerData& asker)
    {
        // Asks the server directly instead of reading session.pld, which changes only when the
        // client polls. A test can so tell what the server holds from what the screen has learned.
        return server
            .getAs<PlayerListData>("/game/" + std::to_string(game.id) + "/players/" + std::to_string(asker.id)
                + "/?watcher=false&last_id=0")
            .players;
    }

    /// Bob's device, which has his old player of `game`.
    void becomeBob(const UserData& bobUser, const PlayerData& bobPlayer)
    {
        // Only the person changes; session.game stays as it is. It is called before the scene is
        // loaded, so the screen starts out with Bob's rights and his old player.
        session.user = bobUser;
        session.pd = bobPlayer;
        session.isCreator = false;
        session.isJoiner = true;
    }
};

TEST_F(People, TheCreatorKicksAPlayerBeforeTheStartAndTheRosterFollowsTheServer)
{
    const Game game = twoSeats();
    // The markup in the name must come out as plain characters in the question that the kick panel
    // asks.
    const PlayerData bob = server.join(game.id, server.createUser("Bob <i>the</i> Great"));
    engine.loadSceneNow("VazaRezuPortrait");
    advance(0.6s);
    ASSERT_TRUE(session.pld);
    // Both must be on the roster first, or the drop to one player further down would prove
    // nothing.
    ASSERT_EQ(session.pld->players.size(), 2U);

    screen->playerClicked(bob);
    KickPlayer& kick = *screen->kickPlayer();
    ASSERT_TRUE(kick.panel()->isVisible());
    EXPECT_FALSE(screen->chat()->panel()->isVisible()) << "before the start, a tap is the kick";
    EXPECT_EQ(kick.text()->text().toStdString(), "Are you sure you want to kick Bob <i>the</i> Great from the game?");
    kick.kick();
    EXPECT_FALSE(kick.panel()->isVisible());
    advance(0.1s);
    // The server has dropped Bob at once, while the client's own roster is checked only after the
    // next five seconds, when a poll has brought the change.
    EXPECT_EQ(rosterOf(game, *session.pd).size(), 1U);
    advance(5s);
    EXPECT_EQ(session.pld->players.size(), 1U) << "the next poll shows it";
    EXPECT_EQ(screen->roster()->countText().toStdString(), "1/2");
    EXPECT_EQ(shown.toStdString(), "match");
}

TEST_F(People, AJoinerTapsARowToWriteToThatPlayer)
{
    const Game game = twoSeats();
    const UserData bobUser = server.createUser("Bob");
    const PlayerData bob = server.join(game.id, bobUser);
    // Copied before becomeBob() replaces session.pd, since Ann's player is the one to be tapped.
    const PlayerData ann = *session.pd;
    becomeBob(bobUser, bob);
    engine.loadSceneNow("VazaRezuPortrait");
    advance(0.6s);
    screen->playerClicked(ann);
    EXPECT_FALSE(screen->kickPlayer()->panel()->isVisible());
    ASSERT_TRUE(screen->chat()->panel()->isVisible());
    EXPECT_EQ(screen->chat()->header()->text().toStdString(), "Message for Ann");
    EXPECT_FALSE(screen->rejoin()->panel()->isVisible()) << "Bob is seated";
}

TEST_F(People, SomeoneWhoLeftIsOfferedTheSeatAgainAndRejoinsThroughThePictureScreen)
{
    const Game game = twoSeats(true);
    const UserData bobUser = server.createUser("Bob");
    const PlayerData oldSeat = server.join(game.id, bobUser);
    // Bob left the waiting room on another device; this one still holds his old player.
    ASSERT_EQ(server
                  .post("/game/" + std::to_string(game.id) + "/remove/" + std::to_string(oldSeat.id) + "/",
                      toJson(JoinData {.player_name = bobUser.login_name}))
                  .status,
        200);
    becomeBob(bobUser, oldSeat);
    engine.loadSceneNow("VazaRezuPortrait");
    advance(0.6s);
    RejoinGame& rejoin = *screen->rejoin();
    ASSERT_TRUE(rejoin.panel()->isVisible());
    EXPECT_EQ(rejoin.text()->text().toStdString(), "Would you like to rejoin Friday game?");

    // Holding the replies keeps the first request open while the second press comes. The hold is
    // lifted before releaseAll(), so that requests which follow from the released ones are not
    // held in their turn.
    http.hold = true;
    rejoin.rejoin();
    rejoin.rejoin(); // a second press while the first runs sends nothing more
    http.hold = false;
    http.releaseAll();
    advance(0.5s);
    EXPECT_EQ(http.sentTo("/join/"), 1);
    ASSERT_EQ(saved.size(), 1U);
    ASSERT_TRUE(session.pd);
    // The new player must be both saved and current in the session; the old seat is gone from the
    // server and could not be used to ask for the roster below.
    EXPECT_EQ(session.pd->id, saved[0].id);
    EXPECT_TRUE(session.isJoiner);
    EXPECT_FALSE(session.isCreator);
    EXPECT_EQ(session.picsCount, session.pd->pics_needed);
    EXPECT_EQ(shown.toStdString(), "ImagesPortrait");
    // Asked with the new player's id, this shows that the server seated Bob again and that not
    // only the session was changed.
    const auto roster = rosterOf(game, *session.pd);
    EXPECT_TRUE(std::any_of(roster.begin(), roster.end(), [&](const PlayerData& p) { return p.id == session.pd->id; }));
}

TEST_F(People, ARefusedRejoinSaysSoOnThePromptWhichStays)
{
    const Game game = twoSeats(true);
    const UserData bobUser = server.createUser("Bob");
    const PlayerData oldSeat = server.join(game.id, bobUser);
    ASSERT_EQ(server
                  .post("/game/" + std::to_string(game.id) + "/remove/" + std::to_string(oldSeat.id) + "/",
                      toJson(JoinData {.player_name = bobUser.login_name}))
                  .status,
        200);
    // Carol took the free seat meanwhile: the server refuses Bob's return.
    server.join(game.id, server.createUser("Carol"));
    becomeBob(bobUser, oldSeat);
    engine.loadSceneNow("VazaRezuPortrait");
    advance(0.6s);
    RejoinGame& rejoin = *screen->rejoin();
    ASSERT_TRUE(rejoin.panel()->isVisible());

    rejoin.rejoin();
    advance(0.5s);
    EXPECT_EQ(http.sentTo("/join/"), 1) << "a refusal is not sent again by itself";
    EXPECT_TRUE(saved.empty());
    EXPECT_EQ(shown.toStdString(), "match");
    EXPECT_TRUE(rejoin.panel()->isVisible());
    EXPECT_EQ(rejoin.text()->text().toStdString(), "There was an issue joining the game, please try again.");

    // The refusal must leave the prompt usable: the guard that swallows a second press during a
    // running request has to be released when that request fails.
    rejoin.rejoin();
    advance(0.5s);
    EXPECT_EQ(http.sentTo("/join/"), 2) << "Yes asks again";
    rejoin.quit();
    advance(1.1s);
    EXPECT_EQ(shown.toStdString(), "StartScreenPortrait");
}

TEST_F(People, RejoinInAGameWhereOnlyTheCreatorGivesPicturesGoesStraightToTheMatch)
{
    // Pictures are required, but only from the creator, so Bob owes none and the picture screen is
    // skipped.
    Game settings = fridayGame(2);
    settings.pics_required = true;
    settings.only_creator_uploads = true;
    const Game game = createAndJoin(settings);
    const UserData bobUser = server.createUser("Bob");
    // Bob has a user but no seat. His player belongs to the game with the next id, so holding a
    // player at all is not enough to count as seated.
    becomeBob(bobUser, PlayerData {.id = 999, .user = bobUser.id, .game = game.id + 1});
    engine.loadSceneNow("VazaRezuPortrait");
    advance(0.1s);
    ASSERT_TRUE(screen->rejoin()->panel()->isVisible()) << "a player of another game has no seat here";
    // The first load already wrote "match" here. Without clearing it, the check below would pass
    // even if the rejoin loaded nothing.
    shown.clear();
    screen->rejoin()->rejoin();
    advance(0.5s);
    EXPECT_EQ(shown.toStdString(), "match");
}

TEST_F(People, ACreatorWhoPlaysButHasNoSeatRejoinsAsTheCreatorAndCanStart)
{
    // The join of a repeated game failed: the creator holds the finished game's player.
    Game settings = fridayGame(2);
    settings.include_creator = true;
    settings.only_creator_uploads = true;
    // The game is created on the server without the fixture's join, so Ann is its creator but has
    // no player in it, while Bob has taken one of the two seats.
    const UserData ann = server.createUser("Ann");
    const Game game = server.createGame(ann, settings);
    server.join(game.id, server.createUser("Bob"));
    session.user = ann;
    session.game = game;
    session.pd = PlayerData {.id = 999, .user = ann.id, .game = game.id - 1};
    session.isCreator = true;
    engine.loadSceneNow("VazaRezuPortrait");
    advance(0.1s);
    ASSERT_TRUE(screen->rejoin()->panel()->isVisible());
    screen->rejoin()->rejoin();
    advance(0.5s);
    ASSERT_EQ(shown.toStdString(), "match");
    // The role must survive the rejoin. For Bob the same call ends with isJoiner set; here that
    // would cost Ann the start button.
    EXPECT_TRUE(session.isCreator);
    EXPECT_FALSE(session.isJoiner);
    ASSERT_TRUE(session.pd);
    EXPECT_EQ(session.pd->game, game.id);

    // A fresh load shows that the new seat holds: the prompt stays away, and after some polling
    // the start button is there.
    engine.loadSceneNow("VazaRezuPortrait");
    advance(5.5s);
    EXPECT_TRUE(screen->waitingRoom()->startGameButton()->isVisible()) << "the creator starts the game";
    EXPECT_FALSE(screen->rejoin()->panel()->isVisible());
}

TEST_F(People, SeatedPlayersAndTheWatcherAreNotAsked)
{
    const Game game = twoSeats();
    engine.loadSceneNow("VazaRezuPortrait");
    advance(0.6s);
    EXPECT_FALSE(screen->rejoin()->panel()->isVisible()) << "the creator who plays";

    // Only the session's copy of the game is changed. With include_creator off and no player, the
    // same person now counts as a watcher, and the scene is loaded again so that a new screen
    // judges this state.
    session.game->include_creator = false;
    session.pd.reset();
    engine.loadSceneNow("VazaRezuPortrait");
    advance(0.6s);
    EXPECT_FALSE(screen->rejoin()->panel()->isVisible()) << "the creator who watches";
    (void)game;
}

TEST_F(People, ACreatorWhoOnlyWatchesGetsAWatcherWhoseCardBackLinkCanBeSent)
{
    const UserData creator = server.createUser("Ann");
    Game settings = fridayGame(2);
    // The creator never joins and session.pd stays empty, so the screen has to obtain a watcher
    // from the server; one request must be enough.
    settings.include_creator = false;
    session.user = creator;
    session.game = server.createGame(creator, settings);
    session.isCreator = true;
    engine.loadSceneNow("VazaRezuPortrait");
    advance(0.6s);
    const MatchState& state = screen->state();
    EXPECT_GT(state.watcherID, 0);
    EXPECT_EQ(http.sentTo("/watch/"), 1);
    // The link offered for sending must be the one kept in the match state for this watcher.
    EXPECT_EQ(screen->sms()->cardBackLink().toStdString(), state.watcherCardBackURL);
    EXPECT_FALSE(screen->rejoin()->panel()->isVisible()) << "the watcher has its place";
}

TEST_F(People, QuittingThePromptReturnsToTheMainScreen)
{
    const Game game = twoSeats();
    const UserData bobUser = server.createUser("Bob");
    becomeBob(bobUser, PlayerData {.id = 999, .user = bobUser.id, .game = game.id + 1});
    engine.loadSceneNow("VazaRezuPortrait");
    advance(0.1s);
    screen->rejoin()->quit();
    // The change of scene is delayed: after 0.5 s the match is still shown, and at 1.1 s the main
    // screen has replaced it.
    advance(0.5s);
    EXPECT_EQ(shown.toStdString(), "match");
    advance(0.6s);
    EXPECT_EQ(shown.toStdString(), "StartScreenPortrait");
}

TEST_F(People, ATeamHeaderPutsThePlayerInThatTeamUnlessItIsFull)
{
    Game settings;
    settings.name = "Teams";
    settings.card_count = 12;
    settings.card_range = CardSelection::RANDOM;
    // Four players in two teams make two seats each. Bob and Cleo are put into team 1 through the
    // server, which fills it before Ann taps its header.
    settings.player_count = 4;
    settings.team = true;
    settings.team_count = 2;
    const Game game = createAndJoin(settings);
    for (const char* name : {"Bob", "Cleo"}) {
        const PlayerData other = server.join(game.id, server.createUser(name));
        ASSERT_EQ(server
                      .post("/game/" + std::to_string(game.id) + "/player/" + std::to_string(other.id) + "/team/",
                          "{\"team\":1}")
                      .status,
            200);
    }
    engine.loadSceneNow("VazaRezuPortrait");
    advance(0.6s);

    screen->joinTeam(1);
    advance(0.1s);
    // Counts the popups in the active scene anew at each call; qobject_cast gives null for
    // components of other types.
    const auto popups = [this] {
        const auto& all = engine.activeScene()->components();
        return std::count_if(all.begin(), all.end(),
            [](const std::unique_ptr<Component>& c) { return qobject_cast<PopupBox*>(c.get()) != nullptr; });
    };
    EXPECT_EQ(popups(), 1) << "two seats a team, and Bob and Cleo have team 1's";

    // Team 2 is empty, so this tap succeeds. The count of popups stays at 1 because the first one
    // is still in the scene and no other is added.
    screen->joinTeam(2);
    advance(0.1s);
    const auto roster = rosterOf(game, *session.pd);
    const auto me
        = std::find_if(roster.begin(), roster.end(), [&](const PlayerData& p) { return p.id == session.pd->id; });
    // Stops the test before the iterator is read if the player is missing from the roster.
    ASSERT_NE(me, roster.end());
    EXPECT_EQ(me->team, 2);
    EXPECT_EQ(popups(), 1);
}

} // namespace
} // namespace vellomar::testing
