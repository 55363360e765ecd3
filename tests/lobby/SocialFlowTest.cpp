// Two players' clients against the real game server, in this process: they find each other by
// friend code, become friends, invite, decline, search and join.

#include "UtilsClasses/PopupBox.h"
#include "com/ComFixture.h"
#include "engine/Pending.h"
#include "lobby/FriendLists.h"
#include "lobby/FriendRequests.h"
#include "lobby/GameInfoScript.h"
#include "lobby/GameScrollList.h"
#include "lobby/LobbyFixture.h"
#include "server/ServerFixture.h"
#include "support/InProcessServer.h"

namespace vellomar::testing {
namespace {

/// One player's run of the game.
struct Client {
    // Declared before app so that it is destroyed after it, since the application is built from
    // this machine.
    FakeMachine machine;
    std::unique_ptr<Application> app;

    // The scene's callbacks hold this, so a Client must stay at its address as long as its
    // application runs.
    Client(server::test::TestServer& server, const UserData& user)
    {
        // Each client has its own scheduler and network object, but both reach the same server,
        // whose records are all that links the two players.
        app = machine.makeApplication([&server](Scheduler& scheduler) -> std::unique_ptr<HttpClient> {
            return std::make_unique<InProcessServer>(scheduler, server);
        });
        // Empty scenes under these names give the screens somewhere to go, as joining a game does
        // with ImagesPortrait.
        for (const char* name : {"StartScreenPortrait", "ImagesPortrait", "VazaRezuPortrait"})
            app->engine().registerScene(QString::fromLatin1(name), [](Scene&) {});
        // The user goes straight into the session without a login, and before the scene loads, so
        // that its components find it there.
        app->session().user = user;
        app->engine().registerScene(QStringLiteral("Lobby"), [this](Scene& scene) {
            Application& a = *app;
            // Added first because the search list below takes a reference to it.
            auto& info = scene.add<GameInfoScript>(GameInfoScript::Services {
                a.session(), a.server().games, a.server().pictures, a.files().playerData, a.files().prevGame});
            info.restoreBackground = [this] { ++restored; };
            // The location is an empty fix; the tests with this client search by name.
            scene.add<GameScrollList>(
                *a.server().http, a.server().games.gameURL(), info, [] { return LocationService::Fix {}; });
            scene.add<MainScreenFriendList>(a.session(), a.server().friends, a.files().userData);
            scene.add<FriendScrollList>(a.session(), a.server().friends, a.files().userData);
            auto& requests = scene.add<FriendRequestProcessor>(a.session(), a.server().friends, a.server().players);
            requests.showBackground = [this](bool shown) { background = shown; };
            scene.add<AddFriend>(a.session(), a.server().friends);
        });
        app->engine().loadSceneNow(QStringLiteral("Lobby"));
        // One frame lets the components start before a test uses them.
        step(1.0 / 60);
    }
    // A component that the scene does not hold gives null here, which is dereferenced unchecked.
    template <class T> T& find() { return *app->engine().activeScene()->find<T>(); }
    void step(double seconds)
    {
        const double end = app->engine().time().count() + seconds;
        // Adding up 1/60 s frames leaves a tiny rounding error. The margin of 1e-9 keeps it from
        // causing one frame too many: 0.2 s is meant to be 12 frames, not 13.
        while (app->engine().time().count() < end - 1e-9)
            app->engine().step(Seconds(1.0 / 60));
    }
    [[nodiscard]] QString scene() const { return app->engine().activeScene()->name(); }

