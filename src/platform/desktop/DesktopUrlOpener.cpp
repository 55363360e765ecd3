#include "platform/desktop/DesktopUrlOpener.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace vellomar {

namespace {
constexpr int kQueryMillis = 3000;

/// Whether the desktop names a program for `scheme`. The desktop's opener reports success as
/// soon as it starts, with or without one, so it is asked first.
bool hasHandler(const QString& scheme)
{
#if defined(Q_OS_LINUX)
    const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (query.isEmpty())
        return false;
    QProcess process;
    process.start(
        query, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/") + scheme});
    if (!process.waitForFinished(kQueryMillis) || process.exitCode() != 0)
        return false;
    return !process.readAllStandardOutput().trimmed().isEmpty();
#else
    Q_UNUSED(scheme)
    return true;
#endif
}
} // namespace

bool DesktopUrlOpener::openUrl(const QString& url)
{
    const QUrl address(url, QUrl::StrictMode);
    if (!address.isValid())
        return false;
    const QString scheme = address.scheme().toLower();
    const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    if (!web && !hasHandler(scheme))
        return false;
    return QDesktopServices::openUrl(address);
}

void DesktopUrlOpener::setClipboardText(const QString& text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

} // namespace vellomar
