#pragma once

#include "engine/Engine.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <chrono>

namespace vellomar {

/// The one place where wall-clock time enters: it pumps the engine at the display's rate or a
/// little under it, with the time that really passed, which the engine cuts into bounded steps.
/// Each step that moves something has the window draw a frame, so a pump faster than the
/// display would draw frames that no one sees. It keeps going while the window is hidden, so
/// that polls and turn timers carry on.
class FrameDriver : public QObject {
    Q_OBJECT

public:
    explicit FrameDriver(Engine& engine, QObject* parent = nullptr);
    void start();
    void stop();

    /// Paces the pump to a display that shows `framesPerSecond`; one that reports no rate
    /// counts as sixty.
    void setDisplayRate(double framesPerSecond);
    [[nodiscard]] std::chrono::milliseconds interval() const { return m_pump.intervalAsDuration(); }

    /// The whole milliseconds between two pumps, so that they come no faster than the display's
    /// frames.
    [[nodiscard]] static std::chrono::milliseconds intervalFor(double framesPerSecond);

private:
    void tick();

    Engine& m_engine;
    QTimer m_pump;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    bool m_ticking = false;
};

} // namespace vellomar
