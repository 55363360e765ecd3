/*
 * Turns accessible names into items of the window's tree and sends mouse and key events to the
 * window at the places those items occupy. Actions look the item up anew by name and then run the
 * event loop for a while, so that the scene has caught up before the next step. Apart from that, a
 * message handler gathers Qt's warnings into a list shared through file-level state, which a guard
 * sets up and turns into test failures at its end.
 */
#include "support/WindowDriver.h"

#include "app/ScreenItems.h"
#include "support/ShotVariant.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMutex>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include <algorithm>

namespace vellomar::testing {

namespace {

using screenItems::accessibleName;
using screenItems::shown;
using screenItems::walk;

// The warnings seen while a guard lives; one guard at a time.
QMutex warningLock;
// Null while no guard lives; `warningLock` covers it, since messages may come from any thread.
QStringList* collected = nullptr;
QtMessageHandler previous = nullptr;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
        QMutexLocker lock(&warningLock);
        if (collected)
            collected->push_back(message);
    }
    // Runs after the lock is released, and for every message type, so the usual log stays
    // complete.
    if (previous)
        previous(type, context, message);
}

} // namespace

QQuickItem* WindowDriver::find(const QString& name) const
{
    QQuickItem* found = nullptr;
    walk(m_window->contentItem(), [&](QQuickItem* item) {
        // Keeps the first match in the walk's order, even if the walk still visits other items
        // after a false.
        if (found)
            return false;
        if (shown(item) && accessibleName(item) == name) {
            found = item;
            return false;
        }
        return true;
    });
    return found;
}

QStringList WindowDriver::names() const
{
    QStringList all;
    walk(m_window->contentItem(), [&](QQuickItem* item) {
        const QString name = accessibleName(item);
        if (shown(item) && !name.isEmpty())
            all.push_back(name);
        return true;
    });
    return all;
}

bool WindowDriver::waitUntil(const std::function<bool()>& condition, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        // Checked only after the condition has failed, so a condition that already holds passes
        // even with `ms` 0, and one that comes true during the last wait still counts.
        if (clock.elapsed() > ms)
            return false;
        QTest::qWait(20);
    }
    return true;
}

bool WindowDriver::waitFor(const QString& name, int ms)
{
    return waitUntil([&] { return find(name) != nullptr; }, ms);
}

void WindowDriver::clickAt(QPointF point)
{
    QTest::mouseClick(static_cast<QWindow*>(m_window.data()), Qt::LeftButton, Qt::NoModifier, point.toPoint());
}

bool WindowDriver::drag(const QString& name, qreal dy)
{
    QQuickItem* item = find(name);
    if (!item)
        return false;
    auto* window = static_cast<QWindow*>(m_window.data());
    // Taken once, before the press: the item moves with its list during the drag, but the
    // pointer's path must not.
    const QPointF from = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from.toPoint());
    constexpr int kSteps = 20;
    for (int i = 1; i <= kSteps; ++i) {
        // Measured from the start each time, so rounding to pixels does not add up: with `dy` -200
        // the steps are at -10, -20 and so on to -200.
        QTest::mouseMove(window, (from + QPointF(0, dy * i / kSteps)).toPoint());
        settle(16);
    }
    settle(300); // held still: no flick on release
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, (from + QPointF(0, dy)).toPoint());
    settle(300);
    return true;
}

void WindowDriver::scrollIntoView(QQuickItem* item)
{
    // As a person scrolls to a control below the fold: the nearest scrolling area that holds it
    // moves until it shows whole, or as far as that area goes.
    for (QQuickItem* area = item->parentItem(); area; area = area->parentItem()) {
        if (!area->inherits("QQuickFlickable"))
            continue;
        // In the area's viewport, not its content, so a negative top lies above the fold. With the
        // area 600 high and scrolled to 100, an item whose bottom is at 700 gives 100 + 700 - 600
        // = 200.
        const QRectF inArea = item->mapRectToItem(area, QRectF(0, 0, item->width(), item->height()));
        const qreal y = area->property("contentY").toReal();
        qreal wanted = y;
        if (inArea.bottom() > area->height())
            wanted = y + inArea.bottom() - area->height();
        // Tested last so that the top wins for an item taller than the area.
        if (inArea.top() < 0)
            wanted = y + inArea.top();
        const qreal top = area->property("originY").toReal();
        // The max keeps `bottom` from falling below `top` when the content is shorter than the
        // area; std::clamp needs them in that order.
        const qreal bottom = top + std::max(0.0, area->property("contentHeight").toReal() - area->height());
        wanted = std::clamp(wanted, top, bottom);
        if (wanted != y) {
            area->setProperty("contentY", wanted);
            settle(50);
        }
        // Only the nearest area moves; one that encloses it stays where it is.
        return;
    }
}

