#include "platform/desktop/SessionScreenSaver.h"

#include "platform/Log.h"
#include "platform/desktop/SessionBus.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>

namespace vellomar {

namespace {
const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kInterface = QStringLiteral("org.freedesktop.ScreenSaver");

QDBusMessage screenSaverCall(const QString& method)
{
    return QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
}
} // namespace

SessionScreenSaver::SessionScreenSaver(QString application, QObject* parent)
    : QObject(parent)
    , m_application(std::move(application))
{
    if (!sessionBusNamed()) {
        tellUnavailable(QStringLiteral("no session bus"));
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        tellUnavailable(QStringLiteral("the session bus does not answer"));
        return;
    }
    m_bus = bus;
}

SessionScreenSaver::~SessionScreenSaver()
{
    // The application quits: the screen may sleep again. (The service would also drop our
    // inhibition when the connection closes; this says so at once.)
    m_never = false;
    release();
}

void SessionScreenSaver::setNeverSleep(bool never)
{
    if (never == m_never)
        return;
    m_never = never;
    if (never)
        inhibit();
    else
        release();
}

void SessionScreenSaver::inhibit()
{
    // A cookie held, or one on its way, already keeps the screen awake.
    if (!m_bus || m_asking || m_cookie)
        return;
    QDBusMessage call = screenSaverCall(QStringLiteral("Inhibit"));
    call << m_application << tr("A match is under way");
    m_asking = true;
    auto* watcher = new QDBusPendingCallWatcher(m_bus->asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* done) {
        done->deleteLater();
        m_asking = false;
        const QDBusPendingReply<quint32> reply = *done;
        if (reply.isError()) {
            tellUnavailable(reply.error().message());
        } else {
            m_cookie = reply.value();
            qCDebug(lcPlatform) << "the screen is kept awake, cookie" << *m_cookie;
            // Asked to sleep again while the answer was on its way.
            if (!m_never)
                release();
        }
        emit answered();
    });
}

void SessionScreenSaver::release()
{
    if (!m_bus || !m_cookie)
        return; // an inhibition on its way is released when it is answered
    QDBusMessage call = screenSaverCall(QStringLiteral("UnInhibit"));
    call << *m_cookie;
    m_cookie.reset();
    m_bus->send(call);
    qCDebug(lcPlatform) << "the screen sleeps after the system's timeout again";
}

void SessionScreenSaver::tellUnavailable(const QString& why)
{
    if (m_toldUnavailable)
        return;
    m_toldUnavailable = true;
    qCWarning(lcPlatform) << "The screen cannot be kept awake during a match:" << why;
}

} // namespace vellomar
