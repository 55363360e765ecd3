#pragma once

#include <QLocalServer>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

namespace vellomar {

class Application;
class Window;

/// Lets a test of the real program work its window as a person would. It is off unless the
/// environment variable VELLOMAR_TEST_HOOK names a local socket; the game then listens there
/// for one command a line and answers one line:
///
///   names               the accessible names on screen, separated by tabs
///   click NAME          clicks the middle of the named control: "ok" or "missing"
///   type NAME<TAB>TEXT  clicks the named field, selects what it holds and types TEXT
///   cards               the cards on the table as "index,x,y,up,resting,face" separated by
///                       tabs: x and y are the card's place in window coordinates, resting
///                       whether it lies there now; a face shows only while the card is up
///   tap X Y             presses the window at that point
///   pick PATH...        in the open-file dialog that shows, opens these files (tab-separated)
///   shot PATH           saves what the window shows
///
/// Everything goes through the window's input events, so the game cannot tell a test's finger
/// from a person's.
class TestHook : public QObject {
    Q_OBJECT

public:
    /// The hook the environment asks for, or none.
    static std::unique_ptr<TestHook> fromEnvironment(Application& app, Window& window);

    TestHook(Application& app, Window& window);

private:
    void onConnection();
    QString run(const QString& line);
    QString cards() const;
    static QString pick(const QStringList& paths);
    void press(QPointF point);

    Application& m_app;
    Window& m_window;
    QLocalServer m_server;
};

} // namespace vellomar
