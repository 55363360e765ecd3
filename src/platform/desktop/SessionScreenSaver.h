#pragma once

#include "platform/ScreenSleep.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <optional>

namespace vellomar {

/// Keeps the desktop's screen awake through the session's screen saver service
/// (org.freedesktop.ScreenSaver on the session bus): while never-sleep holds, the service holds an
/// inhibition of ours under the cookie it gave; it is released when the screen may sleep again
/// and when this object goes. The calls do not wait for the service: its answer comes with the
/// event loop. Without a session bus, or without the service on it, one log line says so and the
/// screen keeps the system's timeout.
class SessionScreenSaver final : public QObject, public ScreenSleep {
    Q_OBJECT

public:
    /// `application` is the name that the desktop shows for whoever keeps the screen awake.
    explicit SessionScreenSaver(QString application, QObject* parent = nullptr);
    ~SessionScreenSaver() override;
    SessionScreenSaver(const SessionScreenSaver&) = delete;
    SessionScreenSaver& operator=(const SessionScreenSaver&) = delete;

    void setNeverSleep(bool never) override;
    [[nodiscard]] bool neverSleeps() const override { return m_never; }

    /// The session has no bus to reach a screen saver.
    [[nodiscard]] bool withoutBus() const { return !m_bus.has_value(); }
    /// The service holds an inhibition of ours.
    [[nodiscard]] bool inhibited() const { return m_cookie.has_value(); }

signals:
    /// The service answered an inhibition, with a cookie or with an error.
    void answered();

private:
    void inhibit();
    void release();
    void tellUnavailable(const QString& why);

    QString m_application;
    std::optional<QDBusConnection> m_bus;
    bool m_never = false;
    bool m_asking = false; ///< an inhibition awaits the service's answer
    std::optional<quint32> m_cookie;
    bool m_toldUnavailable = false;
};

} // namespace vellomar
