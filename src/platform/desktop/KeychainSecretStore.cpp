#include "platform/desktop/KeychainSecretStore.h"

#include "platform/Log.h"
#include "platform/desktop/SessionBus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QEventLoop>
#include <QLoggingCategory>
#include <qt6keychain/keychain.h>

namespace vellomar {
namespace {

/// Runs a job to its end. The loaders ask for secrets synchronously, from the main thread, at
/// start-up and on saves; the keyring answers over D-Bus within the nested loop. (QtKeychain
/// keeps one queue of jobs for the process, bound to the thread that first used it, so the jobs
/// cannot move to a thread of their own; the engine skips a frame started inside a frame.)
QKeychain::Error run(QKeychain::Job& job)
{
    job.setAutoDelete(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound)
        qCInfo(lcPlatform) << "keyring:" << job.errorString();
    return job.error();
}

bool noKeyring(QKeychain::Error error)
{
    return error == QKeychain::NoBackendAvailable || error == QKeychain::NotImplemented;
}

/// Whether the session has a keyring to ask: without a session bus, or with no secret service
/// on it, QtKeychain fails every call as an error, which would make every save fail.
bool keyringReachable()
{
    if (!sessionBusNamed())
        return false;
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    const QDBusConnectionInterface* daemon = bus.interface();
    if (!daemon)
        return false;
    const QStringList activatable = daemon->activatableServiceNames().value();
    for (const char* name : {"org.freedesktop.secrets", "org.kde.kwalletd5", "org.kde.kwalletd6"}) {
        const QString service = QLatin1String(name);
        if (daemon->isServiceRegistered(service).value() || activatable.contains(service))
            return true;
    }
    return false;
}

} // namespace

KeychainSecretStore::KeychainSecretStore(QString service)
    : m_service(std::move(service))
    , m_withoutKeyring(!keyringReachable())
{
    if (m_withoutKeyring)
        qCWarning(lcPlatform) << "no keyring: passwords are kept for this run only";
}

SecretResult KeychainSecretStore::store(const std::string& name, const std::string& secret)
{
    if (!m_withoutKeyring) {
        QKeychain::WritePasswordJob job(m_service);
        job.setKey(QString::fromStdString(name));
        job.setBinaryData(QByteArray::fromStdString(secret));
        const QKeychain::Error error = run(job);
        if (error == QKeychain::NoError)
            return SecretResult::Ok;
        if (!noKeyring(error))
            return SecretResult::Failed;
        m_withoutKeyring = true;
    }
    m_run.store(name, secret);
    return SecretResult::NoKeyring;
}

SecretRead KeychainSecretStore::read(const std::string& name)
{
    if (!m_withoutKeyring) {
        QKeychain::ReadPasswordJob job(m_service);
        job.setKey(QString::fromStdString(name));
        const QKeychain::Error error = run(job);
        if (error == QKeychain::NoError)
            return {SecretResult::Ok, job.binaryData().toStdString()};
        if (error == QKeychain::EntryNotFound)
            return {SecretResult::NotFound, {}};
        if (!noKeyring(error))
            return {SecretResult::Failed, {}};
        m_withoutKeyring = true;
    }
    return m_run.read(name);
}

SecretResult KeychainSecretStore::remove(const std::string& name)
{
    if (!m_withoutKeyring) {
        QKeychain::DeletePasswordJob job(m_service);
        job.setKey(QString::fromStdString(name));
        const QKeychain::Error error = run(job);
        if (error == QKeychain::NoError || error == QKeychain::EntryNotFound)
            return SecretResult::Ok;
        if (!noKeyring(error))
            return SecretResult::Failed;
        m_withoutKeyring = true;
    }
    m_run.remove(name);
    return SecretResult::NoKeyring;
}

} // namespace vellomar
