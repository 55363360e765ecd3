#include "PersistentData/DataFolder.h"

#include <QDir>
#include <QUrl>

namespace vellomar {

DataFolder::DataFolder(QString dataDirOption, QString userDataLocation)
    : m_dataDir(std::move(dataDirOption))
    , m_userDataLocation(std::move(userDataLocation))
{
}

QString DataFolder::forServer(const QString& serverAddress) const
{
    if (!m_dataDir.isEmpty())
        return QDir(m_dataDir).absolutePath();
    const QDir base(m_userDataLocation);
    if (serverAddress.isEmpty())
        return base.absoluteFilePath(QStringLiteral("local"));
    return base.absoluteFilePath(QStringLiteral("servers/") + folderName(serverAddress));
}

QString DataFolder::folderName(const QString& serverAddress)
{
    const QUrl url = QUrl::fromUserInput(serverAddress.trimmed());
    QString key = url.host().toLower();
    const int defaultPort = url.scheme() == QLatin1String("http") ? 80 : 443;
    if (url.port(defaultPort) != defaultPort)
        key += ':' + QString::number(url.port());
    QString path = url.path();
    while (path.endsWith('/'))
        path.chop(1);
    key += path;
    // Letters, digits, '-' and '_' stand; everything else, '.' and '%' too, is escaped, so that
    // no name is "." or "..", holds a separator, or equals another address's name.
    return QString::fromLatin1(QUrl::toPercentEncoding(key, "-_").replace('.', "%2E"));
}

} // namespace vellomar
