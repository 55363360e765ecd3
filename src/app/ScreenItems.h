#pragma once

// How a tester finds what the window shows: the items a person can see, by the names that the
// screens give them for accessibility. The test hook and the window tests' driver share it.

#include <QAccessible>
#include <QQuickItem>
#include <QString>

#include <functional>

namespace vellomar::screenItems {

/// The name the item's screen gave it for accessibility; empty without one.
inline QString accessibleName(QQuickItem* item)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(item);
    return iface ? iface->text(QAccessible::Name) : QString();
}

/// Whether a person could see the item: visible, not faded out and of some size.
inline bool shown(const QQuickItem* item)
{
    return item->isVisible() && item->opacity() > 0.01 && item->width() > 0 && item->height() > 0;
}

/// Visits `item` and its visible descendants, depth first; a visit that answers false skips the
/// item's children.
inline void walk(QQuickItem* item, const std::function<bool(QQuickItem*)>& visit)
{
    if (!item || !item->isVisible() || !visit(item))
        return;
    for (QQuickItem* child : item->childItems())
        walk(child, visit);
}

} // namespace vellomar::screenItems
