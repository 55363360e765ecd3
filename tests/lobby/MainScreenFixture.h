#pragma once

// A whole run of the game without a window, in virtual time, against the real game server's
// request function: the first scene, the main screen and what it leads to, as the game
// assembles them.

#include "app/Application.h"
#include "engine/Pending.h"
#include "lobby/MainScreen.h"
#include "server/ServerFixture.h"
#include "session/Session.h"
#include "support/FakeMachine.h"
#include "support/InProcessServer.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace vellomar::testing {

class MainScreenFixture : public ::testing::Test {
public:
    server::test::TestServer server;
    FakeMachine machine;
    QTemporaryDir cache;
    InProcessServer* http = nullptr;
    std::unique_ptr<Application> app;
    int quits = 0;

    void SetUp() override
    {
        machine.quit = [this] { ++quits; };
        app = machine.makeApplication([this](Scheduler& scheduler) -> std::unique_ptr<HttpClient> {
            auto made = std::make_unique<InProcessServer>(scheduler, server);
            http = made.get();
            return made;
        });
        http->clock = [engine = &app->engine()] { return engine->time(); };
        app->setCacheFolder(cache.path());
        for (const char* name : {"ImagesPortrait", "SearchGamesPortrait", "ShopScene", "WebView"})
            if (!app->engine().hasScene(QString::fromLatin1(name)))
                app->engine().registerScene(QString::fromLatin1(name), [](Scene&) {});
    }
    void TearDown() override { app.reset(); }

    Session& session() { return app->session(); }
    Engine& engine() { return app->engine(); }
    UserDataLoader& userFile() { return app->files().userData; }

    void step(Seconds duration)
    {
        const Seconds end = engine().time() + duration;
        while (engine().time() < end - 1e-9s)
            engine().step(Seconds(1.0 / 60));
    }
    [[nodiscard]] QString sceneName() const
    {
        return app->engine().activeScene() ? app->engine().activeScene()->name() : QString();
    }
    /// The main screen of the active scene; null elsewhere.
    MainScreen* mainScreen()
    {
        Scene* scene = engine().activeScene();
        return scene ? scene->find<MainScreen>() : nullptr;
    }
    /// The login dialog, which the account suggestion and a failed start-up login open.
    bool loginDialogShown() { return mainScreen()->accounts()->settingsPasswordPanel()->isVisible(); }
    /// The game from its first scene to the main screen.
    MainScreen& start()
    {
        engine().loadSceneNow(QStringLiteral("Loading"));
        while (!mainScreen() && engine().time() < 5s)
            engine().step(Seconds(1.0 / 60));
        if (!mainScreen())
            throw std::logic_error("the main screen did not open");
        engine().step(Seconds(1.0 / 60)); // it starts
        return *mainScreen();
    }
    /// The main screen entered from another scene by a device user that the server does not
    /// know yet (id 0), as after a visit to the new-game screens.
    MainScreen& returnAsDeviceUser(const std::string& name)
    {
        UserData local;
        local.login_name = name;
        session().user = local;
        session().settingsUser = UserSettings {};
        engine().loadSceneNow(QStringLiteral("StartScreenPortrait"));
        return *mainScreen();
    }
    /// A user that the server knows, stored as the game stores it.
    UserData storedServerUser(const std::string& name)
    {
        UserData user = server.createUser(name, "token-" + name);
        userFile().saveUserData(user);
        return user;
    }
    /// Turns a server user into an e-mail account.
    UserData upgrade(const UserData& user, const std::string& email, const std::string& password)
    {
        UserData upgraded = server.postAs<UserData>("/user/upgrade/", toJson(UpgradeData {user.id, email, password}));
        return upgraded;
    }
};

} // namespace vellomar::testing