    // A count rather than a flag, so that a test can tell one call from two.
    int restored = 0;
    bool background = true;
};

struct SocialFlowTest : ::testing::Test {
    // The server must stay declared before the two users, because their initializers create them
    // on it.
    server::test::TestServer server;
    UserData ana = server.createUser("Ana");
    UserData ben = server.createUser("ben");
};

TEST_F(SocialFlowTest, AFriendCodeBecomesAFriendshipOnceAnswered)
{
    Client a(server, ana);
    Client b(server, ben);
    AddFriend& add = a.find<AddFriend>();
    // Three refusals, each with its own message: an empty code, a code that no user has, and the
    // player's own. The last pointer refers to text inside ana, which outlives the loop.
    for (const auto& [code, message] : {std::pair {"", "No player was found with that ID. Please try again."},
             std::pair {"NOSUCHCO", "That friend code doesn't exist, please try again."},
             std::pair {
                 ana.friend_code.c_str(), "That code belongs to yourself, please enter a different users code."}}) {
        SCOPED_TRACE(code);
        // Closing the message first means that a visible one below comes from this search.
        add.friendsMessagePanel()->close();
        add.playerIdSearch()->setText(QString::fromUtf8(code));
        add.findPlayer();
        a.step(0.2);
        EXPECT_TRUE(add.friendsMessagePanel()->isVisible());
        EXPECT_EQ(add.friendMessageText()->text(), message);
    }
    add.friendsMessagePanel()->close();
    add.playerIdSearch()->setText(QString::fromStdString(ben.friend_code));
    add.findPlayer();
    a.step(0.2);
    // A request that went through shows no message on this side; it appears at Ben's client.
    EXPECT_FALSE(add.friendsMessagePanel()->isVisible());

    FriendRequestProcessor& requests = b.find<FriendRequestProcessor>();
    // The poll is started by hand, and its first check comes at once rather than after a full
    // interval.
    requests.startPoll();
    b.step(0.3);
    ASSERT_TRUE(requests.dialog()->isVisible());
    EXPECT_FALSE(b.background);
    EXPECT_EQ(requests.text()->text(), "Do you want to accept friend request from Ana?");
    requests.acceptFriend();
    b.step(0.2);
    EXPECT_FALSE(requests.dialog()->isVisible());
    EXPECT_TRUE(b.background);
    // Eleven seconds are enough for another check, as Cleo's request below shows by appearing
    // within the same time.
    b.step(11);
    EXPECT_FALSE(requests.dialog()->isVisible()) << "an answered request does not come back";

    // The next sender's request asks under that sender's name.
    const UserData cleo = server.createUser("Cleo");
    // Cleo has no client here, so her request is posted to the server directly. It also shows that
    // the poll went on after the first answer.
    ASSERT_EQ(server.post("/friend/request/", toJson(FriendInvite {cleo.id, ben.friend_code})).status, 200);
    b.step(11);
    EXPECT_TRUE(requests.dialog()->isVisible());
    EXPECT_FALSE(b.background);
    EXPECT_EQ(requests.text()->text(), "Do you want to accept friend request from Cleo?");

    MainScreenFriendList& list = a.find<MainScreenFriendList>();
    // The friendship was made by Ben's answer on the server, so Ana's list learns of it when it is
    // fetched again.
    list.refreshFriendsFromServer();
    a.step(0.2);
    ASSERT_EQ(list.friendList().size(), 1U);
    EXPECT_EQ(list.friendList()[0].login_name, "ben");
    // Selecting the row opens the friend's details, and the nickname is then saved for that
    // friend.
    list.toggleRow(0, true);
    EXPECT_TRUE(list.friendInfoPanel()->isVisible());
    list.friendInfoNickname()->setText(QStringLiteral("Benny"));
    list.saveNicknames();
    EXPECT_EQ(list.friendList()[0].nickname, "Benny");
    // The nickname is also kept in Ana's own file, next to the friend's entry.
    ASSERT_TRUE(a.app->files().userData.getFriendsList());
    EXPECT_EQ(a.app->files().userData.getFriendsList()->list.at(0).nickName, "Benny");
}

TEST_F(SocialFlowTest, AnInvitationIsDeclinedAndTheGameIsFoundAndJoinedBySearch)
{
    // The friendship is made by plain requests, since the dialogs for it have their own test: ask,
    // look up the request's id, accept.
    ASSERT_EQ(server.post("/friend/request/", toJson(FriendInvite {ana.id, ben.friend_code})).status, 200);
    const auto pending = server.listOf<FriendRequest>("/friend/user/" + std::to_string(ben.id) + "/request/");
    ASSERT_EQ(
        server.post("/friend/" + std::to_string(pending.at(0).id) + "/process/", "{\"accept\":true}").status, 200);
    Game settings;
    settings.name = "Ana's long winter evening";
    settings.card_count = 12;
    settings.player_count = 2;
    settings.pics_required = true;
    const Game game = server.createGame(ana, settings);

    Client a(server, ana);
    // The invitations are for the game held in the session, so it has to be set before ok().
    a.app->session().game = game;
    FriendScrollList& invite = a.find<FriendScrollList>();
    invite.refreshFriendsFromServer();
    a.step(0.2);
    ASSERT_EQ(invite.friendList().size(), 1U);
    invite.toggleRow(0, true);
    invite.toggleRow(0, false); // switched off again: not invited
    invite.ok();
    a.step(0.2);
    Client b(server, ben);
    // The inbox answer is a bare array. It is wrapped in an object under gameInvites so that it
    // can be read as a GameInviteList.
    const auto inbox = [&] {
        return fromJson<GameInviteList>(
            "{\"gameInvites\":" + server.get("/user/" + std::to_string(ben.id) + "/inbox/").body + "}")
            .gameInvites;
    };
    // With the row switched off again nobody was selected, and ok() sent nothing.
    EXPECT_TRUE(inbox().empty());
    invite.toggleRow(0, true);
    EXPECT_TRUE(invite.rows().at(0).toMap().value("on").toBool());
    invite.ok();
    a.step(0.2);
    // Sending clears the selection, so another ok() would not invite the same friend twice.
    EXPECT_FALSE(invite.hasSelection());
    ASSERT_EQ(inbox().size(), 1U);

    GameInfoScript& info = b.find<GameInfoScript>();
    // Both fields are set before the game is shown, because declining answers the invitation that
    // they name.
    info.gameInvite = true;
    info.inviteID = inbox().at(0).id;
    info.displayGameInfo(game);
    EXPECT_EQ(info.gameName()->text(), "Game: Ana's long winter evening");
    EXPECT_EQ(info.playerCount()->text(), QString::number(game.players_in) + " / 2 Players");
    info.declineJoinGame();
    b.step(0.2);
    EXPECT_EQ(b.restored, 1) << "the main screen's backdrop comes back";
    // Declining removes the invitation on the server, not just from the screen.
    EXPECT_TRUE(inbox().empty());

    GameScrollList& search = b.find<GameScrollList>();
    search.searchedText()->setText(QStringLiteral("winter evening"));
    // Showing the panel is what starts the search, so the text is set first. A part of the name is
    // enough to find the game.
    search.searchGameModal()->show();
    b.step(0.2);
    ASSERT_EQ(search.rows().size(), 1);
    EXPECT_EQ(search.rows().at(0).toMap().value("name").toString(), "Ana's long winter evening");
    // The click closes the search and fills the details from the row, so the join below acts on
    // the game that was found.
    search.clickRow(0);
    EXPECT_FALSE(search.searchGameModal()->isVisible());
    EXPECT_TRUE(search.gameInfoModal()->isVisible());
    EXPECT_EQ(search.cardCount()->text(), "12 Cards");
    // The invitation is already declined, so this join must go the ordinary way.
    info.gameInvite = false;
    info.joinGame();
    b.step(0.5);
    EXPECT_EQ(b.scene(), "ImagesPortrait");
    // Joining yields the player's own record for this game. It goes to the session and the file,
    // and its number of needed pictures becomes the session's count.
    ASSERT_TRUE(b.app->session().pd);
    EXPECT_EQ(b.app->session().pd->user, ben.id);
    EXPECT_TRUE(b.app->session().isJoiner);
    EXPECT_EQ(b.app->session().picsCount, b.app->session().pd->pics_needed);
    EXPECT_EQ(b.app->files().playerData.getPlayerData()->id, b.app->session().pd->id);
}

TEST_F(SocialFlowTest, InvitationsThatTheServerRefusesAreNamedInOneNotice)
{
    UserData eve = server.createUser("Eve");
    // Ben and Eve both become friends of Ana, so that a single ok() has two invitations to send.
    for (const UserData* other : {&ben, &eve}) {
        ASSERT_EQ(server.post("/friend/request/", toJson(FriendInvite {ana.id, other->friend_code})).status, 200);
        const auto pending = server.listOf<FriendRequest>("/friend/user/" + std::to_string(other->id) + "/request/");
        ASSERT_EQ(
            server.post("/friend/" + std::to_string(pending.at(0).id) + "/process/", "{\"accept\":true}").status, 200);
    }
    Game settings;
    settings.name = "Full house";
    settings.card_count = 12;
    settings.player_count = 2;
    const Game game = server.createGame(ana, settings);
    // The game has two places, and these joins leave none free, so the server refuses the
    // invitations.
    server.join(game.id, server.createUser("Carl"));
    server.join(game.id, server.createUser("Dee"));

    Client a(server, ana);
    a.app->session().game = game;
    FriendScrollList& invite = a.find<FriendScrollList>();
    invite.refreshFriendsFromServer();
    a.step(0.2);
    ASSERT_EQ(invite.friendList().size(), 2U);
    invite.toggleRow(0, true);
    invite.toggleRow(1, true);
    invite.ok();
    a.step(0.3);
    std::vector<PopupBox*> shown;
    // The notice is not part of the scene as it was set up but added when needed, so it is found
    // by going through all components.
    for (const auto& component : a.app->engine().activeScene()->components())
        if (auto* popup = qobject_cast<PopupBox*>(component.get()))
            shown.push_back(popup);
    ASSERT_EQ(shown.size(), 1U) << "one notice for both refusals";
    // The names stand in one sentence in the order of the selected rows.
    EXPECT_EQ(shown[0]->text()->text().toStdString(), "The invitation could not be sent to ben, Eve.");
    EXPECT_TRUE(shown[0]->dialog()->isVisible());
}

/// The search over a network that the test answers.
class SearchTest : public LobbyFixture {
protected:
    FakeHttp* http = nullptr;
    GameScrollList* search = nullptr;

