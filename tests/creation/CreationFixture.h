/*
 * Builds the whole application on a fake machine for each test and lets the test move its clock. A
 * test prepares the session, calls open to load a scene and get its screen, and then uses step to
 * let frames pass; engine time stands still between these calls. machine is declared before app
 * and TearDown drops app first, so the machine is there for as long as the application is.
 */
#pragma once

// A whole run of the game without a window, in virtual time: the new-game screens as the game
// assembles them, with empty scenes standing in for the screens they lead to.

#include "app/Application.h"
#include "presentation/art/CardBackArt.h"
#include "session/Session.h"
#include "support/FakeMachine.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>

namespace vellomar::testing {

class CreationFixture : public ::testing::Test {
protected:
    FakeMachine machine;
    std::unique_ptr<Application> app;

    void SetUp() override
    {
        app = machine.makeApplication();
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
            // count is compared before it is lowered: 3 lets three ids through and stops at the
            // fourth.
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
        // One frame runs before the screen is handed out, so a test sees it after its first step.
        step(1.0 / 60);
        Screen* screen = engine().activeScene()->find<Screen>();
        if (!screen)
            throw std::logic_error("the scene has no such screen");
        return *screen;
    }
    void step(double seconds)
    {
        const double end = engine().time().count() + seconds;
        // The margin absorbs the rounding of many added sixtieths, which could otherwise cost one
        // frame too many.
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
