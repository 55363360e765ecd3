#pragma once

#include <QObject>
#include <QSocketNotifier>

namespace vellomar {

/// Ends the event loop cleanly on SIGTERM, SIGINT or SIGHUP, so that what the game holds (the
/// local server, its files) is let go as on a closed window. One per process.
class QuitOnSignal : public QObject {
    Q_OBJECT

public:
    explicit QuitOnSignal(QObject* parent = nullptr);
    ~QuitOnSignal() override;

private:
    int m_pipe[2] = {-1, -1};
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace vellomar
