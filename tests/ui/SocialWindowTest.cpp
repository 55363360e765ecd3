// The friends, the game search and the invitations of the main screen in the real window, with
// the real game server behind it: each dialog is reached by the presses a player makes, and
// what it shows comes from the server.

#include "DataStructs/Json.h"
#include "PersistentData/UserDataLoader.h"
#include "app/Application.h"
#include "app/ScreenItems.h"
#include "app/Window.h"
#include "lobby/ContactsList.h"
#include "lobby/FriendLists.h"
#include "lobby/FriendRequests.h"
#include "lobby/GameInfoScript.h"
#include "lobby/GameScrollList.h"
#include "lobby/Invitations.h"
#include "lobby/LobbyPanels.h"
#include "lobby/MainScreen.h"
#include "lobby/MainSettings.h"
#include "lobby/NewGameEntry.h"
#include "lobby/ShopScript.h"
#include "lobby/Showcase.h"
#include "presentation/theme/Themes.h"
#include "server/ServerFixture.h"
#include "support/AppWindowTest.h"
#include "support/InProcessServer.h"

#include <QClipboard>
#include <QFont>
#include <QGuiApplication>
#include <QQuickItem>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace vellomar::testing {
namespace {

/// Ann's main screen, on a server where she has an account.
struct SocialWindowTest : AppWindowTest {
    // The in-process client refers to this server, so the server has to outlive the application.
    std::unique_ptr<server::test::TestServer> server = std::make_unique<server::test::TestServer>();
    // Borrowed from the application, which owns the client. It is set while the application is
    // being made and is dangling once the application is gone.
    InProcessServer* http = nullptr;
    UserData ann;

    void SetUp() override
    {
        // Ann is created on the server before the application exists, so the id and friend code
        // she signs in with are ones the server knows.
        ann = server->createUser("Ann");
        app = machine.makeApplication([this](Scheduler& scheduler) -> std::unique_ptr<HttpClient> {
            auto made = std::make_unique<InProcessServer>(scheduler, *server);
            // The raw pointer is taken before ownership leaves this function, since the tests need
            // it later to hold, fail and count requests.
            http = made.get();
            return made;
        });
        signIn(ann);
    }
    void TearDown() override
    {
        // The base class takes down what uses the server first. Resetting the server earlier would
        // leave the client with a dead reference.
        AppWindowTest::TearDown();
        server.reset();
    }

    MainScreen& main() { return *app->engine().activeScene()->find<MainScreen>(); }
    GameScrollList& search() { return *app->engine().activeScene()->find<GameScrollList>(); }
    // Reaches a panel through a pointer to a LobbyPanels member, as in
    // panel<ContactsList>(&LobbyPanels::contacts). The members are plain QObject pointers, so T
    // must be the real type: a wrong one makes qobject_cast return null, which is then
    // dereferenced.
    template <class T> T& panel(QObject* LobbyPanels::*which)
    {
        return *qobject_cast<T*>(qobject_cast<LobbyPanels*>(main().panels)->*which);
    }