    void SetUp() override
    {
        // This fills http with the fake network that the new application uses, so it comes before
        // the scene that sends requests through it.
        startOverFakeHttp(http);
        signIn();
        openScene("Search", [this](Scene& scene) {
            auto& info = scene.add<GameInfoScript>(GameInfoScript::Services {session(), app->server().games,
                app->server().pictures, app->files().playerData, app->files().prevGame});
            scene.add<GameScrollList>(*app->server().http, app->server().games.gameURL(), info, [] {
                // A fixed position, so that the address of a location search can be compared word
                // for word.
                return LocationService::Fix {51.5072F, -0.1276F};
            });
        });
        search = &find<GameScrollList>();
    }
};

TEST_F(SearchTest, AsksEveryFiveSecondsWhileShownAndAFailureEndsTheWait)
{
    search->searchByLocation = true;
    step(1);
    EXPECT_EQ(http->count(), 0U) << "hidden, the search waits";
    // The test shows the loading panel itself, so that hiding it can be traced to the answer.
    search->loadingPanel()->show();
    search->searchGameModal()->show();
    // The first request leaves as soon as the panel is shown, without waiting five seconds.
    step(0.05);
    ASSERT_EQ(http->count(), 1U);
    // The latitude goes into y and the longitude into x.
    EXPECT_TRUE(http->last().url.ends_with("/game/nearby?y=51.5072&x=-0.1276")) << http->last().url;
    // The first game has 2 of 2 players and is left out; the second has 1 of 3 and becomes the one
    // row.
    http->answer(200,
        R"([{"id":1,"name":"Full","player_count":2,"players_in":2},{"id":2,"name":"Open","player_count":3,"players_in":1}])");
    step(0.05);
    ASSERT_EQ(search->rows().size(), 1);
    EXPECT_FALSE(search->loadingPanel()->isVisible());
    EXPECT_FALSE(search->noGamesFound()->isVisible());

    search->loadingPanel()->show();
    step(5);
    ASSERT_EQ(http->count(), 2U);
    http->answer(500, "down");
    step(0.05);
    EXPECT_FALSE(search->loadingPanel()->isVisible()) << "a failed search ends the wait";
    EXPECT_EQ(search->rows().size(), 1) << "and keeps the rows";

    // The next request goes by text instead, without reopening the panel.
    search->searchByLocation = false;
    search->searchedText()->setText(QStringLiteral("fish & chips"));
    step(5);
    ASSERT_EQ(http->count(), 3U);
    // The space and the & are encoded. A bare & would end the search value after "fish ".
    EXPECT_TRUE(http->last().url.ends_with("/game/search?search=fish%20%26%20chips")) << http->last().url;
    // The only match is full, so the list is emptied and the notice appears. An answer without
    // open games clears the old row, while the failed request before it did not.
    http->answer(200, R"([{"id":1,"name":"Full","player_count":2,"players_in":2}])");
    step(0.05);
    EXPECT_TRUE(search->noGamesFound()->isVisible());
    EXPECT_TRUE(search->rows().isEmpty());
}

} // namespace
} // namespace vellomar::testing
