#include "platform/desktop/SingleInstance.h"

#include "platform/Log.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>

namespace vellomar {

namespace {
/// A link longer than this is not a link of the game.
constexpr qint64 kMaxLink = 4096;
constexpr char kAcknowledge = '\x06';
} // namespace

SingleInstance::SingleInstance(const QString& dataFolder, QObject* parent)
    : QObject(parent)
    , m_name(serverName(dataFolder))
{
    // Only this user may hand links to the window.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
            if (socket->bytesAvailable() > 0)
                readFrom(socket);
        }
    });
}

QString SingleInstance::serverName(const QString& dataFolder)
{
    const QByteArray folder = QDir::cleanPath(QDir(dataFolder).absolutePath()).toUtf8();
    return QStringLiteral("vellomar-")
        + QString::fromLatin1(QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(24));
}

SingleInstance::Outcome SingleInstance::claim(const QString& link, int waitMs)
{
    QLocalSocket running;
    running.connectToServer(m_name);
    if (running.waitForConnected(waitMs)) {
        running.write(link.toUtf8() + '\n');
        running.flush();
        // The window acknowledges once it has read the whole line, so that this start does not
        // quit before the link arrived.
        if (running.waitForReadyRead(waitMs) && running.read(1) == QByteArray(1, kAcknowledge))
            return Outcome::HandedOver;
        qCWarning(lcPlatform) << "The running window did not take the link; this start opens a window of its own";
    }
    // Nobody answers: a socket left by a window that crashed is removed.
    QLocalServer::removeServer(m_name);
    if (!m_server.listen(m_name))
        qCWarning(lcPlatform) << "Later starts cannot hand their links to this window:" << m_server.errorString();
    return Outcome::First;
}

void SingleInstance::readFrom(QLocalSocket* socket)
{
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > kMaxLink)
            socket->abort();
        return;
    }
    const QString link = QString::fromUtf8(socket->readLine(kMaxLink)).trimmed();
    socket->write(QByteArray(1, kAcknowledge));
    socket->flush();
    socket->disconnectFromServer();
    qCInfo(lcPlatform) << "A later start handed over" << (link.isEmpty() ? "no link" : "a link");
    if (m_handler)
        m_handler(link);
}

} // namespace vellomar
