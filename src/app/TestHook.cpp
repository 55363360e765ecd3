/*
 * Drives the running window from a local socket: a line read in onConnection goes to run, and the
 * string run returns is written back as one line. Commands that name a control look it up by
 * accessible name in the window's item tree, then send it mouse and key events through press and
 * sendKey. cards and pick go past the item tree, to the active scene and to Qt's file dialog. The
 * hook keeps references to the application and the window, so both must outlive it.
 */
#include "app/TestHook.h"

#include "app/Application.h"
#include "app/ScreenItems.h"
#include "app/Window.h"
#include "match/Table.h"
#include "match/VazaRezuScript.h"
#include "presentation/cards/Card.h"
#include "presentation/cards/CardStage.h"

#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocalSocket>
#include <QMouseEvent>
#include <QQuickItem>
#include <QtMath>

#include <functional>

namespace vellomar {

namespace {

using screenItems::accessibleName;
using screenItems::shown;
using screenItems::walk;

// The first shown item with this name wins, in walk order; the test of found keeps a later
// namesake from replacing it. Null when no shown item has the name.
QQuickItem* findNamed(QQuickWindow* window, const QString& name)
{
    QQuickItem* found = nullptr;
    walk(window->contentItem(), [&](QQuickItem* item) {
        if (!found && shown(item) && accessibleName(item) == name)
            found = item;
        return !found;
    });
    return found;
}

// sendEvent delivers before it returns, so the events can live on the stack and the release
// follows a handled press. The text is what a field inserts; for shortcuts it stays empty.
void sendKey(QQuickWindow* window, int key, Qt::KeyboardModifiers modifiers, const QString& text = {})
{
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QGuiApplication::sendEvent(window, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QGuiApplication::sendEvent(window, &up);
}

} // namespace

std::unique_ptr<TestHook> TestHook::fromEnvironment(Application& app, Window& window)
{
    // True for an unset variable as well as for an empty one, so the constructor gets a name to
    // listen on.
    if (qEnvironmentVariableIsEmpty("VELLOMAR_TEST_HOOK"))
        return nullptr;
    return std::make_unique<TestHook>(app, window);
}

TestHook::TestHook(Application& app, Window& window)
    : m_app(app)
    , m_window(window)
{
    const QString name = qEnvironmentVariable("VELLOMAR_TEST_HOOK");
    // Has to be set before listen, which creates the socket with this access: only the user who
    // runs the game may connect.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    // On Unix a run that crashed leaves its socket file behind, and listen would then fail because
    // the address is in use.
    QLocalServer::removeServer(name);
    if (!m_server.listen(name))
        qFatal("VELLOMAR_TEST_HOOK: cannot listen on %s", qPrintable(name));
    connect(&m_server, &QLocalServer::newConnection, this, &TestHook::onConnection);
}

void TestHook::onConnection()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        // The server owns its sockets until it goes itself; this frees each one as soon as its
        // client leaves.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // One readyRead can bring several lines or part of one. An unfinished line stays in
            // the socket's buffer until its newline arrives.
            while (socket->canReadLine()) {
                // readLine keeps the newline, which would otherwise end up in the last argument.
                const QString line = QString::fromUtf8(socket->readLine()).chopped(1);
                socket->write(run(line).toUtf8() + '\n');
            }
        });
    }
}

