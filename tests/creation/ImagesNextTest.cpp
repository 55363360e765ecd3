// Next on the picture screen against the game server: the creator who plays, the creator who
// watches and the joiner each land in the match with their pictures on the server.

#include "ImagesFixture.h"

namespace vellomar::testing {
namespace {

// The scene a successful Next ends in. The tests wait for it before they read the server or the
// session, so the whole chain of requests has finished by then.
const QString kMatch = QStringLiteral("VazaRezuPortrait");

// Holds the creator's starting point. The session is filled in before the screen opens, because
// the slot count is settled on opening from the game found there.
class ImagesNextTest : public ImagesFixture {
protected:
    /// A creator's new game on the screen, with `pictures` slots filled and captioned.
    Images& creatorWithPictures(bool plays, int pictures)
    {
        signInOnServer("Creator");
        session().isCreator = true;
        session().game = newGame(12, 2, plays); // 3 slots
        // Its game number differs from the one the server will hand out. A test can therefore tell
        // a seat gained by joining from this leftover.
        session().pd = PlayerData {.id = 99, .game = 5}; // a seat from some earlier game
        Images& screen = openImages();
        QStringList paths;
        QStringList captions;
        // Pictures and captions are built in step, so picture i carries the text "Picture number
        // i+1". fillFromGallery needs exactly one caption per readable picture, as it presses OK
        // once for each.
        for (int i = 0; i < pictures; ++i) {
            paths << photo(QStringLiteral("p%1.png").arg(i));
            captions << QStringLiteral("Picture number %1").arg(i + 1);
        }
        // With no pictures the gallery is not opened at all, which leaves the slots untouched and
        // no caption panel in front.
        if (pictures > 0)
            fillFromGallery(screen, 0, paths, captions);
        return screen;
    }
};

// Three presses on Next must lead to one create, one join and one upload. The counts are read
// after the match scene is reached, so they cover everything the presses set off.
TEST_F(ImagesNextTest, ACreatorWhoPlaysCreatesJoinsUploadsOnceAndEntersTheMatch)
{
    Images& screen = creatorWithPictures(true, 2);
    session().game->creator = 0; // as a stale record would carry it
    screen.GotoNext();
    screen.GotoNext(); // a double click
    EXPECT_TRUE(screen.pleaseWaitPanel()->isVisible());
    // Half a second of virtual time separates the third press from the double click, so a guard
    // that held for just one frame would be caught too.
    step(0.5);
    screen.GotoNext();
    ASSERT_TRUE(runUntilScene(kMatch));

    EXPECT_EQ(http->sentTo("POST /game/create/"), 1);
    EXPECT_EQ(http->sentTo("/join/"), 1);
    EXPECT_EQ(http->sentTo("POST /game/pictures/"), 1);
    const Game& made = *session().game;
    ASSERT_GT(made.id, 0);
    // The record went in with creator 0, so this holds only if the id is filled in along the way.
    EXPECT_EQ(made.creator, session().user->id) << "the waiting room gives its creator the start button";
    EXPECT_EQ(made.creator_name, "Creator");
    ASSERT_TRUE(session().pd);
    // The session began with a seat in game 5. A match here means that the join's seat has
    // replaced it.
    EXPECT_EQ(session().pd->game, made.id);
    EXPECT_TRUE(session().isCreator);
    EXPECT_EQ(session().selectedCardBack, made.card_style);

    const std::vector<PictureLink> onServer = picturesOnServer(made.id);
    ASSERT_EQ(onServer.size(), 2U);
    EXPECT_EQ(onServer[0].description, "Picture number 1");
    // The list is requested as the creator's own seat. Its size is asserted before the first entry
    // is read.
    const auto roster = server.getAs<PlayerListData>(
        "/game/" + std::to_string(made.id) + "/players/" + std::to_string(session().pd->id) + "/");
    ASSERT_EQ(roster.players.size(), 1U);
    EXPECT_EQ(roster.players[0].pics_uploaded, 2) << "the pictures belong to the creator's seat, not to player 0";
    // The new seat is kept in the player's data file as well as in the session, and the two must
    // agree.
    EXPECT_EQ(app->files().playerData.getPlayerData(), session().pd);
}

// The first press creates the game before the screen stops to ask about the missing pictures. The
// id it leaves in the session is what makes the second press reuse that game.
TEST_F(ImagesNextTest, AfterNoPicturesTheNextPressUploadsWithoutASecondGame)
{
    Images& screen = creatorWithPictures(true, 0);
    screen.GotoNext();
    EXPECT_FALSE(screen.pleaseWaitPanel()->isVisible()) << "nothing to send: no wait";
    step(2);
    EXPECT_TRUE(screen.confirmPanel()->isVisible());
    EXPECT_EQ(sceneName(), QStringLiteral("ImagesPortrait"));
    // Noted before the second press, so that the comparison after the match can show the id has
    // not changed.
    const int game = session().game->id;
    ASSERT_GT(game, 0);

    screen.confirmPanel()->close();
    fillFromGallery(screen, 0, {photo("late.png")}, {QStringLiteral("Late")});
    screen.GotoNext();
    ASSERT_TRUE(runUntilScene(kMatch));
    EXPECT_EQ(http->sentTo("POST /game/create/"), 1);
    EXPECT_EQ(http->sentTo("/join/"), 1);
    EXPECT_EQ(session().game->id, game);
    EXPECT_EQ(picturesOnServer(game).size(), 1U);
}

TEST_F(ImagesNextTest, AFailedCreateClosesTheWaitSaysSoKeepsThePicturesAndMayBeTriedAgain)
{
    Images& screen = creatorWithPictures(true, 2);
    // A reply returned here takes the place of the server's answer, while nullopt lets the request
    // through.
    http->fault = [](const std::string& target) -> std::optional<HttpReply> {
        if (target.starts_with("/game/create/"))
            return HttpReply {.status = 500, .body = "{\"error\":\"down for a moment\"}"};
        return std::nullopt;
    };
    screen.GotoNext();
    step(1);
    EXPECT_FALSE(screen.pleaseWaitPanel()->isVisible());
    EXPECT_TRUE(screen.errorPanel()->isVisible());
    EXPECT_FALSE(screen.errorText()->text().isEmpty());
    EXPECT_TRUE(screen.slot(0).filled());
    EXPECT_TRUE(screen.slot(1).filled());
    // The id is still 0, so the next press counts as a first attempt and creates the game.
    EXPECT_EQ(session().game->id, 0);

    // The fault must be lifted before the retry, or the second create would get the same 500.
    http->fault = nullptr;
    screen.errorPanel()->close();
    screen.GotoNext();
    ASSERT_TRUE(runUntilScene(kMatch));
    EXPECT_EQ(picturesOnServer(session().game->id).size(), 2U);
}

// A watching creator has a create request of his own and takes no seat, hence one watcher request
// and no join.
TEST_F(ImagesNextTest, ACreatorWhoWatchesCreatesTheGameWithItsPictures)
{
    Images& screen = creatorWithPictures(false, 2);
    screen.GotoNext();
    ASSERT_TRUE(runUntilScene(kMatch));
    EXPECT_EQ(http->sentTo("POST /game/create/watcher/"), 1);
    EXPECT_EQ(http->sentTo("/join/"), 0);
    const Game& made = *session().game;
    ASSERT_GT(made.id, 0);
    EXPECT_EQ(made.creator, session().user->id);
    EXPECT_FALSE(made.include_creator);
    EXPECT_TRUE(session().isCreator);
    EXPECT_EQ(picturesOnServer(made.id).size(), 2U);
    EXPECT_EQ(app->files().prevGame.getPrevGameData()->name, "Holiday pictures");

    // Back at the game he watches for more pictures, with the seat of some earlier game still
    // kept: they go to this game as the watcher's (player 0), and the server takes them.
    const Game watched = made;
    // A seat whose game differs from the watched one must not lend its id 99 to the upload.
    session().pd = PlayerData {.id = 99, .game = 5};
    Images& again = openImages();
    fillFromGallery(again, 0, {photo("w1.png", {600, 900}, Qt::darkBlue)}, {QStringLiteral("Watcher's third")});
    again.GotoNext();
    ASSERT_TRUE(runUntilScene(kMatch));
    // This shorter path also covers the watcher request, so 1 means that the second visit created
    // nothing.
    EXPECT_EQ(http->sentTo("/game/create/"), 1);
    const std::optional<Pictures> sent = tryFromJson<Pictures>(http->lastBodyTo("POST /game/pictures/"));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->game, watched.id);
    EXPECT_EQ(sent->player_id, 0);
    EXPECT_FALSE(session().pd) << "no seat in a watched game";
    const std::vector<PictureLink> onServer = picturesOnServer(watched.id);
    // Two pictures came with the create and one from this visit. The new one is listed last, at
    // index 2.
    ASSERT_EQ(onServer.size(), 3U);
    EXPECT_EQ(onServer[2].description, "Watcher's third");
}

TEST_F(ImagesNextTest, AJoinerUploadsToTheSeatItWasGivenAndReturningCreatorsAddToTheirGame)
{
    const UserData host = server.createUser("Host");
    Game settings = newGame(20, 2, true);
    const Game hosted = server.createGame(host, settings);
    server.join(hosted.id, host);

    const UserData guest = signInOnServer("Guest");
    const PlayerData seat = server.join(hosted.id, guest);
    session().game = hosted;
    session().pd = seat;
    session().isCreator = false;
    // Carries the number of pictures the seat still owes to the screen, which takes it over on
    // opening.
    session().picsCount = seat.pics_needed;
    Images& screen = openImages();
    ASSERT_EQ(screen.picsCount(), seat.pics_needed);
    // Two pictures follow, so the server must have asked this seat for at least two.
    ASSERT_GE(screen.picsCount(), 2);
    fillFromGallery(
        screen, 0, {photo("g1.png"), photo("g2.png")}, {QStringLiteral("Guest one"), QStringLiteral("Guest two")});
    screen.GotoNext();
    ASSERT_TRUE(runUntilScene(kMatch));
    // The setup called the server object directly, so these counts hold just what the screen sent:
    // no create and no join.
    EXPECT_EQ(http->sentTo("/game/create/"), 0);
    EXPECT_EQ(http->sentTo("/join/"), 0);
    const std::vector<PictureLink> onServer = picturesOnServer(hosted.id);
    ASSERT_EQ(onServer.size(), 2U);
    EXPECT_EQ(onServer[1].description, "Guest two");

    // The host comes back to the same game for more pictures: they go to it, with no new game.
    session().user = host;
    session().game = hosted;
    session().isCreator = true;
    session().pd = server.join(hosted.id, host);
    Images& again = openImages();
    fillFromGallery(again, 0, {photo("h1.png", {600, 900}, Qt::darkGreen)}, {QStringLiteral("Host one")});
    again.GotoNext();
    ASSERT_TRUE(runUntilScene(kMatch));
    EXPECT_EQ(http->sentTo("/game/create/"), 0);
    // The guest's two pictures plus the host's one.
    EXPECT_EQ(picturesOnServer(hosted.id).size(), 3U);
}

// Next sends nothing and stops at the question. Entering the match takes the separate
// jumpToVazaRezu call, which needs no upload first.
TEST_F(ImagesNextTest, AJoinerWithNoPicturesIsAskedAndMayGoOnWithout)
{
    const UserData host = server.createUser("Host");
    const Game hosted = server.createGame(host, newGame(12, 2, true));
    const UserData guest = signInOnServer("Guest");
    session().game = hosted;
    session().pd = server.join(hosted.id, guest);
    Images& screen = openImages();
    screen.GotoNext();
    step(0.2);
    EXPECT_FALSE(screen.pleaseWaitPanel()->isVisible());
    EXPECT_TRUE(screen.confirmPanel()->isVisible());
    EXPECT_EQ(http->sentTo("/game/pictures/"), 0);
    screen.jumpToVazaRezu();
    ASSERT_TRUE(runUntilScene(kMatch));
}

} // namespace
} // namespace vellomar::testing
