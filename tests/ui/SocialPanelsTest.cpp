/*
 * Shows the lobby's social panels in one window against canned server texts, saves a picture at
 * each stage and fails if a warning was logged. The fixture builds the application and registers a
 * scene whose builder creates the panels. A test first fills the answers, then calls show, which
 * loads that scene and opens the window. Only after show do the scene lookups, closeAll and the
 * panels pointer have something to work on.
 */
#include "SocialPanels.h"

#include "app/Application.h"
#include "app/Window.h"
#include "engine/Pending.h"
#include "presentation/theme/ThemeHandler.h"
#include "session/Session.h"
#include "support/FakeMachine.h"
#include "support/WindowDriver.h"

#include <gtest/gtest.h>

#include <map>

namespace vellomar::testing {
namespace {

/// A server that answers every path with a canned text.
class CannedServer final : public HttpClient {
public:
    // Both arguments are kept as references, so the map may still be filled after construction,
    // but it has to outlive the client.
    CannedServer(Scheduler& scheduler, const std::map<std::string, std::string>& answers)
        : m_scheduler(scheduler)
        , m_answers(answers)
    {
    }
    Pending<HttpReply> send(HttpRequest request) override
    {
        auto [pending, resolver] = makePending<HttpReply>(m_scheduler);
        HttpReply reply;
        reply.status = 200;
        reply.body = "{}";
        // Paths match as substrings and the loop does not stop at a hit, so the last matching key
        // in map order wins. The key "/user/8/" would also answer a URL containing
        // "/friend/user/8/". Without a match the reply stays "{}" with status 200.
        for (const auto& [path, body] : m_answers)
            if (request.url.find(path) != std::string::npos)
                reply.body = body;
        resolver.resolve(std::move(reply));
        return std::move(pending);
    }

private:
    Scheduler& m_scheduler;
    const std::map<std::string, std::string>& m_answers;
};

struct SocialPanelsTest : ::testing::Test {
    FakeMachine machine;
    std::map<std::string, std::string> answers;
    std::unique_ptr<Application> app;
    std::unique_ptr<Window> window;
    // Null until the Social scene is built, and owned by that scene.
    SocialPanels* panels = nullptr;