QString TestHook::run(const QString& line)
{
    QQuickWindow* window = m_window.quickWindow();
    // Only the first space separates: "click New Game" gives the command "click" and the rest "New
    // Game", so names and paths may hold spaces.
    const QString command = line.section(QLatin1Char(' '), 0, 0);
    const QString rest = line.section(QLatin1Char(' '), 1);
    if (command == QLatin1String("names")) {
        QStringList all;
        walk(window->contentItem(), [&](QQuickItem* item) {
            if (const QString name = accessibleName(item); shown(item) && !name.isEmpty())
                all.push_back(name);
            return true;
        });
        return all.join(QLatin1Char('\t'));
    }
    if (command == QLatin1String("click") || command == QLatin1String("type")) {
        // A name for type ends at the first tab, since it may hold spaces itself.
        const QString name = command == QLatin1String("type") ? rest.section(QLatin1Char('\t'), 0, 0) : rest;
        QQuickItem* item = findNamed(window, name);
        if (!item)
            return QStringLiteral("missing");
        press(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
        if (command == QLatin1String("type")) {
            // Keys sent to the window go to the item with active focus, so the field must have it
            // before the first key.
            item->forceActiveFocus(Qt::MouseFocusReason);
            // Select all, then delete: the typed text replaces the old content. With no text after
            // the name the field is just left empty.
            sendKey(window, Qt::Key_A, Qt::ControlModifier);
            sendKey(window, Qt::Key_Delete, Qt::NoModifier);
            // Each character is a key press of its own, carried by the event's text and not by its
            // key code. Further tabs in the text are typed too.
            for (const QChar c : rest.section(QLatin1Char('\t'), 1))
                sendKey(window, Qt::Key_unknown, Qt::NoModifier, QString(c));
        }
        return QStringLiteral("ok");
    }
    if (command == QLatin1String("tap")) {
        press(
            QPointF(rest.section(QLatin1Char(' '), 0, 0).toDouble(), rest.section(QLatin1Char(' '), 1, 1).toDouble()));
        return QStringLiteral("ok");
    }
    if (command == QLatin1String("pick"))
        return pick(rest.split(QLatin1Char('\t'), Qt::SkipEmptyParts));
    if (command == QLatin1String("cards"))
        return cards();
    // The image format follows from the suffix of the path; "failed" means that the image could
    // not be saved.
    if (command == QLatin1String("shot"))
        return window->grabWindow().save(rest) ? QStringLiteral("ok") : QStringLiteral("failed");
    return QStringLiteral("unknown command");
}

QString TestHook::cards() const
{
    Scene* scene = m_app.engine().activeScene();
    VazaRezuScript* screen = scene ? scene->find<VazaRezuScript>() : nullptr;
    QQuickItem* table = findNamed(m_window.quickWindow(), QStringLiteral("Table"));
    if (!screen || !table)
        return {};
    // Where each card shows: its centre seen through the table's camera, which looks along +z.
    const CardStage& stage = *screen->stage();
    // Half the height the camera sees at distance 1. At depth z it sees z times as much, hence the
    // division by d.z() below.
    const auto halfHeight = static_cast<float>(std::tan(qDegreesToRadians(CardStage::kFieldOfView) / 2));
    const auto aspect = static_cast<float>(table->width() / table->height());
    QStringList all;
    const std::vector<QPointer<Card>>& onTable = screen->table().cardList();
    // The index is the card's position in cardList. Skipped cards leave a gap: with card 1
    // inactive the answer goes from 0 to 2.
    for (std::size_t index = 0; index < onTable.size(); ++index) {
        const Card* card = onTable[index];
        if (!card || !card->isActive())
            continue;
        const QVector3D d = card->originalLocation - stage.cameraPosition();
        // A card level with the camera would divide by zero, and one behind it would appear
        // mirrored.
        if (d.z() <= 0)
            continue;
        // x and y run from -1 to 1 across the view, with y upwards. On a table 400 wide, x = 0.5
        // lands at (0.5 + 1) / 2 * 400 = 300; y = 1 lands at 0, the top edge.
        const float x = d.x() / (d.z() * halfHeight * aspect);
        const float y = d.y() / (d.z() * halfHeight);
        const QPointF at = table->mapToScene(QPointF((x + 1) / 2 * table->width(), (1 - y) / 2 * table->height()));
        const bool resting = card->transform().position().distanceToPoint(card->originalLocation) < 0.05F;
        all.push_back(QStringLiteral("%1,%2,%3,%4,%5,%6")
                          .arg(index)
                          .arg(at.x(), 0, 'f', 1)
                          .arg(at.y(), 0, 'f', 1)
                          .arg(card->isFlipped() ? 1 : 0)
                          .arg(resting ? 1 : 0)
                          .arg(card->isFlipped() ? card->cardValue : QString()));
    }
    return all.join(QLatin1Char('\t'));
}

QString TestHook::pick(const QStringList& paths)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        if (!dialog || !dialog->isVisible())
            continue;
        // What a person types into the dialog's name field before pressing Open.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name)
            return QStringLiteral("no name field");
        QStringList quoted;
        // The dialog reads several names as a quoted list separated by spaces; a single path goes
        // in as it is.
        for (const QString& path : paths)
            quoted.push_back(QLatin1Char('"') + path + QLatin1Char('"'));
        name->setText(paths.size() == 1 ? paths.front() : quoted.join(QLatin1Char(' ')));
        // accept is protected in QFileDialog, so it is called by name. Being queued, it runs after
        // this command has returned: "ok" means that the dialog was asked, not that it has closed.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        return QStringLiteral("ok");
    }
    return QStringLiteral("missing");
}

void TestHook::press(QPointF point)
{
    QQuickWindow* window = m_window.quickWindow();
    const QPointF global = window->mapToGlobal(point);
    // The buttons argument is the state after the event: left held after the press, none after the
    // release.
    QMouseEvent down(QEvent::MouseButtonPress, point, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QGuiApplication::sendEvent(window, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, point, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QGuiApplication::sendEvent(window, &up);
}

} // namespace vellomar
