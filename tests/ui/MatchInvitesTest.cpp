// The match's invitations in the real window: the invite button's choices, and the lobby's
// panels that invite friends and the address book's people into the game.

#include "app/Application.h"
#include "app/Window.h"
#include "lobby/ContactsList.h"
#include "match/SmsInvites.h"
#include "match/VazaRezuScript.h"
#include "support/AppWindowTest.h"

#include <gtest/gtest.h>

namespace vellomar::testing {
namespace {

struct MatchInvitesTest : AppWindowTest {
    void open(bool withBook)
    {
        const QString path = withBook ? machine.writeAddressBook(
                                 "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Okafor;Chidi;;;\r\nTEL:+1 555 0100\r\nEND:VCARD\r\n"
                                 "BEGIN:VCARD\r\nVERSION:4.0\r\nN:Rossi;Chiara;;;\r\nTEL:+39 06 0000\r\nEND:VCARD\r\n")
                                      : QString();
        machine.configure = [path](Settings& settings) {
            settings.contactsFile = path;
            settings.webSite = QStringLiteral("https://vellomar.example");
        };
        app = machine.makeApplication(FakeMachine::silentNetwork());
        Session& session = app->session();
        session.user = UserData {.id = 1, .login_name = "Ann"};
        session.settingsUser = UserSettings {.theme = withBook ? 2 : 3};
        Game game {.id = 4, .name = "Friday night", .card_count = 12, .player_count = 4};
        game.creator = 1;
        game.include_creator = true;
        session.game = game;
        session.isCreator = true;
        session.pd = PlayerData {
            .id = 11, .user = 1, .game = 4, .name = "Ann", .card_back_url = "https://vellomar.example/back/7"};
        openWindow();
        app->engine().loadSceneNow(QStringLiteral("VazaRezuPortrait"));
    }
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
    screen()->sms()->inviteContacts();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Send"))) << driver.names().join(u',').toStdString();
    driver.settle(500);
    const auto* contacts = qobject_cast<ContactsList*>(screen()->sms()->contacts());
    ASSERT_TRUE(contacts);
    EXPECT_TRUE(contacts->bookMissing()) << "the panel says that no address book is set up";
    driver.save(QStringLiteral("match-invite-contacts-empty.png"));
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace vellomar::testing
