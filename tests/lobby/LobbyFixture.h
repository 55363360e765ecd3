#pragma once

// A whole run of the game without a window, in virtual time, with a scene of the test's own
// that holds the panels under test.

#include "app/Application.h"
#include "com/ComFixture.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "session/Session.h"
#include "support/FakeMachine.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace vellomar::testing {

class LobbyFixture : public ::testing::Test {
protected:
    FakeMachine machine;
    std::unique_ptr<Application> app;

    void SetUp() override { app = machine.makeApplication(); }
    void TearDown() override { app.reset(); }

    /// Makes the application anew over a network that the test answers through `http`.
    void startOverFakeHttp(FakeHttp*& http)
    {
        app = machine.makeApplication([&http](Scheduler& scheduler) {
            auto fake = std::make_unique<FakeHttp>(scheduler);
            http = fake.get();
            return fake;
        });
    }

    Session& session() { return app->session(); }
    Engine& engine() { return app->engine(); }

    /// Loads a scene that `build` fills, and runs its first frame.
    void openScene(const char* name, std::function<void(Scene&)> build)
    {
        engine().registerScene(QString::fromLatin1(name), std::move(build));
        engine().loadSceneNow(QString::fromLatin1(name));
        step(1.0 / 60);
    }
    template <class T> T& find()
    {
        T* found = engine().activeScene()->find<T>();
        if (!found)
            throw std::logic_error("the scene has no such component");
        return *found;
    }
    void step(double seconds)
    {
        const double end = engine().time().count() + seconds;
        while (engine().time().count() < end - 1e-9)
            engine().step(Seconds(1.0 / 60));
    }
    void signIn(int id = 7, bool withEmail = true)
    {
        UserData user;
        user.id = id;
        user.login_name = "amy";
        user.friend_code = "AMY123";
        user.current_session = "session-value";
        if (withEmail) {
            user.email = "amy@example.org";
            user.password = "secret";
        }
        session().user = user;
        session().settingsUser = UserSettings {};
    }
};

} // namespace vellomar::testing
