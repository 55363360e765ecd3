#pragma once

#include "engine/Engine.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace vellomar {

/// The one place where wall-clock time enters: it pumps the engine about sixty times a second
/// with the time that really passed, which the engine cuts into bounded steps. It keeps going
/// while the window is hidden, so that polls and turn timers carry on.
class FrameDriver : public QObject {
    Q_OBJECT

public:
    explicit FrameDriver(Engine& engine, QObject* parent = nullptr);
    void start();
    void stop();

private:
    void tick();

    Engine& m_engine;
    QTimer m_pump;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    bool m_ticking = false;
};

} // namespace vellomar