    void SetUp() override
    {
        app = machine.makeApplication([this](Scheduler& scheduler) -> std::unique_ptr<HttpClient> {
            // The fixture's map is passed by reference, which lets each test set its answers after
            // SetUp has run.
            return std::make_unique<CannedServer>(scheduler, answers);
        });
        // These names get builders that add nothing, so a panel that loads one of them ends up in
        // an empty scene.
        for (const char* name : {"StartScreenPortrait", "ImagesPortrait", "VazaRezuPortrait"})
            app->engine().registerScene(QString::fromLatin1(name), [](Scene&) {});
        UserData user;
        user.id = 3;
        user.login_name = "Ana";
        app->session().user = user;
        // The settings must exist here because show writes the theme through this optional without
        // checking it.
        app->session().settingsUser = UserSettings {};
        Game game;
        game.id = 40;
        game.name = "Ana's long winter evening";
        app->session().game = game;
        // The builder runs when the scene is loaded, not here, so the session filled in above is
        // already complete when the panels are constructed.
        app->engine().registerScene(QStringLiteral("Social"), [this](Scene& scene) {
            Application& a = *app;
            scene.add<ThemeHandler>(a.session(), a.theme());
            auto& info = scene.add<GameInfoScript>(GameInfoScript::Services {
                a.session(), a.server().games, a.server().pictures, a.files().playerData, a.files().prevGame});
            // The search takes the information panel by reference, so that panel has to be added
            // first. The location callback gives a default Fix, which keeps the test independent
            // of any real position.
            auto& search = scene.add<GameScrollList>(
                *a.server().http, a.server().games.gameURL(), info, [] { return LocationService::Fix {}; });
            auto& shown = scene.add<SocialPanels>();
            panels = &shown;
            panels->friends = &scene.add<MainScreenFriendList>(a.session(), a.server().friends, a.files().userData);
            panels->invites = &scene.add<FriendScrollList>(a.session(), a.server().friends, a.files().userData);
            panels->requests = &scene.add<FriendRequestProcessor>(a.session(), a.server().friends, a.server().players);
            panels->adder = &scene.add<AddFriend>(a.session(), a.server().friends);
            panels->search = &search;
            panels->info = &info;
            // The view comes last, once every pointer is set, because bindings to the constant
            // properties would not be told of a later change.
            scene.setView(QStringLiteral("qrc:/ui/qml/LobbySocial.qml"), shown);
        });
    }
    void TearDown() override
    {
        // The window was built on a reference to the application, so it goes first.
        window.reset();
        app.reset();
    }
    WindowDriver show(int theme)
    {
        // The theme is stored before the scene loads, so the components are built with the chosen
        // theme already in the session.
        app->session().settingsUser->theme = theme;
        app->engine().loadSceneNow(QStringLiteral("Social"));
        window = std::make_unique<Window>(*app);
        window->quickWindow()->resize(540, 960);
        window->show();
        return WindowDriver(window->quickWindow());
    }
    // Dereferences the result of the lookup unchecked, so it may only be asked for a component
    // that the loaded scene holds.
    template <class T> T& find() { return *app->engine().activeScene()->find<T>(); }
    void closeAll()
    {
        // Closes all eight dialogs whether open or not, so a test can move to the next panel
        // without tracking which ones its presses opened.
        for (Dialog* d : {find<MainScreenFriendList>().friendsPanel(), find<MainScreenFriendList>().friendInfoPanel(),
                 find<AddFriend>().addFriendPanel(), find<AddFriend>().friendsMessagePanel(),
                 find<FriendRequestProcessor>().dialog(), find<GameScrollList>().searchGameModal(),
                 find<GameScrollList>().gameInfoModal(), find<FriendScrollList>().panel()})
            d->close();
    }
};

TEST_F(SocialPanelsTest, EveryPanelWithFriendsAndGames)
{
    WarningGuard guard;
    // The 3 in the path is the id SetUp gives the signed-in user. The names mix cases and include
    // one very long one, to show how rows cope with them.
    answers["/friend/user/3/"] = R"([{"id":8,"login_name":"zed","friend_code":"ZED-1111"},
        {"id":9,"login_name":"Bob","friend_code":"BOB-2222"},
        {"id":10,"login_name":"amy with a name that runs to forty chars","friend_code":"AMY-3333"}])";
    answers["/user/8/"] = R"({"id":8,"login_name":"zed"})";
    answers["/game/search"]
        = R"([{"id":40,"name":"Ana's long winter evening","creator_name":"Ana","card_count":20,"player_count":4,"players_in":2},
        {"id":41,"name":"Lunch break","creator_name":"Bob","card_count":12,"player_count":2,"players_in":1}])";
    WindowDriver driver = show(0);
    auto& friends = find<MainScreenFriendList>();
    friends.friendsPanel()->show();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Bob"))) << driver.names().join(QStringLiteral(", ")).toStdString();
    driver.settle(500);
    driver.save(QStringLiteral("lobby-friends.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Bob")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Nickname")));
    driver.settle(400);
    driver.save(QStringLiteral("lobby-friend-info.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Back")));
    ASSERT_TRUE(driver.click(QStringLiteral("Add Friend")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Send Request")));
    driver.settle(400);
    driver.save(QStringLiteral("lobby-add-friend.png"));
    closeAll();
    // Reports an outcome straight to the component, so the message dialog can be pictured without
    // any request being sent.
    find<AddFriend>().doneSendingFriendRequest(412, true);
    driver.settle(400);
    driver.save(QStringLiteral("lobby-friend-message.png"));
    closeAll();
    // The 8 matches the canned "/user/8/" answer, from which the dialog can learn the name zed.
    find<FriendRequestProcessor>().processRequest(FriendRequest {5, 3, 8});
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Accept")));
    driver.settle(400);
    driver.save(QStringLiteral("lobby-friend-request.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Accept")));
    closeAll();

    find<GameScrollList>().searchGameModal()->show();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Lunch break")));
    driver.settle(400);
    driver.save(QStringLiteral("lobby-search.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Ana's long winter evening")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Join")));
    driver.settle(400);
    driver.save(QStringLiteral("lobby-game-info.png"));
    // One information dialog serves three modes. Changing the mode while it stays open shows that
    // its QML follows the signal without being reopened.
    panels->mode = QStringLiteral("invite");
    emit panels->modeChanged();
    driver.settle(300);
    driver.save(QStringLiteral("lobby-invitation.png"));
    panels->mode = QStringLiteral("rejoin");
    emit panels->modeChanged();
    driver.settle(300);
    driver.save(QStringLiteral("lobby-rejoin.png"));
    closeAll();

    find<FriendScrollList>().panel()->show();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("zed")));
    ASSERT_TRUE(driver.click(QStringLiteral("zed")));
    driver.settle(400);
    // A press on a row has to select that friend, not merely highlight it in the picture.
    EXPECT_TRUE(find<FriendScrollList>().hasSelection());
    driver.save(QStringLiteral("lobby-invite-friends.png"));
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

// Both lists come back as empty arrays. With no rows to wait for, each wait uses a label that
// belongs to the panel itself, and the saved pictures show the empty state.
TEST_F(SocialPanelsTest, EveryListSaysWhenItIsEmpty)
{
    WarningGuard guard;
    answers["/friend/user/3/"] = "[]";
    answers["/game/search"] = "[]";
    WindowDriver driver = show(3);
    find<MainScreenFriendList>().friendsPanel()->show();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Add Friend")));
    driver.settle(500);
    driver.save(QStringLiteral("lobby-friends-empty.png"));
    closeAll();
    find<GameScrollList>().searchGameModal()->show();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Games found")));
    driver.settle(500);
    driver.save(QStringLiteral("lobby-search-empty.png"));
    closeAll();
    find<FriendScrollList>().panel()->show();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Send Invites")));
    driver.settle(500);
    driver.save(QStringLiteral("lobby-invite-friends-empty.png"));
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace vellomar::testing
