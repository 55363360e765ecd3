// The match's invitations in the real window: the invite button's choices, and the lobby's
// panels that invite friends and the address book's people into the game.

#include "app/Application.h"
#include "app/ScreenItems.h"
#include "app/Window.h"
#include "lobby/ContactsList.h"
#include "match/SmsInvites.h"
#include "match/VazaRezuScript.h"
#include "server/ServerFixture.h"
#include "support/AppWindowTest.h"
#include "support/InProcessServer.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace vellomar::testing {
namespace {

// Puts Ann on the match screen as the creator of a four-player game, with no server behind it: the
// network is silent, so the session that open() fills in is what the screen has to work from. A
// test calls open() first, because screen() and the window driver need the application and window
// made there.
struct MatchInvitesTest : AppWindowTest {
    void open(bool withBook)
    {
        // Without a book the path stays empty, the case in which the contacts panel reports a
        // missing book. The two cards differ in vCard version, and their N field puts the family
        // name first, so "Rossi;Chiara" has to appear in the list as "Chiara Rossi".
        const QString path = withBook ? machine.writeAddressBook(
                                 "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Okafor;Chidi;;;\r\nTEL:+1 555 0100\r\nEND:VCARD\r\n"
                                 "BEGIN:VCARD\r\nVERSION:4.0\r\nN:Rossi;Chiara;;;\r\nTEL:+39 06 0000\r\nEND:VCARD\r\n")
                                      : QString();
        // The callback is stored in the fixture, so it takes its own copy of the path and does not
        // refer to a local of this function.
        machine.configure = [path](Settings& settings) {
            settings.contactsFile = path;
            settings.webSite = QStringLiteral("https://vellomar.example");
        };
        app = machine.makeApplication(FakeMachine::silentNetwork());
        Session& session = app->session();
        session.user = UserData {.id = 1, .login_name = "Ann"};
        // The theme follows the book, so the screenshots of the two tests are taken under
        // different themes: 2 with a book, 3 without.
        session.settingsUser = UserSettings {.theme = withBook ? 2 : 3};
        Game game {.id = 4, .name = "Friday night", .card_count = 12, .player_count = 4};
        game.creator = 1;
        game.include_creator = true;
        session.game = game;
        session.isCreator = true;
        // The ids have to agree across the session: user 1 is Ann and the game's creator, and game
        // 4 is the one set above.
        session.pd = PlayerData {
            .id = 11, .user = 1, .game = 4, .name = "Ann", .card_back_url = "https://vellomar.example/back/7"};
        openWindow();
        // The scene loads last, once the session holds the user, game and seat and the window is
        // open.
        app->engine().loadSceneNow(QStringLiteral("VazaRezuPortrait"));
    }
    // Searches the active scene anew on each call and may find nothing, which is why the waits
    // below test the result before using it.
    VazaRezuScript* screen() { return app->engine().activeScene()->find<VazaRezuScript>(); }
};

TEST_F(MatchInvitesTest, TheInviteButtonLeadsToFriendsAndContacts)
{
    WarningGuard guard;
    open(true);
    WindowDriver driver(window->quickWindow());
    ASSERT_TRUE(driver.waitUntil([&] { return screen() && screen()->playerListPanel()->isVisible(); }));
    screen()->sms()->sendMessage();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Invite Contacts"))) << driver.names().join(u',').toStdString();
    EXPECT_TRUE(driver.find(QStringLiteral("Invite Friends")));
    EXPECT_TRUE(driver.find(QStringLiteral("Send my card back"))) << "the game gave the player a card back";
    driver.settle(400);
    driver.save(QStringLiteral("match-invite-choice.png"));

    ASSERT_TRUE(driver.click(QStringLiteral("Invite Contacts")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Chiara Rossi"))) << driver.names().join(u',').toStdString();
    ASSERT_TRUE(driver.click(QStringLiteral("Chiara Rossi")));
    driver.settle(500);
    driver.save(QStringLiteral("match-invite-contacts.png"));
    // The contacts panel is closed first, so that the second round starts again from the choice of
    // whom to invite.
    ASSERT_TRUE(driver.click(QStringLiteral("Close")));
    driver.settle(300);

    screen()->sms()->sendMessage();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Invite Friends")));
    ASSERT_TRUE(driver.click(QStringLiteral("Invite Friends")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Send Invites"))) << driver.names().join(u',').toStdString();
    driver.settle(500);
    driver.save(QStringLiteral("match-invite-friends.png"));
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST_F(MatchInvitesTest, TheContactsPanelSaysWhenNoAddressBookIsSet)
{
    WarningGuard guard;
    open(false);
    WindowDriver driver(window->quickWindow());
    ASSERT_TRUE(driver.waitUntil([&] { return screen() && screen()->playerListPanel()->isVisible(); }));
    // Goes straight to the contacts, past the choice that the test above clicks through.
    screen()->sms()->inviteContacts();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Send"))) << driver.names().join(u',').toStdString();
    driver.settle(500);
    // The cast gives null if the panel is of another type, and the assertion then stops the test
    // before the pointer is used.
    const auto* contacts = qobject_cast<ContactsList*>(screen()->sms()->contacts());
    ASSERT_TRUE(contacts);
    EXPECT_TRUE(contacts->bookMissing()) << "the panel says that no address book is set up";
    driver.save(QStringLiteral("match-invite-contacts-empty.png"));
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

/// Ann's waiting room on the real server, with a seat free for her friend Ben.
struct RefusedInvitesTest : AppWindowTest {
    // Declared before the users because members are initialised in order of declaration, and both
    // createUser calls need the server.
    std::unique_ptr<server::test::TestServer> server = std::make_unique<server::test::TestServer>();
    UserData ann = server->createUser("Ann");
    UserData ben = server->createUser("Ben");
    Game game;

    void SetUp() override
    {
        // Friendship takes two steps: Ann asks with Ben's friend code, then the request is read
        // from Ben's pending list and accepted. The server is new, so the first entry is hers.
        ASSERT_EQ(server->post("/friend/request/", toJson(FriendInvite {ann.id, ben.friend_code})).status, 200);
        const auto pending = server->listOf<FriendRequest>("/friend/user/" + std::to_string(ben.id) + "/request/");
        ASSERT_EQ(
            server->post("/friend/" + std::to_string(pending.at(0).id) + "/process/", "{\"accept\":true}").status, 200);
        Game settings;
        settings.name = "Friday night";
        settings.card_count = 6;
        // Two seats with the creator playing: Ann's join takes one and leaves one, so a single
        // further join fills the game.
        settings.player_count = 2;
        settings.include_creator = true;
        game = server->createGame(ann, settings);
        PlayerData seat = server->join(game.id, ann);
        // A card back of her own, so that the invite button offers the friends list.
        seat.card_back_url = "https://vellomar.example/back/7";
        machine.configure = [](Settings& config) { config.webSite = QStringLiteral("https://vellomar.example"); };
        // The client works on this fixture's server object directly, so the server has to outlive
        // it.
        app = machine.makeApplication([this](Scheduler& scheduler) -> std::unique_ptr<HttpClient> {
            return std::make_unique<InProcessServer>(scheduler, *server);
        });
        Session& session = app->session();
        session.user = ann;
        session.settingsUser = UserSettings {.login_name = ann.login_name};
        session.game = game;
        session.pd = seat;
        session.isCreator = true;
    }
    void TearDown() override
    {
        // The base class tears down first, while the server that the application's client refers
        // to still exists.
        AppWindowTest::TearDown();
        server.reset();
    }
};

// The refusal is logged as a warning: no guard here.
TEST_F(RefusedInvitesTest, AnInvitationThatTheServerRefusesIsNamedOnTheMatchScreen)
{
    openWindow();
    app->engine().loadSceneNow(QStringLiteral("VazaRezuPortrait"));
    WindowDriver driver(window->quickWindow());
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Invite by text message"), 10000)) << names(driver);
    driver.settle(300);
    ASSERT_TRUE(driver.click(QStringLiteral("Invite by text message")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Invite Friends"))) << names(driver);
    ASSERT_TRUE(driver.click(QStringLiteral("Invite Friends")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Ben"), 10000)) << names(driver);
    ASSERT_TRUE(driver.click(QStringLiteral("Ben")));
    // Carl takes the last seat while Ann picks her friend: the server refuses the invitation.
    server->join(game.id, server->createUser("Carl"));
    ASSERT_TRUE(driver.click(QStringLiteral("Send Invites")));
    const QString notice = QStringLiteral("The invitation could not be sent to Ben.");
    ASSERT_TRUE(driver.waitUntil([&] { return shows(notice); }, 10000)) << names(driver);
    driver.settle(300);
    driver.save(QStringLiteral("match-invite-refused.png"));
    // Asks the server itself, not the screen: an empty JSON list means that no invitation was
    // stored for Ben.
    EXPECT_EQ(server->get("/user/" + std::to_string(ben.id) + "/inbox/").body, "[]") << "nothing reached Ben";
    ASSERT_TRUE(driver.click(QStringLiteral("OK")));
    EXPECT_TRUE(driver.waitUntil([&] { return !shows(notice); }));
}

} // namespace
} // namespace vellomar::testing
