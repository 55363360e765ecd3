#pragma once

#include "app/Application.h"
#include "app/ScreenItems.h"
#include "app/Window.h"
#include "support/FakeMachine.h"
#include "support/WindowDriver.h"

#include <QQuickItem>
#include <QSize>
#include <QString>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace vellomar::testing {

/// A test of the real window: an application on a machine of its own, and the window that shows
/// it, closed before the application.
struct AppWindowTest : ::testing::Test {
    FakeMachine machine;
    std::unique_ptr<Application> app;
    std::unique_ptr<Window> window;

    void TearDown() override
    {
        window.reset();
        app.reset();
    }

    /// Opens the window on the application, a phone held upright unless `size` says otherwise.
    void openWindow(QSize size = {540, 960})
    {
        window = std::make_unique<Window>(*app);
        window->quickWindow()->resize(size);
        window->show();
    }
    /// Loads `scene`, then opens the window on it.
    WindowDriver show(const char* scene)
    {
        app->engine().loadSceneNow(QString::fromLatin1(scene));
        openWindow();
        return WindowDriver(window->quickWindow());
    }

    /// The session of `user` as the start leaves it for a known player: `settings` under the
    /// user's name, and no statistics yet.
    void signIn(const UserData& user, UserSettings settings = {})
    {
        settings.login_name = user.login_name;
        app->session().user = user;
        app->session().settingsUser = std::move(settings);
        app->session().userStats = UserStats {};
    }
    /// Starts the game as the session has it and waits until the main screen's buttons show and
    /// settle; the test fails when they do not.
    WindowDriver showMainScreen()
    {
        WindowDriver driver = show("Loading");
        EXPECT_TRUE(driver.waitFor(QStringLiteral("Create Game"), 8000)) << names(driver);
        driver.settle(600);
        return driver;
    }

    /// Picks theme `name` ("Cartoon") in Menu → Settings and saves it, as a player does, and
    /// waits until the settings have gone; false when a step fails.
    bool pickTheme(WindowDriver& driver, const char* name)
    {
        const QString tile = QStringLiteral("Theme %1").arg(QLatin1String(name));
        if (!driver.pick(QStringLiteral("Menu"), QStringLiteral("Settings")) || !driver.waitFor(tile)
            || !driver.click(tile) || !driver.click(QStringLiteral("Save")))
            return false;
        // The settings ease out.
        if (!driver.waitUntil([&] { return !driver.find(tile); }))
            return false;
        driver.settle(300);
        return true;
    }

    /// Whether a text on screen reads `text`.
    [[nodiscard]] bool shows(const QString& text) const
    {
        bool found = false;
        screenItems::walk(window->quickWindow()->contentItem(), [&](QQuickItem* item) {
            if (!found && screenItems::shown(item) && item->inherits("QQuickText")
                && item->property("text").toString() == text)
                found = true;
            return !found;
        });
        return found;
    }
    /// What is on screen, for a failure message.
    static std::string names(const WindowDriver& driver)
    {
        return driver.names().join(QStringLiteral(", ")).toStdString();
    }
};

} // namespace vellomar::testing