bool WindowDriver::click(const QString& name)
{
    QQuickItem* item = find(name);
    if (!item)
        return false;
    scrollIntoView(item);
    // Mapped after the scrolling, which may have changed where the item is.
    clickAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
    settle(50);
    return true;
}

bool WindowDriver::pick(const QString& opener, const QString& choice)
{
    if (!click(opener) || !waitFor(choice))
        return false;
    settle(400);
    return click(choice);
}

bool WindowDriver::type(const QString& name, const QString& text)
{
    QQuickItem* item = find(name);
    if (!item)
        return false;
    // Focus is given directly, without a click or a scroll, so the key events below reach this
    // field.
    item->forceActiveFocus(Qt::MouseFocusReason);
    QTest::keyClick(static_cast<QWindow*>(m_window.data()), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(static_cast<QWindow*>(m_window.data()), Qt::Key_Delete);
    // One key press for each character: an emoji comes as its two UTF-16 units at once, as a
    // keyboard delivers it (a field takes no half of one).
    for (qsizetype at = 0; at < text.size();) {
        // Text "a" plus an emoji has size 3 and goes out as one unit, then two. A high surrogate
        // that ends the text goes alone, which keeps `mid` within the string.
        const qsizetype units = text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(
            QTest::Click, static_cast<QWindow*>(m_window.data()), Qt::Key_unknown, text.mid(at, units), Qt::NoModifier);
        at += units;
    }
    settle(30);
    return true;
}

void WindowDriver::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(static_cast<QWindow*>(m_window.data()), key, modifiers);
    settle(50);
}

void WindowDriver::settle(int ms)
{
    QTest::qWait(ms);
}

QImage WindowDriver::screenshot() const
{
    // A slow renderer (software OpenGL, a large window) may have drawn few frames while the test
    // settled: two more frames let the looks' animations reach where their time says.
    for (int frame = 0; frame < 2; ++frame) {
        // A new spy for each frame, made before the update is requested, so the swap cannot be
        // missed. If no frame comes within the two seconds, the grab is still made.
        QSignalSpy swapped(m_window.data(), &QQuickWindow::frameSwapped);
        m_window->update();
        swapped.wait(2000);
    }
    return m_window->grabWindow();
}

WindowDriver::WindowDriver(QQuickWindow* window)
    : m_window(window)
{
    // Applied once, here: a test that resizes the window after making its driver overrides it.
    if (const std::optional<QSize> size = ShotVariant::fromEnvironment().window; size && m_window)
        m_window->resize(*size);
}

QString WindowDriver::save(const QString& fileName) const
{
    const QString asked = ShotVariant::fromEnvironment().folder;
    const QString folder = asked.isEmpty() ? QStringLiteral(VELLOMAR_SCREENSHOT_DIR) : asked;
    QDir().mkpath(folder);
    QString path = folder + QLatin1Char('/') + fileName;
    screenshot().save(path);
    return path;
}

WarningGuard::WarningGuard()
{
    // Held until `previous` is set: a warning from another thread waits in `collect` meanwhile. A
    // second guard alive at once would store `collect` as its own predecessor, and it would then
    // call itself without end.
    QMutexLocker lock(&warningLock);
    collected = new QStringList;
    previous = qInstallMessageHandler(collect);
}

WarningGuard::~WarningGuard()
{
    // Restored before the lock is taken, so a warning raised on this thread below does not enter
    // `collect` and wait for a lock that this thread holds.
    qInstallMessageHandler(previous);
    QMutexLocker lock(&warningLock);
    for (const QString& warning : *collected)
        ADD_FAILURE() << "Qt warned: " << warning.toStdString();
    delete std::exchange(collected, nullptr);
}

QStringList WarningGuard::warnings() const
{
    QMutexLocker lock(&warningLock);
    return collected ? *collected : QStringList();
}

// Searches depth first. A hidden or fully transparent item rules out its whole subtree, as its
// children do not show either.
bool drawsImage(QQuickItem* item, const QString& source)
{
    if (!item->isVisible() || item->opacity() == 0)
        return false;
    if (item->inherits("QQuickImage")) {
        // A tinted image names the art it tints after its colour, "tinted/AARRGGBB/<art>".
        const QString art = QStringLiteral("image://art/");
        const QString tinted = art + QStringLiteral("tinted/");
        QString drawn = item->property("source").toUrl().toString();
        while (drawn.startsWith(tinted) && drawn.indexOf('/', tinted.size()) > 0)
            drawn = art + drawn.mid(drawn.indexOf('/', tinted.size()) + 1);
        // The added slash makes the match end at a whole path part: a source ending in "button"
        // does not match "buttonWide/".
        if (drawn.startsWith(source + '/'))
            return true;
    }
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(), [&](QQuickItem* child) { return drawsImage(child, source); });
}

} // namespace vellomar::testing
