#pragma once

// A whole run of the game without a window, in virtual time: the new-game screens as the game
// assembles them, with empty scenes standing in for the screens they lead to.

#include "app/Application.h"
#include "presentation/art/CardBackArt.h"
#include "session/Session.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>

namespace vellomar::testing {

class NoNetwork final : public HttpClient {
public:
    Pending<HttpReply> send(HttpRequest) override { throw std::logic_error("these screens send no requests"); }
};

class CreationFixture : public ::testing::Test {
protected:
    FixedOrientation orientation;
    SilentAudio audio;
    RunSecretStore secrets;
    NoLocation location;
    QTemporaryDir dataDir;
    std::unique_ptr<Application> app;

    void SetUp() override
    {
        Settings settings;
        settings.dataDir = dataDir.path();
        settings.serverUrl = QStringLiteral("http://127.0.0.1:9");
        app = std::make_unique<Application>(settings, 1,
            Services {.orientation = orientation,
                .audio = audio,
                .secrets = secrets,
                .location = location,
                .makeHttp = [](Scheduler&) -> std::unique_ptr<HttpClient> { return std::make_unique<NoNetwork>(); }});
        for (const char* name : {"StartScreenPortrait", "ImagesPortrait"})
            if (!app->engine().hasScene(QString::fromLatin1(name)))
                app->engine().registerScene(QString::fromLatin1(name), [](Scene&) {});
    }
    void TearDown() override { app.reset(); }

    Session& session() { return app->session(); }
    Engine& engine() { return app->engine(); }

    /// The built-in backs, as the main screen loads them.
    void loadBuiltInBacks(int count = kBuiltInBackCount)
    {
        for (int id : builtInBackIds()) {
            if (count-- <= 0)
                break;
            QImage back = paintCardBack(id, {70, 100});
            session().cardStyles.insertOrAssign(id, back);
            session().cardStyleSprites.insertOrAssign(id, back);
        }
    }
    void signIn(bool withEmail)
    {
        UserData user;
        user.id = 7;
        user.login_name = "Creator of games";
        if (withEmail) {
            user.email = "creator@example.org";
            user.password = "secret";
        }
        session().user = user;
    }

    template <class Screen> Screen& open(const char* scene)
    {
        engine().loadSceneNow(QString::fromLatin1(scene));
        step(1.0 / 60);
        Screen* screen = engine().activeScene()->find<Screen>();
        if (!screen)
            throw std::logic_error("the scene has no such screen");
        return *screen;
    }
    void step(double seconds)
    {
        const double end = engine().time().count() + seconds;
        while (engine().time().count() < end - 1e-9)
            engine().step(Seconds(1.0 / 60));
    }
    [[nodiscard]] QString sceneName() const
    {
        return app->engine().activeScene() ? app->engine().activeScene()->name() : QString();
    }
    Game& game() { return *session().game; }
};

} // namespace vellomar::testing