    /// `a` and `b` become friends, as the server has it once `b` accepts.
    void befriend(const UserData& a, const UserData& b)
    {
        // The request carries the sender's id and the recipient's code, while the accepting step
        // needs the request's own id, which is why b's list is read back. The loop accepts
        // everything waiting for b, not just the request from a.
        server->post("/friend/request/", toJson(FriendInvite {a.id, b.friend_code}));
        for (const FriendRequest& request :
            server->listOf<FriendRequest>("/friend/user/" + std::to_string(b.id) + "/request/"))
            server->post("/friend/" + std::to_string(request.id) + "/process/", R"({"accept":true})");
    }
    /// A game of Ruth's with room for `seats`, to which she invites Ann.
    Game invitedToRuthsGame(int seats)
    {
        const UserData ruth = server->createUser("Ruth");
        Game settings;
        settings.name = "Pairs at the lake";
        settings.card_count = 12;
        settings.player_count = seats;
        Game game = server->createGame(ruth, settings);
        // The invitation names game, sender and recipient by their server ids, so both users and
        // the game have to exist before it is posted.
        server->post("/user/invite/",
            R"({"game":)" + std::to_string(game.id) + R"(, "sender":)" + std::to_string(ruth.id) + R"(, "recipient":)"
                + std::to_string(ann.id) + "}");
        return game;
    }
    /// The device's last known place, and a game of Ruth's there, "Tapas and pairs".
    /// Join Game, Games Near Me, then the nearby game of that name: its information shows and
    /// settles.
    void openNearbyGame(WindowDriver& driver, const QString& name)
    {
        // The assertions in here leave only this helper, not the test that called it. Callers
        // therefore wrap it in ASSERT_NO_FATAL_FAILURE, without which a test would go on with no
        // information dialog open.
        ASSERT_TRUE(driver.pick(QStringLiteral("Join Game"), QStringLiteral("Games Near Me"))) << names(driver);
        ASSERT_TRUE(driver.waitFor(name)) << names(driver);
        driver.settle(400);
        ASSERT_TRUE(driver.click(name));
        ASSERT_TRUE(driver.waitFor(QStringLiteral("Join this Game?"))) << names(driver);
        driver.settle(400);
    }
    void ruthsGameNearby()
    {
        // The saved place and the game's y and x carry the same numbers, 40.5 and -3.7, so the
        // game lies practically at the player's feet. The place is float and the game double,
        // which makes only a tiny difference for -3.7.
        app->files().userData.saveLastLocData(LastLoc {40.5F, -3.7F});
        Game nearby;
        nearby.name = "Tapas and pairs";
        nearby.card_count = 20;
        nearby.player_count = 4;
        nearby.y = 40.5;
        nearby.x = -3.7;
        server->createGame(server->createUser("Ruth"), nearby);
    }
    /// Newcomers take every seat of `game` that is left.
    void fill(const Game& game)
    {
        // Tries as many joins as the game has seats, without counting those already taken: for two
        // seats, Late0 and Late1. Joins beyond the last free seat may be refused, and their
        // replies are deliberately not looked at.
        for (int i = 0; i < game.player_count; ++i) {
            JoinData data;
            data.player_name = "Late" + std::to_string(i);
            data.user_id = server->createUser(data.player_name).id;
            server->post("/game/" + std::to_string(game.id) + "/join/", toJson(data));
        }
    }
    /// Whether a control of that name, or a text that reads so, is on screen.
    [[nodiscard]] bool shows(const WindowDriver& driver, const QString& text) const
    {
        // Declaring shows in this struct hides the base class's version, so the call has to be
        // qualified.
        return driver.find(text) || AppWindowTest::shows(text);
    }
    [[nodiscard]] bool shows(const WindowDriver& driver, const char* text) const
    {
        // Literals are read as UTF-8 because some of the texts looked for, such as "Looking for
        // games…", hold characters outside ASCII.
        return shows(driver, QString::fromUtf8(text));
    }
    /// Waits until a control or a text reads `text`.
    bool waitToSee(WindowDriver& driver, const QString& text, int ms = 5000) const
    {
        // Polls the wider check above, so it also finds plain text that is no control. The limit
        // is in milliseconds and some callers raise it to 8000 for answers that come by way of a
        // scene change or a search.
        return driver.waitUntil([&] { return shows(driver, text); }, ms);
    }
};

// Has to equal the wording on screen character for character, including the single ellipsis
// character.
const QString kSlowServer = QStringLiteral("The game server is slow to answer. Trying again…");

// Walks through the friends list, the information, the add dialog and the removal, and after each
// way out checks that exactly the friends dialog is back. The three friendships are made in both
// directions, since Ann may have asked or been asked.
TEST_F(SocialWindowTest, TheFriendsPanelIsOneDialogThatEveryWayOutLeadsBackTo)
{
    WarningGuard guard;
    befriend(ann, server->createUser("zed"));
    befriend(server->createUser("Bob"), ann);
    befriend(ann, server->createUser("amy with a name that runs to forty chars"));
    WindowDriver driver = showMainScreen();
    MainScreenFriendList& friends = panel<MainScreenFriendList>(&LobbyPanels::friends);
    const QString myCode = QStringLiteral("My Code: %1").arg(QString::fromStdString(ann.friend_code));
    // The one friends dialog names the code; a second one would name none.
    const auto onlyTheFriendsDialog = [&] {
        // This relies on texts being compared whole. "My Code: " alone is the label of a dialog
        // that never received a code, and it must not match the label that carries Ann's.
        return main().friendsPanel()->isVisible() && shows(driver, myCode.toUtf8().constData())
            && !shows(driver, "My Code: ") && !friends.friendInfoPanel()->isVisible();
    };

    ASSERT_TRUE(driver.click(QStringLiteral("Friends")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Bob"))) << names(driver);
    driver.settle(400);
    driver.save(QStringLiteral("main-friends-list.png"));

    // The information dialog takes the list's place, and Back, Save and Escape return to it.
    for (const char* way : {"Back", "Save", "Escape"}) {
        SCOPED_TRACE(way);
        // The third pass still presses "Bob" although the second saved the nickname "Uncle Bob".
        // The row's control therefore has to keep answering to the login name while its visible
        // text changes.
        ASSERT_TRUE(driver.click(QStringLiteral("Bob")));
        ASSERT_TRUE(driver.waitFor(QStringLiteral("Nickname"))) << names(driver);
        EXPECT_FALSE(main().friendsPanel()->isVisible()) << "the list closes under the information";
        // Only the Save pass types something, so the nickname expected after the loop can have
        // come from that button alone.
        if (QLatin1String(way) == QLatin1String("Save")) {
            ASSERT_TRUE(driver.type(QStringLiteral("Nickname"), QStringLiteral("Uncle Bob")));
            driver.settle(300);
            driver.save(QStringLiteral("main-friend-info.png"));
        }
        if (QLatin1String(way) == QLatin1String("Escape"))
            driver.key(Qt::Key_Escape);
        else
            ASSERT_TRUE(driver.click(QString::fromLatin1(way)));
        ASSERT_TRUE(driver.waitUntil(onlyTheFriendsDialog)) << names(driver);
        driver.settle(300);
    }
    EXPECT_TRUE(shows(driver, "Uncle Bob")) << "the row shows the nickname";
    // Reads the list back from the device's own storage, which shows that the fetched friends were
    // kept there and not just drawn. All three are still present at this point.
    const std::optional<FriendList> kept = app->files().userData.getFriendsList();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->list.size(), 3U);

    // Adding a friend: Cancel returns to the list.
    ASSERT_TRUE(driver.click(QStringLiteral("Add Friend")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Send Request")));
    EXPECT_FALSE(main().friendsPanel()->isVisible());
    driver.settle(300);
    driver.save(QStringLiteral("main-add-friend.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Cancel")));
    ASSERT_TRUE(driver.waitUntil(onlyTheFriendsDialog)) << names(driver);
    driver.settle(300);

    // Removing a friend asks first: No keeps the friend, Yes ends the friendship on the server
    // and returns to the list without them.
    const std::string friendsOfAnn = "/friend/user/" + std::to_string(ann.id) + "/";
    ASSERT_TRUE(driver.click(QStringLiteral("zed")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Remove")));
    // The information is opened once for both answers. After No it must still be there, because
    // the second pass presses Remove again without choosing zed anew.
    for (const char* answer : {"No", "Yes"}) {
        SCOPED_TRACE(answer);
        driver.settle(300);
        ASSERT_TRUE(driver.click(QStringLiteral("Remove")));
        ASSERT_TRUE(waitToSee(driver, QStringLiteral("Are you sure you want to remove the selected friend(s)?")))
            << names(driver);
        EXPECT_TRUE(shows(driver, "Remove Friend?"));
        driver.settle(300);
        if (QLatin1String(answer) == QLatin1String("No"))
            driver.save(QStringLiteral("main-remove-friend.png"));
        ASSERT_TRUE(driver.click(QString::fromLatin1(answer)));
        // Waits for the question to go before the next press, which could otherwise land on the
        // confirm dialog.
        ASSERT_TRUE(driver.waitUntil([&] { return !main().settings()->confirmPanel()->isVisible(); }));
    }
    ASSERT_TRUE(driver.waitUntil(onlyTheFriendsDialog)) << names(driver);
    // The row disappearing is waited for first. The count on the server then proves that the
    // friendship ended there too: three friends less zed leaves two.
    ASSERT_TRUE(driver.waitUntil([&] { return !shows(driver, "zed"); })) << names(driver);
    EXPECT_EQ(server->listOf<Friend>(friendsOfAnn).size(), 2U);

    // One Close, and the main screen is back whole.
    driver.settle(300);
    ASSERT_TRUE(driver.click(QStringLiteral("Close")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Create Game"))) << names(driver);
    driver.settle(400);
    // "Add Friend" belongs to the friends dialog, so seeing it here would mean that a second
    // dialog was still open beneath the one just closed.
    EXPECT_FALSE(shows(driver, "Add Friend")) << names(driver);
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

// Checks the end of the wait in both outcomes, a list with a game in it and a search that finds
// nothing. The loading panel and its text are checked separately, as either could linger without
// the other.
TEST_F(SocialWindowTest, GamesNearMeStopWaitingOnceTheListHasItsAnswer)
{
    WarningGuard guard;
    ruthsGameNearby();
    WindowDriver driver = showMainScreen();

    ASSERT_TRUE(driver.pick(QStringLiteral("Join Game"), QStringLiteral("Games Near Me"))) << names(driver);
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Tapas and pairs"))) << names(driver);
    driver.settle(600);
    EXPECT_FALSE(search().loadingPanel()->isVisible());
    EXPECT_FALSE(shows(driver, "Looking for games…")) << "the wait is over once the games are listed";
    driver.save(QStringLiteral("main-games-near-me.png"));

    ASSERT_TRUE(driver.click(QStringLiteral("Tapas and pairs")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Join this Game?"))) << names(driver);
    driver.settle(400);
    driver.save(QStringLiteral("main-game-info.png"));
    // The information's Close leads back to the list, and the list's to the main screen.
    ASSERT_TRUE(driver.click(QStringLiteral("Close")));
    ASSERT_TRUE(driver.waitUntil([&] { return search().searchGameModal()->isVisible(); })) << names(driver);
    driver.settle(400);
    ASSERT_TRUE(driver.click(QStringLiteral("Close")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Create Game"), 8000)) << names(driver);
    driver.settle(400);

    // A name that no game has says so, with no wait left turning.
    ASSERT_TRUE(driver.pick(QStringLiteral("Join Game"), QStringLiteral("Search by Name"))) << names(driver);
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Game name")));
    // Typing is enough to start the search. No button is pressed between this line and the wait
    // for the answer.
    ASSERT_TRUE(driver.type(QStringLiteral("Game name"), QStringLiteral("Nobody plays this")));
    const QString none = QStringLiteral("No open games were found. Try another name, or create one!");
    ASSERT_TRUE(waitToSee(driver, none, 8000)) << names(driver);
    EXPECT_FALSE(shows(driver, "Looking for games…"));
    driver.settle(300);
    driver.save(QStringLiteral("main-search-none.png"));
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

// Near the player no name was typed, so an empty answer asks for no other name; a searched name
// that finds nothing still does.
TEST_F(SocialWindowTest, NoGamesNearThePlayerSaysSoWithoutAskingForAnotherName)
{
    WarningGuard guard;
    // The player is at 40.5, -3.7 and the game at -33.9, 151.2, on the other side of the world.
    // The game has four seats and is otherwise like those offered elsewhere, so distance is what
    // keeps it off the list.
    app->files().userData.saveLastLocData(LastLoc {40.5F, -3.7F});
    Game farAway;
    farAway.name = "Pairs far away";
    farAway.card_count = 12;
    farAway.player_count = 4;
    farAway.y = -33.9;
    farAway.x = 151.2;
    server->createGame(server->createUser("Ruth"), farAway);
    const QString nearNone = QStringLiteral("No open games were found near you. Create one!");
    const QString nameNone = QStringLiteral("No open games were found. Try another name, or create one!");
    WindowDriver driver = showMainScreen();

    ASSERT_TRUE(driver.pick(QStringLiteral("Join Game"), QStringLiteral("Games Near Me"))) << names(driver);
    ASSERT_TRUE(waitToSee(driver, nearNone, 8000)) << names(driver);
    // Each half of the test checks that its own message is shown and the other one is not, so
    // swapping the two texts would fail both ways.
    EXPECT_FALSE(shows(driver, nameNone));
    EXPECT_FALSE(shows(driver, "Pairs far away"));
    driver.settle(300);
    driver.save(QStringLiteral("search-near-me-none.png"));

    ASSERT_TRUE(driver.click(QStringLiteral("Close")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Create Game"), 8000)) << names(driver);
    driver.settle(400);
    ASSERT_TRUE(driver.click(QStringLiteral("Join Game")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Search by Name")));
    driver.settle(300);
    // From here the same empty result comes from a typed name, for which the advice to try another
    // name makes sense.
    ASSERT_TRUE(driver.click(QStringLiteral("Search by Name")));
    ASSERT_TRUE(driver.type(QStringLiteral("Game name"), QStringLiteral("Nobody plays this")));
    ASSERT_TRUE(waitToSee(driver, nameNone, 8000)) << names(driver);
    EXPECT_FALSE(shows(driver, nearNone));
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST_F(SocialWindowTest, AJoinFromTheSearchSaysTheServerIsSlowAndGoesOn)
{
    WarningGuard guard;
    ruthsGameNearby();
    WindowDriver driver = showMainScreen();
    ASSERT_NO_FATAL_FAILURE(openNearbyGame(driver, QStringLiteral("Tapas and pairs")));
    // The hold is set only after the list and the information have loaded. It catches the join
    // alone, and the rest of the traffic is answered as usual.
    http->holdIf = [](const std::string& request) { return request.find("/join/") != std::string::npos; };
    ASSERT_TRUE(driver.click(QStringLiteral("Join")));
    // The warning appears after about 10 s without an answer, so 13000 ms leaves some room above
    // that.
    ASSERT_TRUE(driver.waitFor(kSlowServer, 13000)) << names(driver);
    driver.settle(400);
    driver.save(QStringLiteral("search-join-slow.png"));

    // The condition is cleared before the release, so that requests sent as a result of the
    // released answer are not held in their turn.
    http->holdIf = {};
    http->releaseAll();
    ASSERT_TRUE(driver.waitUntil([&] { return app->engine().activeScene()->name() == "ImagesPortrait"; }, 8000));
    // Although the message speaks of trying again, a single join may reach the server. A second
    // one could take another seat or be refused.
    EXPECT_EQ(http->sentTo("/join/"), 1);
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

// The failed check is logged as a warning: no guard here.
TEST_F(SocialWindowTest, ALateCheckOfTheStoredUserLeavesTheGameJoinedFromTheSearch)
{
    // Ann comes from the device's own file, so the start-up checks her with the server. The
    // first check fails and its retry is slow: it answers only once Ann has joined Ruth's game
    // from the search, and must not put the last game back in place of the game she joined.
    app->session().user.reset();
    // With the session's user cleared, the start-up has to take Ann from this file, and that is
    // the path which asks the server about her.
    app->files().userData.saveUserData(ann);
    app->files().userData.saveLastLocData(LastLoc {40.5F, -3.7F});
    Game nearby;
    nearby.name = "Tapas and pairs";
    nearby.card_count = 20;
    nearby.player_count = 4;
    nearby.y = 40.5;
    nearby.x = -3.7;
    const Game ruths = server->createGame(server->createUser("Ruth"), nearby);
    const std::string check = "/user/" + std::to_string(ann.id);
    // Compares the whole target, with or without the final slash. A search for a part would also
    // catch longer paths under the same user, such as her updates.
    const auto isCheck = [check](const std::string& target) { return target == check || target == check + "/"; };
    // Shared by the two hooks below. The first check is refused and sets it, and from then on
    // every further check is held instead of failed.
    bool refused = false;
    http->fault = [&refused, isCheck](const std::string& target) -> std::optional<HttpReply> {
        if (!isCheck(target) || refused)
            return std::nullopt;
        refused = true;
        return HttpReply {.status = 500, .body = "Try again later."};
    };
    http->holdIf = [&refused, isCheck](const std::string& request) {
        // This hook receives the method and the path together, as in "GET /user/7", while the
        // fault hook gets the path alone. The part after the first space is what isCheck can
        // compare.
        const std::size_t path = request.find(' ');
        return refused && path != std::string::npos && isCheck(request.substr(path + 1));
    };
    WindowDriver driver = showMainScreen();
    // Exactly one held request means that the refusal has happened and the retry is waiting, which
    // is the state the rest of the test depends on.
    ASSERT_TRUE(driver.waitUntil([&] { return http->held() == 1; }, 10000)) << "the retry is on its way";

    ASSERT_NO_FATAL_FAILURE(openNearbyGame(driver, QStringLiteral("Tapas and pairs")));
    ASSERT_TRUE(driver.click(QStringLiteral("Join")));
    // The player data appears once the join is answered. Releasing the check any earlier would let
    // it arrive before the join and test a different order.
    ASSERT_TRUE(driver.waitUntil([&] { return app->session().pd.has_value(); }, 8000)) << names(driver);

    http->holdIf = {};
    http->fault = {};
    http->releaseAll();
    ASSERT_TRUE(driver.waitUntil([&] { return app->engine().activeScene()->name() == "ImagesPortrait"; }, 8000));
    // Gives the released check time to arrive and do its work. Looking at once could pass simply
    // because nothing had been overwritten yet.
    driver.settle(3000);
    ASSERT_TRUE(app->session().game);
    // The id is compared as well as the name, and the player data below must point to the same
    // game, so the session cannot be left half switched between two games.
    EXPECT_EQ(app->session().game->id, ruths.id);
    EXPECT_EQ(app->session().game->name, ruths.name);
    EXPECT_FALSE(app->session().isCreator) << "Ruth's game";
    EXPECT_EQ(app->session().pd->game, ruths.id);
}

// The server's refusal is logged as a warning: no guard here.
TEST_F(SocialWindowTest, AJoinFromTheSearchThatTheServerRefusesLeadsBackToTheListAndSaysSo)
{
    app->files().userData.saveLastLocData(LastLoc {40.5F, -3.7F});
    Game nearby;
    nearby.name = "Tapas and pairs";
    nearby.card_count = 20;
    // Built here rather than with ruthsGameNearby because the test needs the created game to fill
    // it, and two seats are quickly gone.
    nearby.player_count = 2;
    nearby.y = 40.5;
    nearby.x = -3.7;
    const Game game = server->createGame(server->createUser("Ruth"), nearby);
    WindowDriver driver = showMainScreen();
    ASSERT_NO_FATAL_FAILURE(openNearbyGame(driver, QStringLiteral("Tapas and pairs")));
    // The last seats go while Ann reads the game.
    fill(game);
    // The dialog was opened while there was still room, so the refusal comes from the server at
    // the join and not from the list.
    ASSERT_TRUE(driver.click(QStringLiteral("Join")));
    ASSERT_TRUE(waitToSee(driver, QStringLiteral("There was an issue joining the game, please try again.")))
        << names(driver);
    EXPECT_FALSE(search().gameInfoModal()->isVisible());
    EXPECT_TRUE(search().searchGameModal()->isVisible()) << "the list is back for another game";
    driver.settle(400);
    driver.save(QStringLiteral("search-join-refused.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("OK")));
    // The error dialog is asked directly, since the list behind it has been visible all along and
    // would say nothing about whether OK worked.
    ASSERT_TRUE(driver.waitUntil([&] { return !search().info()->errorPanel()->isVisible(); }));
    // The search has a scene of its own, so staying in it shows that the refusal neither entered
    // the game nor threw the player back to the main screen. The empty player data confirms that
    // nothing was joined.
    EXPECT_EQ(app->engine().activeScene()->name(), QStringLiteral("SearchGamesPortrait"));
    EXPECT_FALSE(app->session().pd);
    // The full game is no longer offered once the list asks again.
    ASSERT_TRUE(driver.waitUntil([&] { return !shows(driver, "Tapas and pairs"); }, 8000)) << names(driver);
}

// The server's refusal is logged as a warning: no guard here.
TEST_F(SocialWindowTest, AJoinThatTheServerRefusesSaysSoAndKeepsTheInvitation)
{
    // With two seats the game can be filled after the invitation is on screen, so the offer is
    // real when it appears and stale when Join is pressed.
    const Game game = invitedToRuthsGame(2);
    WindowDriver driver = showMainScreen();
    // Invitations are found by a repeated pass over the inbox, not at the moment the screen opens,
    // hence the long limit.
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Join"), 15000)) << names(driver);
    driver.settle(400);
    driver.save(QStringLiteral("main-invitation-offered.png"));
    fill(game);
    ASSERT_TRUE(driver.click(QStringLiteral("Join")));
    ASSERT_TRUE(waitToSee(driver, QStringLiteral("This game is no longer available."))) << names(driver);
    driver.settle(400);
    driver.save(QStringLiteral("main-invitation-refused.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("OK")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Decline"))) << "the invitation stays, for another try";
    // A refused join must not count as an answer to the invitation. The panel is expected back
    // with its choices, not closed along with the message.
    EXPECT_TRUE(main().invitations()->gameInvitePanel()->isVisible());
}

TEST_F(SocialWindowTest, LaterPutsTheInvitationAwayUntilTheMainScreenIsEnteredAgain)
{
    WarningGuard guard;
    invitedToRuthsGame(4);
    WindowDriver driver = showMainScreen();
    // The second pass depends on the first: it finds "Later" only because the scene was loaded
    // again at the end of the loop. That is how the test shows that putting the invitation away
    // lasts for one visit.
    for (const char* way : {"Later", "Escape"}) {
        SCOPED_TRACE(way);
        ASSERT_TRUE(driver.waitFor(QStringLiteral("Later"), 15000)) << names(driver);
        driver.settle(400);
        if (QLatin1String(way) == QLatin1String("Escape"))
            driver.key(Qt::Key_Escape);
        else
            ASSERT_TRUE(driver.click(QStringLiteral("Later")));
        // The screen comes back whole: the title, the account button and the card.
        ASSERT_TRUE(driver.waitFor(QStringLiteral("Create Game"))) << names(driver);
        EXPECT_TRUE(main().background()->isVisible());
        EXPECT_TRUE(driver.find(QStringLiteral("Create an Account")));
        EXPECT_TRUE(main().showcase()->shown());
        // Several passes of the inbox find the invitation and leave it away.
        driver.settle(8000);
        // With a pass every 3 s, the 8 s above cover at least two, so an invitation that came back
        // at the next pass would be caught here.
        EXPECT_FALSE(main().invitations()->gameInvitePanel()->isVisible());
        EXPECT_FALSE(shows(driver, "Later")) << names(driver);
        driver.save(QStringLiteral("main-invitation-later.png"));
        // Loading the start screen anew is what makes it forget that the invitation was put away.
        app->engine().loadSceneNow(QStringLiteral("StartScreenPortrait"));
    }
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST_F(SocialWindowTest, WhileAJoinIsUnderWayThePanelOffersNothingElseAndSaysTheServerIsSlow)
{
    WarningGuard guard;
    invitedToRuthsGame(4);
    WindowDriver driver = showMainScreen();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Join"), 15000)) << names(driver);
    driver.settle(400);
    // Holding the join keeps the panel in its joining state for as long as the test wants to look
    // at it. The inbox passes are not held and go on finding the same invitation.
    http->holdIf = [](const std::string& request) { return request.find("/join/") != std::string::npos; };
    ASSERT_TRUE(driver.click(QStringLiteral("Join")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Joining")));
    // Passes of the inbox find the invitation again every 3 s; the budget of the join's warning
    // runs out after 10 s.
    ASSERT_TRUE(driver.waitFor(kSlowServer, 13000)) << names(driver);
    // By now several passes have found the invitation again, and none of them may have put the
    // buttons back while the join is still open.
    for (const char* button : {"Join", "Decline", "Later"})
        EXPECT_FALSE(shows(driver, button)) << button << " is offered during the join";
    // Escape means Later on this panel when it is idle. During a join it has to do nothing, or the
    // player would be taken into a game after putting its invitation away.
    driver.key(Qt::Key_Escape);
    driver.settle(300);
    EXPECT_TRUE(main().invitations()->gameInvitePanel()->isVisible()) << "the join goes on";
    driver.save(QStringLiteral("main-invitation-joining.png"));

    http->holdIf = {};
    http->releaseAll();
    ASSERT_TRUE(driver.waitUntil([&] { return app->engine().activeScene()->name() == "ImagesPortrait"; }, 8000));
    // The counts cover the whole wait: one join despite the slow answer, and no decline caused by
    // Escape.
    EXPECT_EQ(http->sentTo("/join/"), 1);
    EXPECT_EQ(http->sentTo("/decline/"), 0);
    EXPECT_TRUE(app->session().pd);
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

// Holds two different requests one after the other, reading the list and sending a code, and
// expects the same slow-server text in each dialog and its disappearance from the list once the
// answer is in.
TEST_F(SocialWindowTest, TheFriendsListAndTheAddFriendDialogSayTheServerIsSlow)
{
    WarningGuard guard;
    befriend(ann, server->createUser("Bob"));
    const std::string friendsOfAnn = "GET /friend/user/" + std::to_string(ann.id) + "/";
    // Compares method and path in full. A search for a part would also hold the longer
    // "/friend/user/…/request/" path that the friend request poll uses.
    http->holdIf = [friendsOfAnn](const std::string& request) { return request == friendsOfAnn; };
    WindowDriver driver = showMainScreen();
    ASSERT_TRUE(driver.click(QStringLiteral("Friends")));
    ASSERT_TRUE(driver.waitFor(kSlowServer, 13000)) << names(driver);
    driver.settle(300);
    driver.save(QStringLiteral("main-friends-slow.png"));
    http->holdIf = {};
    http->releaseAll();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Bob"))) << names(driver);
    EXPECT_TRUE(driver.waitUntil([&] { return !shows(driver, kSlowServer.toUtf8().constData()); }));

    http->holdIf = [](const std::string& request) { return request == "POST /friend/request/"; };
    ASSERT_TRUE(driver.click(QStringLiteral("Add Friend")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Friend code")));
    // Cy is created only now and is not a friend, so the code is one the server accepts when the
    // request is finally let through.
    const UserData cy = server->createUser("Cy");
    ASSERT_TRUE(driver.type(QStringLiteral("Friend code"), QString::fromStdString(cy.friend_code)));
    ASSERT_TRUE(driver.click(QStringLiteral("Send Request")));
    ASSERT_TRUE(driver.waitFor(kSlowServer, 13000)) << names(driver);
    http->holdIf = {};
    http->releaseAll();
    // Success closes the add dialog and brings the list back, and the server then holds exactly
    // one request for Cy.
    ASSERT_TRUE(driver.waitUntil([&] { return main().friendsPanel()->isVisible(); })) << names(driver);
    EXPECT_EQ(server->listOf<FriendRequest>("/friend/user/" + std::to_string(cy.id) + "/request/").size(), 1U);
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST_F(SocialWindowTest, AFriendCodeTypedInLowerCaseReachesTheFriend)
{
    WarningGuard guard;
    const UserData cy = server->createUser("Cy");
    WindowDriver driver = showMainScreen();
    ASSERT_TRUE(driver.pick(QStringLiteral("Friends"), QStringLiteral("Add Friend"))) << names(driver);
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Friend code")));
    const QString code = QString::fromStdString(cy.friend_code);
    // Types the code in lower case. The field itself has to turn it back, as the next check
    // compares the field's text with the code exactly as the server issued it.
    ASSERT_TRUE(driver.type(QStringLiteral("Friend code"), code.toLower()));
    // The field shows the code as the server gave it out, while the player types.
    EXPECT_EQ(driver.find(QStringLiteral("Friend code"))->property("text").toString().toStdString(), cy.friend_code);
    ASSERT_TRUE(driver.click(QStringLiteral("Send Request")));
    ASSERT_TRUE(driver.waitUntil([&] { return main().friendsPanel()->isVisible(); })) << names(driver);
    // Reads the request from Cy's side, which proves that the code reached the right account and
    // that the closing dialog was not merely hiding a failure.
    EXPECT_EQ(server->listOf<FriendRequest>("/friend/user/" + std::to_string(cy.id) + "/request/").size(), 1U);
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

// The refusal is logged as a warning: no guard here.
TEST_F(SocialWindowTest, ARefusedFriendCodeSaysWhyAndOkGoesBackToTheCode)
{
    WindowDriver driver = showMainScreen();
    ASSERT_TRUE(driver.pick(QStringLiteral("Friends"), QStringLiteral("Add Friend"))) << names(driver);
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Friend code")));
    struct Case {
        QString code;
        const char* message;
    };
    // The empty code is turned down on the device and Ann's own code by the server. That is why
    // the count after the loop expects one request for two refusals.
    const Case cases[] = {
        {QString(), "No player was found with that ID. Please try again."},
        {QString::fromStdString(ann.friend_code),
            "That code belongs to yourself, please enter a different users code."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        ASSERT_TRUE(driver.type(QStringLiteral("Friend code"), c.code));
        ASSERT_TRUE(driver.click(QStringLiteral("Send Request")));
        ASSERT_TRUE(waitToSee(driver, QString::fromUtf8(c.message))) << names(driver);
        driver.settle(300);
        if (!c.code.isEmpty())
            driver.save(QStringLiteral("main-friend-message.png"));
        // OK goes back to the code, which the player may mend.
        ASSERT_TRUE(driver.click(QStringLiteral("OK")));
        ASSERT_TRUE(driver.waitFor(QStringLiteral("Send Request"))) << names(driver);
        // The message has to be gone before the next round, whose wait could otherwise be
        // satisfied by an old text.
        EXPECT_TRUE(driver.waitUntil([&] { return !shows(driver, c.message); }));
        driver.settle(300);
    }
    EXPECT_EQ(http->sentTo("POST /friend/request/"), 1) << "an empty code asks nothing";
    // One Cancel still returns to the list.
    ASSERT_TRUE(driver.click(QStringLiteral("Cancel")));
    ASSERT_TRUE(driver.waitUntil([&] { return main().friendsPanel()->isVisible(); })) << names(driver);
    EXPECT_TRUE(driver.waitUntil([&] { return !shows(driver, "Send Request"); }));
    // Add Friend again is for another friend: the code given up on is gone.
    driver.settle(300);
    ASSERT_TRUE(driver.click(QStringLiteral("Add Friend")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Send Request"))) << names(driver);
    // Asks the field directly, because an old code left in it would not change any of the dialog's
    // labels.
    EXPECT_TRUE(panel<AddFriend>(&LobbyPanels::adder).playerIdSearch()->text().isEmpty());
}

// The refusals are logged as warnings: no guard here.
TEST_F(SocialWindowTest, AFriendLinkThatTheServerRefusesSaysWhy)
{
    const UserData bob = server->createUser("Bob");
    // The friendship exists before the link is opened, which is what makes Bob's valid code a
    // refusal in the third case.
    befriend(ann, bob);
    struct Case {
        std::string code;
        const char* message;
    };
    const Case cases[] = {
        {"NOSUCHCODE", "That friend code doesn't exist, please try again."},
        {ann.friend_code, "That code belongs to yourself, please enter a different users code."},
        {bob.friend_code, "That code is already a friend, please try again."},
    };
    WindowDriver driver = showMainScreen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The link is activated while the main screen is up, so the answer has to be shown there
        // without the player opening any dialog.
        app->links().activate(QStringLiteral("vellomar://invite/?friend=") + QString::fromStdString(c.code));
        ASSERT_TRUE(waitToSee(driver, QString::fromUtf8(c.message), 8000)) << names(driver);
        driver.settle(300);
        // Comparing addresses picks out the first case, so one picture is saved instead of three
        // that differ only in their text.
        if (&c == &cases[0])
            driver.save(QStringLiteral("main-friend-link-refused.png"));
        ASSERT_TRUE(driver.click(QStringLiteral("OK")));
        ASSERT_TRUE(driver.waitUntil([&] { return !shows(driver, c.message); })) << names(driver);
        driver.settle(300);
        EXPECT_FALSE(shows(driver, "Send Request")) << "a link's code is not the player's to mend";
        EXPECT_TRUE(shows(driver, "Create Game"));
    }
    // Any other refusal.
    http->fault = [](const std::string& target) -> std::optional<HttpReply> {
        if (target == "/friend/request/other/")
            return HttpReply {.status = 500, .body = "broken"};
        return std::nullopt;
    };
    // The code does not matter here, as the fault answers for that path before the server can
    // judge it. A status without a message of its own has to end in the general text.
    app->links().activate(QStringLiteral("vellomar://invite/?friend=ANYCODE1"));
    EXPECT_TRUE(waitToSee(driver, QStringLiteral("Error sending friend request. Please try again."), 8000))
        << names(driver);
}

// A game link whose game the server no longer has says so, and the main screen stays whole. The
// refusal is logged as a warning: no guard here.
TEST_F(SocialWindowTest, AGameLinkToAGameThatIsGoneSaysSo)
{
    WindowDriver driver = showMainScreen();
    // No game was created in this test, so the server cannot know this id.
    app->links().activate(QStringLiteral("vellomar://invite/?game=987654"));
    ASSERT_TRUE(waitToSee(driver, QStringLiteral("This game is no longer available."), 8000)) << names(driver);
    driver.settle(300);
    driver.save(QStringLiteral("main-game-link-gone.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("OK")));
    ASSERT_TRUE(driver.waitUntil([&] { return !shows(driver, "This game is no longer available."); }));
    driver.settle(3500); // the invitation passes go on
    EXPECT_TRUE(shows(driver, "Create Game"));
    EXPECT_FALSE(shows(driver, "This game is no longer available.")) << "said once, not at every pass";
}

// The refused pass is logged as a warning: no guard here.
TEST_F(SocialWindowTest, TheFriendRequestPollGoesOnAfterARefusedPass)
{
    const UserData bea = server->createUser("Bea");
    // The request is sent but not accepted, unlike in befriend, so it is waiting when Ann's screen
    // begins to poll.
    server->post("/friend/request/", toJson(FriendInvite {bea.id, ann.friend_code}));
    const std::string requestsOfAnn = "/friend/user/" + std::to_string(ann.id) + "/request/";
    int polls = 0;
    http->fault = [&](const std::string& target) -> std::optional<HttpReply> {
        // The counter moves only for Ann's request list, because the path is compared first. Its
        // first poll gets the 500 and all later ones pass through to the server.
        if (target == requestsOfAnn && ++polls == 1)
            return HttpReply {.status = 500, .body = "broken"};
        return std::nullopt;
    };
    // The sender's name is slow to come.
    const std::string beaUser = "GET /user/" + std::to_string(bea.id) + "/";
    // Holds the lookup of Bea's name, so the dialog opens without it and has to say that the
    // server is slow until the name arrives.
    http->holdIf = [beaUser](const std::string& request) { return request == beaUser; };
    WindowDriver driver = showMainScreen();
    ASSERT_TRUE(driver.waitUntil([&] { return polls == 1; }, 10000));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Friend Request"), 14000)) << "the next pass finds the request";
    // Two polls are all it takes: the refused one and the one that found the request.
    EXPECT_EQ(polls, 2);
    ASSERT_TRUE(driver.waitFor(kSlowServer, 13000)) << names(driver);
    http->holdIf = {};
    http->releaseAll();
    ASSERT_TRUE(waitToSee(driver, QStringLiteral("Do you want to accept friend request from Bea?"))) << names(driver);
    driver.settle(400);
    driver.save(QStringLiteral("main-friend-request.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Accept")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Create Game"))) << names(driver);
    // Accepting is sent to the server in the background, so its list is polled rather than read
    // once.
    ASSERT_TRUE(driver.waitUntil(
        [&] { return server->listOf<Friend>("/friend/user/" + std::to_string(ann.id) + "/").size() == 1; }));
}

// The refusal is logged as a warning: no guard here.
TEST_F(SocialWindowTest, ANameThatTheServerRefusesSaysSoAndTheSettingsStayOpen)
{
    http->fault = [](const std::string& target) -> std::optional<HttpReply> {
        // Only the update path is refused, so the screen loads normally and the failure belongs to
        // Save alone.
        if (target.find("/update/") != std::string::npos)
            return HttpReply {.status = 400, .body = R"({"detail":"The name or the device token is too long."})"};
        return std::nullopt;
    };
    WindowDriver driver = showMainScreen();
    ASSERT_TRUE(driver.pick(QStringLiteral("Menu"), QStringLiteral("Settings"))) << names(driver);
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Your name")));
    ASSERT_TRUE(driver.type(QStringLiteral("Your name"), QStringLiteral("Annabel")));
    ASSERT_TRUE(driver.click(QStringLiteral("Save")));
    const QString refused
        = QStringLiteral("The game server did not take your new settings. Please check your name and try again.");
    ASSERT_TRUE(waitToSee(driver, refused)) << names(driver);
    // A 400 is the server's verdict on the name and not a passing failure, so the same update must
    // not be sent a second time.
    EXPECT_EQ(http->sentTo("/update/"), 1);
    driver.settle(300);
    driver.save(QStringLiteral("main-settings-refused.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("OK")));
    EXPECT_TRUE(driver.waitUntil([&] { return !shows(driver, refused); }));
    EXPECT_TRUE(driver.waitFor(QStringLiteral("Your name"))) << "the settings stay, to be mended";
}

/// Ann's address book, read from a file of cards.
struct SocialContactsTest : SocialWindowTest {
    void SetUp() override
    {
        // Four cards with different gaps: a long family name with an accented given name, a plain
        // "amy Beta", a given name alone with two numbers, and a family name alone. In the N field
        // the family name comes first, so "Beta;amy" is shown as "amy Beta".
        const QString path = machine.writeAddressBook(
            "BEGIN:VCARD\nVERSION:3.0\nN:Whitfield-Montgomery of the Long Name;Zoë;;;\nTEL:+44 20 7946 0000\n"
            "END:VCARD\nBEGIN:VCARD\nVERSION:3.0\nN:Beta;amy;;;\nTEL:1\nEND:VCARD\n"
            "BEGIN:VCARD\nVERSION:3.0\nN:;Bob;;;\nTEL:2\nTEL:3\nEND:VCARD\n"
            "BEGIN:VCARD\nVERSION:3.0\nN:Okafor;;;;\nTEL:4\nEND:VCARD\n");
        // The settings hook has to be in place before the base SetUp runs, because the application
        // is made in there. The path is captured by value, as the local is gone by the time a
        // later application might ask for it.
        machine.configure = [path](Settings& settings) {
            settings.contactsFile = path;
            settings.webSite = QStringLiteral("https://vellomar.example");
        };
        SocialWindowTest::SetUp();
    }
};

TEST_F(SocialContactsTest, AFriendInvitationGoesToTheChosenContacts)
{
    WarningGuard guard;
    WindowDriver driver = showMainScreen();
    ASSERT_TRUE(driver.pick(QStringLiteral("Friends"), QStringLiteral("Invite from Contacts"))) << names(driver);
    ASSERT_TRUE(driver.waitFor(QStringLiteral("amy Beta"))) << names(driver);
    ASSERT_TRUE(driver.click(QStringLiteral("amy Beta")));
    driver.settle(500);
    driver.save(QStringLiteral("main-contacts-chosen.png"));
    // Emptied first, so that any text found afterwards must come from the press on Send.
    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(driver.click(QStringLiteral("Send")));
    // No program here sends text messages: the invitation waits on the clipboard.
    ASSERT_TRUE(driver.waitUntil([] { return !QGuiApplication::clipboard()->text().isEmpty(); }));
    // The link is the configured web site followed by Ann's friend code. The comparison is exact,
    // so a change to the wording or to the shape of the address shows up here.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
        QStringLiteral("Please join me in Vellomar! https://vellomar.example/?friend=")
            + QString::fromStdString(ann.friend_code));
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

// The rows of the friends and of the contacts are made from their lists' templates: the kit's own
// look until the player picks a theme, then that theme's row image behind names in its header
// font, and back again when the player goes back to another.
TEST_F(SocialContactsTest, TheRowsOfTheListsWearTheRowLookOfTheThemePicked)
{
    WarningGuard guard;
    befriend(ann, server->createUser("Bob"));
    WindowDriver driver = showMainScreen();
    // Gives null when a step fails, because ASSERT cannot be used in a lambda that returns a
    // value. The callers assert on the row instead.
    const auto openFriends = [&]() -> QQuickItem* {
        if (!driver.click(QStringLiteral("Friends")) || !driver.waitFor(QStringLiteral("Bob")))
            return nullptr;
        driver.settle(300);
        return driver.find(QStringLiteral("Bob"));
    };
    // Walks the row's items until a text that reads exactly so is found and gives its font family,
    // or an empty string when there is none. The type is tested by its name at run time, which
    // needs no private Qt Quick header.
    const auto fontOf = [](QQuickItem* row, const QString& text) {
        QString family;
        screenItems::walk(row, [&](QQuickItem* item) {
            if (item->inherits("QQuickText") && item->property("text").toString() == text)
                family = item->property("font").value<QFont>().family();
            return family.isEmpty();
        });
        return family;
    };
    const auto closeFriends = [&] {
        // The comma expression lets the settling time run as part of a condition: it happens only
        // if both steps before it succeeded, and then counts as true.
        return driver.click(QStringLiteral("Close"))
            && driver.waitUntil([&] { return !main().friendsPanel()->isVisible(); }) && (driver.settle(500), true);
    };
    QQuickItem* row = openFriends();
    ASSERT_TRUE(row) << names(driver);
    // Drawing either theme's row image now would mean that the lists were styled before a theme
    // had been picked.
    for (const Theme& theme : {stoneTheme(), cartoonTheme()})
        EXPECT_FALSE(drawsImage(row, theme.scrollItemBackground)) << "no theme was picked on this screen yet";
    ASSERT_TRUE(closeFriends());

    Dialog& contacts = *panel<ContactsList>(&LobbyPanels::contacts).contactsPanel();
    // Cartoon comes first and Stone second, so the second pass also shows that the rows drop one
    // theme's image and font when another is chosen.
    for (const auto& [name, theme] : {std::pair {"Cartoon", cartoonTheme()}, std::pair {"Stone", stoneTheme()}}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(pickTheme(driver, name)) << names(driver);
        // The row is looked up again in every pass, because a pointer from before the dialog was
        // closed may belong to an item that no longer exists.
        row = openFriends();
        ASSERT_TRUE(row) << names(driver);
        EXPECT_TRUE(drawsImage(row, theme.scrollItemBackground));
        EXPECT_EQ(fontOf(row, QStringLiteral("Bob")).toStdString(), theme.textFont.toStdString());
        driver.save(QStringLiteral("main-friends-rows-%1.png").arg(theme.name));

        ASSERT_TRUE(driver.click(QStringLiteral("Invite from Contacts")));
        ASSERT_TRUE(driver.waitFor(QStringLiteral("amy Beta"))) << names(driver);
        driver.settle(400);
        row = driver.find(QStringLiteral("amy Beta"));
        EXPECT_TRUE(drawsImage(row, theme.scrollItemBackground));
        EXPECT_EQ(fontOf(row, QStringLiteral("amy Beta")).toStdString(), theme.textFont.toStdString());
        driver.save(QStringLiteral("main-contacts-rows-%1.png").arg(theme.name));
        driver.key(Qt::Key_Escape);
        ASSERT_TRUE(driver.waitUntil([&] { return !contacts.isVisible(); }));
        driver.settle(500);
        // Escape may leave the friends dialog open beneath the contacts. It is closed when it is
        // there, so that the next pass can pick its theme from the main screen.
        if (main().friendsPanel()->isVisible()) {
            ASSERT_TRUE(closeFriends());
        }
    }
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST_F(SocialWindowTest, TheContactsPanelSaysWhenThereIsNoAddressBook)
{
    WarningGuard guard;
    WindowDriver driver = showMainScreen();
    ASSERT_TRUE(driver.pick(QStringLiteral("Friends"), QStringLiteral("Invite from Contacts"))) << names(driver);
    // The Send button belongs to the panel itself, so it can be waited for although there are no
    // contacts to list.
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Send"))) << names(driver);
    driver.settle(500);
    // An address book that is missing is a different state from one that is empty, and the panel
    // has to know which it has in order to say so.
    EXPECT_TRUE(panel<ContactsList>(&LobbyPanels::contacts).bookMissing());
    driver.save(QStringLiteral("main-contacts-no-book.png"));
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

// The shop, reached from the menu, on the game's own server: a purchase, and every refusal that
// the server gives for one, each said over the shop. The refusals are logged as warnings: no
// guard here.
TEST_F(SocialWindowTest, TheShopSellsForChipsAndSaysWhyItRefuses)
{
    WindowDriver driver = showMainScreen();
    ASSERT_TRUE(driver.click(QStringLiteral("Menu")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Shop")));
    driver.settle(300);
    ASSERT_TRUE(driver.click(QStringLiteral("Shop")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Buy Free Chips"), 8000)) << names(driver);
    driver.settle(400);
    ASSERT_TRUE(driver.click(QStringLiteral("Choose a list")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Themes")));
    driver.settle(300);
    ASSERT_TRUE(driver.click(QStringLiteral("Themes")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Buy Cartoon Theme")));
    driver.settle(300);
    // A previewed theme restyles the shop's own dialogs for its five seconds, and the player's
    // theme comes back.
    ShopScript& shop = *app->engine().activeScene()->find<ShopScript>();
    ASSERT_TRUE(driver.click(QStringLiteral("Preview Cartoon Theme")));
    driver.settle(300);
    const Theme cartoon = cartoonTheme();
    // The three dialogs take three different images from the theme, so each one is checked against
    // its own field.
    EXPECT_EQ(shop.confirmPanel()->sprite().toStdString(), cartoon.popupPanelBackground.toStdString());
    EXPECT_EQ(shop.purchaseResultPanel()->sprite().toStdString(), cartoon.popupPanelBackground2.toStdString());
    EXPECT_EQ(shop.connectionWarning()->sprite().toStdString(), cartoon.modalPanel.toStdString());
    // The preview lasts five seconds, and the limit of eight leaves room for a slow run. The check
    // after it makes sure that the player's Stone look is restored and not just that the flag was
    // cleared.
    ASSERT_TRUE(driver.waitUntil([&] { return !shop.previewingTheme; }, 8000));
    EXPECT_EQ(shop.confirmPanel()->sprite().toStdString(), stoneTheme().popupPanelBackground.toStdString());
    // Presses the item's own button and then "Buy" in the confirm dialog. Failures are recorded
    // without leaving the test, and the caller's wait for the result is what stops it.
    const auto buy = [&](const char* item) {
        EXPECT_TRUE(driver.click(QStringLiteral("Buy %1").arg(QLatin1String(item))));
        EXPECT_TRUE(driver.waitFor(QStringLiteral("Buy this?"))) << names(driver);
        driver.settle(300);
        EXPECT_TRUE(driver.click(QStringLiteral("Buy")));
    };
    const std::string account = "/user/" + std::to_string(ann.id) + "/";

    buy("Cartoon Theme");
    ASSERT_TRUE(waitToSee(driver, QStringLiteral("Enjoy your 'Cartoon Theme'!"))) << names(driver);
    // The balance is checked in the session and then on screen, since the label is drawn
    // separately and could keep showing the old number.
    EXPECT_EQ(app->session().user->usershop.chip_count, 200);
    EXPECT_TRUE(waitToSee(driver, QStringLiteral("\U0001FA99 200 Chips")));
    ASSERT_TRUE(driver.waitUntil([&] { return !shows(driver, "Enjoy your 'Cartoon Theme'!"); }, 4000))
        << "the thanks go by themselves";

    struct Refusal {
        const char* item;
        std::optional<HttpReply> fault;
        QString says;
    };
    // The order matters. Cartoon is refused because it was bought just above, Sci-Fi because 200
    // chips are too few, and the last entry repeats Sci-Fi with a failing server, so that only the
    // status can explain the different message.
    const Refusal refusals[] = {
        {"Cartoon Theme", std::nullopt, QStringLiteral("You already own this item.")},
        {"Sci-Fi Theme", std::nullopt,
            QStringLiteral("Woops! It looks like you don't have enough chips for 'Sci-Fi Theme'.")},
        {"Sci-Fi Theme", HttpReply {.status = 500, .body = "down"},
            QStringLiteral("We're sorry! There appears to be a connection issue currently. Please try again later.")},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.says.toStdString());
        http->fault = [&](const std::string& target) -> std::optional<HttpReply> {
            // An entry without a fault gives nullopt, which lets the real server decide. The
            // lambda refers to the current entry, so it is replaced in every round and cleared
            // after the loop.
            return target.find("/micro/") != std::string::npos ? refusal.fault : std::nullopt;
        };
        buy(refusal.item);
        ASSERT_TRUE(waitToSee(driver, refusal.says)) << names(driver);
        // The thanks for a purchase go away by themselves, but a refusal must not. The pause gives
        // it time to vanish wrongly before it is looked for again.
        driver.settle(2500);
        EXPECT_TRUE(shows(driver, refusal.says)) << "a refusal stays until OK";
        ASSERT_TRUE(driver.click(QStringLiteral("OK")));
        ASSERT_TRUE(driver.waitUntil([&] { return !shows(driver, refusal.says); }));
        driver.settle(300);
    }
    http->fault = {};
    // Read from the server and from the session, because a refused purchase must take no chips on
    // either side: both still stand at the 200 left after the first one.
    EXPECT_EQ(server->getAs<UserData>(account).usershop.chip_count, 200);
    EXPECT_EQ(app->session().user->usershop.chip_count, 200);

    ASSERT_TRUE(driver.click(QStringLiteral("Back")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Create Game"), 8000)) << names(driver);
}

} // namespace
} // namespace vellomar::testing
