#pragma once

#include "app/Application.h"
#include "app/Window.h"
#include "support/FakeMachine.h"
#include "support/WindowDriver.h"

#include <QSize>
#include <QString>
#include <gtest/gtest.h>

#include <memory>
#include <string>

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

    /// What is on screen, for a failure message.
    static std::string names(const WindowDriver& driver)
    {
        return driver.names().join(QStringLiteral(", ")).toStdString();
    }
};

} // namespace vellomar::testing
