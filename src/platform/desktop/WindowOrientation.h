/*
 * Derives the orientation from the window's current size at each call; a square window counts as
 * portrait.
 */
#pragma once

#include "platform/Orientation.h"

#include <QPointer>
#include <QWindow>

namespace vellomar {

/// A desktop window's orientation: landscape when wider than tall.
class WindowOrientation final : public OrientationSensor {
public:
    explicit WindowOrientation(QWindow* window)
        : m_window(window)
    {
    }
    [[nodiscard]] DeviceOrientation orientation() const override
    {
        // QPointer turns null when the window is destroyed, so a sensor that outlives it answers
        // Unknown.
        if (!m_window)
            return DeviceOrientation::Unknown;
        return m_window->width() > m_window->height() ? DeviceOrientation::LandscapeLeft : DeviceOrientation::Portrait;
    }

private:
    QPointer<QWindow> m_window;
};

} // namespace vellomar
