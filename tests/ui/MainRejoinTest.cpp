// The main screen's own panels of the lobby in the real window: the unfinished game offered
// again, and the contacts reached from the friends panel.

#include "PersistentData/PlayerDataLoader.h"
#include "app/Application.h"
#include "app/Window.h"
#include "lobby/MainScreen.h"
#include "support/AppWindowTest.h"

#include <gtest/gtest.h>

namespace vellomar::testing {
namespace {

/// What the main screen asks, and the user's seat in game 31, which is under way.
CannedNetwork::Answers seatInGame31()
{
    CannedNetwork::Answers answers = CannedNetwork::mainScreen();
    // The path carries the user's id from SetUp, 12, while 77 is the seat's own id. Seat, user and
    // game numbers here must agree with the PlayerData that the rejoin test saves.
    answers.emplace_back("/player/12/", R"({"id":77,"user":12,"game":31,"name":"Ann"})");
    answers.emplace_back("/game/31/wait/", R"({"result":2})");
    answers.emplace_back("/game/31/",
        R"({"id":31,"name":"Pairs at the lake","creator_name":"Grandma Ruth","card_count":24,)"
        R"("player_count":4,"players_in":4,"active":1})");
    return answers;
}

struct MainLobbyPanelsTest : AppWindowTest {
    void SetUp() override
    {
        // A card's N field gives the family name first, so "Okafor;Chidi" is looked for as "Chidi
        // Okafor". The cards mix versions 3.0 and 4.0, and one name has letters outside ASCII.
        const QString path
            = machine.writeAddressBook("BEGIN:VCARD\nVERSION:3.0\nN:Okafor;Chidi;;;\nTEL:+1 555 0100\nEND:VCARD\n"
                                       "BEGIN:VCARD\nVERSION:3.0\nN:Ångström;Åsa;;;\nTEL:+46 8 000\nEND:VCARD\n"
                                       "BEGIN:VCARD\nVERSION:4.0\nN:Rossi;Chiara;;;\nTEL:+39 06 0000\nEND:VCARD\n");
        // Set before the application is made, so that its settings name the address book from the
        // start. The path is captured by value because the function is kept beyond SetUp.
        machine.configure = [path](Settings& settings) { settings.contactsFile = path; };
        app = machine.makeApplication([](Scheduler& scheduler) -> std::unique_ptr<HttpClient> {
            return std::make_unique<CannedNetwork>(scheduler, seatInGame31());
        });
        UserData user;
        user.id = 12;
        user.login_name = "Ann";
        user.friend_code = "KX4-2PQ";
        signIn(user, UserSettings {.theme = 2});
    }
    MainScreen& main() { return *app->engine().activeScene()->find<MainScreen>(); }
    // Hides the base's show() and starts from the loading scene, so the application finds its own
    // way to the main screen and a test must wait for a button there.
    WindowDriver show() { return AppWindowTest::show("Loading"); }
};

TEST_F(MainLobbyPanelsTest, TheUnfinishedGameIsOfferedAgain)
{
    WarningGuard guard;
    // The seat is on disk before the window opens, as if left by an earlier run, and matches the
    // canned seat: 77, 12 and 31.
    app->files().playerData.savePlayerData(PlayerData {.id = 77, .user = 12, .game = 31, .name = "Ann"});
    WindowDriver driver = show();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Rejoin"), 10000)) << names(driver);
    EXPECT_TRUE(driver.find(QStringLiteral("Leave Game")));
    driver.settle(500);
    driver.save(QStringLiteral("main-rejoin.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Close")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Create Game"))) << "the buttons come back";
    // Closing the offer must also let go of the seat, or the session would still hold a game the
    // player has turned away from.
    EXPECT_FALSE(app->session().pd);
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST_F(MainLobbyPanelsTest, TheFriendsPanelLeadsToTheContacts)
{
    WarningGuard guard;
    WindowDriver driver = show();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Friends"), 8000)) << names(driver);
    driver.settle(600);
    ASSERT_TRUE(driver.click(QStringLiteral("Friends")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Invite from Contacts"))) << names(driver);
    ASSERT_TRUE(driver.click(QStringLiteral("Invite from Contacts")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Åsa Ångström"))) << names(driver);
    ASSERT_TRUE(driver.click(QStringLiteral("Chidi Okafor")));
    driver.settle(500);
    driver.save(QStringLiteral("main-contacts.png"));
    driver.key(Qt::Key_Escape);
    // The contacts must be gone before the next check, since find() looks only once and does not
    // wait.
    ASSERT_TRUE(driver.waitUntil([&] { return !driver.find(QStringLiteral("Chidi Okafor")); }));
    EXPECT_TRUE(driver.find(QStringLiteral("Invite from Contacts"))) << "back on the friends panel";
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace vellomar::testing
