/*
 * Gives this machine a random token and hands it to the subscriber from inside subscribe().
 * token() looks in memory, then in the file, and only then makes a new one, so the value stays the
 * same for the life of the object.
 */
#include "platform/desktop/LocalPush.h"

#include "platform/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <algorithm>
#include <array>

namespace vellomar {

namespace {
constexpr int kTokenBytes = 32;
constexpr qint64 kMaxTokenFile = 256;

QString makeToken()
{
    // Eight 32-bit words give 32 bytes, written as 64 lower-case hex digits, the one form
    // looksLikeToken() accepts.
    std::array<quint32, kTokenBytes / 4> words {};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    const QByteArray bytes(reinterpret_cast<const char*>(words.data()), kTokenBytes);
    return QString::fromLatin1(bytes.toHex());
}

bool looksLikeToken(const QString& text)
{
    if (text.size() != 2 * kTokenBytes)
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
    });
}
} // namespace

LocalPush::LocalPush(QString dataFolder)
    : m_path(QDir(dataFolder).filePath(QString::fromLatin1(kFileName)))
{
}

QString LocalPush::token()
{
    if (!m_token.isEmpty())
        return m_token;
    QFile kept(m_path);
    if (kept.open(QIODevice::ReadOnly)) {
        const QString text = QString::fromLatin1(kept.read(kMaxTokenFile)).trimmed();
        // An empty or cut-off file fails this test, and a new token replaces it below.
        if (looksLikeToken(text))
            return m_token = text;
    }
    m_token = makeToken();
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // The server hands a device account back to its token: only this user may read it.
    QSaveFile file(m_path);
    // Permissions are narrowed before the token is written. The file takes its final name only in
    // commit(), so an earlier failure leaves any existing file as it was.
    const bool opened
        = file.open(QIODevice::WriteOnly) && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!opened || file.write(m_token.toLatin1() + '\n') < 0 || !file.commit())
        qCWarning(lcPlatform) << "The push token could not be kept; it lasts for this run:" << file.errorString();
    return m_token;
}

void LocalPush::subscribe(Events events)
{
    m_events = std::move(events);
    // With no tokenReceived handler, no token is made here.
    if (m_events.tokenReceived)
        m_events.tokenReceived(token());
}

} // namespace vellomar
