// Friend requests in the real window, on the game's own server: a wrong code and its way back,
// and a request that reaches the other player while the main screen shows.

#include "DataStructs/Json.h"
#include "app/Application.h"
#include "app/Window.h"
#include "lobby/FriendRequests.h"
#include "lobby/LobbyPanels.h"
#include "lobby/MainScreen.h"
#include "support/AppWindowTest.h"
#include "support/InProcessServer.h"

#include <gtest/gtest.h>

namespace vellomar::testing {
namespace {

struct FriendRequestWindowTest : AppWindowTest {
    server::test::TestServer server;
    UserData me;

    /// Ruth's main screen; `started` says whether the game starts with her user file, as a
    /// player's second evening does, or comes back to the screen with her user held.
    WindowDriver open(bool started = false)
    {
        me = server.createUser("Ruth");
        app = machine.makeApplication([this](Scheduler& scheduler) -> std::unique_ptr<HttpClient> {
            return std::make_unique<InProcessServer>(scheduler, server);
        });
        if (started) {
            app->files().userData.saveUserData(me);
            app->session().suggestToCreateAccount = false; // she has been offered an account before
        } else {
            signIn(me);
        }
        return showMainScreen();
    }
    MainScreen& main() { return *app->engine().activeScene()->find<MainScreen>(); }
    LobbyPanels& panels() { return *qobject_cast<LobbyPanels*>(main().panels); }
    AddFriend& adder() { return *qobject_cast<AddFriend*>(panels().adder); }
};

TEST_F(FriendRequestWindowTest, AWrongCodeSaysSoAndCancelLeadsBackToTheFriends)
{
    WindowDriver driver = open(); // the refusal is logged
    ASSERT_TRUE(driver.pick(QStringLiteral("Friends"), QStringLiteral("Add Friend"))) << names(driver);
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Friend code"))) << names(driver);
    ASSERT_TRUE(driver.type(QStringLiteral("Friend code"), QStringLiteral("NOPE-42")));
    ASSERT_TRUE(driver.click(QStringLiteral("Send Request")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("OK"), 8000)) << names(driver);
    EXPECT_EQ(adder().friendMessageText()->text(), QStringLiteral("That friend code doesn't exist, please try again."));
    driver.settle(400);
    driver.save(QStringLiteral("friends-wrong-code.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("OK")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Send Request"))) << names(driver);
    driver.settle(300);

    // One press of Cancel: the friends panel again, with nothing else over it.
    ASSERT_TRUE(driver.click(QStringLiteral("Cancel")));
    ASSERT_TRUE(driver.waitUntil([&] { return !adder().addFriendPanel()->isVisible(); }));
    driver.settle(400);
    EXPECT_TRUE(main().friendsPanel()->isVisible());
    EXPECT_FALSE(adder().friendsMessagePanel()->isVisible());
    ASSERT_TRUE(driver.click(QStringLiteral("Close")));
    ASSERT_TRUE(driver.waitUntil([&] { return main().gameButtons()->isVisible(); })) << names(driver);
    EXPECT_FALSE(main().friendsPanel()->isVisible());
}

// Ann asks Ruth to be friends from her own device: the request comes up on Ruth's screen with
// no press of hers, and once accepted Friends lists Ann.
TEST_F(FriendRequestWindowTest, ARequestComesUpByItselfAndTheFriendsListThenOpens)
{
    WarningGuard guard;
    WindowDriver driver = open(true);
    const UserData ann = server.createUser("Ann");
    const auto sent
        = server.post("/friend/request/", toJson(FriendInvite {.sender = ann.id, .friend_code = me.friend_code}));
    ASSERT_EQ(sent.status, 200) << sent.body;

    ASSERT_TRUE(driver.waitFor(QStringLiteral("Accept"), 20000)) << names(driver);
    ASSERT_TRUE(driver.waitUntil([&] {
        return qobject_cast<FriendRequestProcessor*>(panels().requests)->text()->text().contains(u"Ann");
    })) << names(driver);
    driver.settle(400);
    driver.save(QStringLiteral("friends-request.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Accept")));
    ASSERT_TRUE(driver.waitUntil([&] { return main().gameButtons()->isVisible(); }, 8000)) << names(driver);
    driver.settle(600);

    ASSERT_TRUE(driver.click(QStringLiteral("Friends")));
    ASSERT_TRUE(driver.waitUntil([&] { return main().friendsPanel()->isVisible(); })) << names(driver);
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Ann"), 8000)) << names(driver);
    driver.settle(400);
    driver.save(QStringLiteral("friends-after-request.png"));
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace vellomar::testing
