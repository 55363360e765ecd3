#include "platform/desktop/LocalServer.h"

#include "platform/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vellomar {

namespace {

/// How long a starting server may take to say where it listens.
constexpr int kStartTimeoutMs = 15000;

/// An exclusive lock on a file of the folder for the time it lives: one window at a time looks
/// for the server or starts it.
class FolderLock {
public:
    explicit FolderLock(const QString& path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        if (m_fd >= 0)
            ::flock(m_fd, LOCK_EX);
    }
    ~FolderLock()
    {
        if (m_fd >= 0)
            ::close(m_fd); // closing releases the lock
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    [[nodiscard]] bool held() const { return m_fd >= 0; }

private:
    int m_fd;
};

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

bool writeText(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return file.write(text.toUtf8()) >= 0;
}

} // namespace

LocalServer::LocalServer(QString folder, QString program)
    : m_folder(std::move(folder))
    , m_program(std::move(program))
{
}

LocalServer::~LocalServer()
{
    leave();
}

QString LocalServer::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/vellomar/local-server");
}

QString LocalServer::defaultProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/vellomar-server");
}

bool LocalServer::serverRunning() const
{
    // The server holds its folder's lock for as long as it runs.
    const int fd = ::open(QFile::encodeName(m_folder + QStringLiteral("/server.lock")).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool free = ::flock(fd, LOCK_SH | LOCK_NB) == 0;
    ::close(fd);
    return !free;
}

QString LocalServer::connect()
{
    m_error.clear();
    if (!QDir().mkpath(m_folder)) {
        m_error = QStringLiteral("The folder %1 could not be made.").arg(m_folder);
        return {};
    }
    QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const FolderLock looking(m_folder + QStringLiteral("/launch.lock"));
    if (!looking.held()) {
        m_error = QStringLiteral("The folder %1 cannot be used.").arg(m_folder);
        return {};
    }
    if (m_userLock < 0) {
        m_userLock = ::open(QFile::encodeName(m_folder + QStringLiteral("/users.lock")).constData(),
            O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_userLock >= 0)
            ::flock(m_userLock, LOCK_SH);
    }
    const QString known = readText(m_folder + QStringLiteral("/server.url"));
    if (serverRunning() && !known.isEmpty()) {
        qCInfo(lcPlatform).noquote() << "Using the local game server at" << known;
        return known;
    }
    return start();
}

QString LocalServer::start()
{
    if (!QFile::exists(m_program)) {
        m_error = QStringLiteral("The game server program %1 is missing.").arg(m_program);
        return {};
    }
    QProcess process;
    process.setProgram(m_program);
    process.setArguments(
        {QStringLiteral("--data-dir"), m_folder, QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0")});
    process.setStandardErrorFile(m_folder + QStringLiteral("/server.log"), QIODevice::Append);
    // The server lives on when this window closes while another uses it, so it is not our
    // child: it is started detached and told its output goes to a file that it can outlive.
    const QString out = m_folder + QStringLiteral("/server.out");
    QFile::remove(out);
    process.setStandardOutputFile(out);
    qint64 pid = 0;
    if (!process.startDetached(&pid)) {
        m_error = QStringLiteral("The game server could not be started: %1").arg(process.errorString());
        return {};
    }
    // Wait for the line that says where it listens.
    QString url;
    for (int waited = 0; waited < kStartTimeoutMs && url.isEmpty(); waited += 50) {
        const QString text = readText(out);
        const qsizetype at = text.indexOf(QLatin1String("listening on "));
        if (at >= 0)
            url = text.mid(at + 13).section(QLatin1Char('\n'), 0, 0).trimmed();
        else if (::kill(pid_t(pid), 0) != 0)
            break; // it has ended
        else
            QThread::msleep(50);
    }
    if (url.isEmpty()) {
        const QString reason = readText(m_folder + QStringLiteral("/server.log")).section(QLatin1Char('\n'), -1);
        m_error = reason.isEmpty() ? QStringLiteral("The game server did not start.")
                                   : QStringLiteral("The game server did not start: %1").arg(reason);
        ::kill(pid_t(pid), SIGTERM);
        return {};
    }
    writeText(m_folder + QStringLiteral("/server.url"), url);
    writeText(m_folder + QStringLiteral("/server.pid"), QString::number(pid));
    qCInfo(lcPlatform).noquote() << "Started the local game server at" << url;
    return url;
}

void LocalServer::leave()
{
    if (m_userLock < 0)
        return;
    const FolderLock looking(m_folder + QStringLiteral("/launch.lock"));
    // The last window to leave finds no other user and stops the server.
    const bool alone = ::flock(m_userLock, LOCK_EX | LOCK_NB) == 0;
    ::close(std::exchange(m_userLock, -1));
    if (!alone || !serverRunning())
        return;
    const pid_t pid = pid_t(readText(m_folder + QStringLiteral("/server.pid")).toLongLong());
    if (pid > 0) {
        ::kill(pid, SIGTERM);
        for (int waited = 0; waited < 5000 && serverRunning(); waited += 20)
            QThread::msleep(20);
        qCInfo(lcPlatform) << "Stopped the local game server";
    }
    QFile::remove(m_folder + QStringLiteral("/server.url"));
}

} // namespace vellomar
