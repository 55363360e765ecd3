#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QStringList>

#include <functional>

namespace vellomar::testing {

/// Works the real window as a person would: finds controls by their accessible name, clicks,
/// types and presses keys, and takes screenshots.
class WindowDriver {
public:
    /// Drives `window`; a window size asked for by scripts/screenshots (ShotVariant) replaces
    /// the one the test set.
    explicit WindowDriver(QQuickWindow* window);

    /// The visible item with this accessible name, or null.
    [[nodiscard]] QQuickItem* find(const QString& name) const;
    /// Every visible accessible name on screen, for a failure message.
    [[nodiscard]] QStringList names() const;
    /// Waits (running the event loop) until an item with that name shows; false after `ms`.
    bool waitFor(const QString& name, int ms = 5000);
    /// Waits until `condition` holds; false after `ms`.
    bool waitUntil(const std::function<bool()>& condition, int ms = 5000);

    /// Clicks the middle of the named control, scrolled into view first; false when there is none.
    bool click(const QString& name);
    /// Clicks `opener`, waits for `choice` to show, lets it settle and clicks it, as a person
    /// picks from a menu or a panel that a button opens; false when either is missing.
    bool pick(const QString& opener, const QString& choice);
    /// Clicks a point of the window, in window coordinates.
    void clickAt(QPointF point);
    /// Drags the named control's middle by `dy` (negative: up, scrolling a list towards its end)
    /// and holds still before letting go, as a person pulls a list to a place; false without it.
    bool drag(const QString& name, qreal dy);
    /// Focuses the named field, selects what it holds and types `text` in its place.
    bool type(const QString& name, const QString& text);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    /// Lets the window run for `ms` of real time.
    void settle(int ms = 200);

    [[nodiscard]] QImage screenshot() const;
    /// Saves a screenshot under the build's screenshots folder (or the folder that
    /// scripts/screenshots names); returns its path.
    QString save(const QString& fileName) const;

private:
    void scrollIntoView(QQuickItem* item);

    QPointer<QQuickWindow> m_window;
};

/// Whether `item` or a shown item inside it draws the theme's sprite `source` (at any pixel
/// density, tinted or not).
[[nodiscard]] bool drawsImage(QQuickItem* item, const QString& source);

/// Fails the test that holds it when Qt reported any warning while it lived (a QML warning, a
/// missing image, a binding loop).
class WarningGuard {
public:
    WarningGuard();
    ~WarningGuard();
    WarningGuard(const WarningGuard&) = delete;
    WarningGuard& operator=(const WarningGuard&) = delete;
    [[nodiscard]] QStringList warnings() const;
};

} // namespace vellomar::testing
