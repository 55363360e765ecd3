#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <QUrl>

namespace vellomar {

CommandLine::Parsed CommandLine::parse(const QStringList& arguments, const QString& appVersion)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Vellomar, the picture-memory card game."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Show the version."));
    const QCommandLineOption server(QStringLiteral("server"),
        QStringLiteral("The game server's address (https, or http on loopback). Default: a server of its own."),
        QStringLiteral("URL"));
    const QCommandLineOption dataDir(
        QStringLiteral("data-dir"), QStringLiteral("Where to keep the local files."), QStringLiteral("DIR"));
    const QCommandLineOption settings(QStringLiteral("settings"),
        QStringLiteral("Settings file to read instead of vellomar.ini."), QStringLiteral("FILE"));
    parser.addOptions({help, version, server, dataDir, settings});
    parser.addPositionalArgument(
        QStringLiteral("LINK"), QStringLiteral("An invitation link to open."), QStringLiteral("[LINK]"));

    Parsed result;
    if (!parser.parse(arguments)) {
        result.outcome = Outcome::Error;
        result.message = parser.errorText();
        return result;
    }
    if (parser.isSet(help)) {
        result.outcome = Outcome::Help;
        result.message = parser.helpText().replace(
            QRegularExpression(QStringLiteral("^Usage: \\S+")), QStringLiteral("Usage: vellomar"));
        return result;
    }
    if (parser.isSet(version)) {
        result.outcome = Outcome::Version;
        result.message = QStringLiteral("vellomar ") + appVersion;
        return result;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1) {
        result.outcome = Outcome::Error;
        result.message = QStringLiteral("Only one link can be opened, got %1.").arg(positional.size());
        return result;
    }
    Arguments& line = result.line;
    line.server = parser.value(server);
    line.dataDir = parser.value(dataDir);
    line.settingsFile = parser.value(settings);
    line.link = positional.value(0);
    if (!line.server.isEmpty()) {
        const QUrl url(line.server, QUrl::StrictMode);
        if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))
            || url.host().isEmpty()) {
            result.outcome = Outcome::Error;
            result.message = QStringLiteral("--server wants an http or https address, got \"%1\".").arg(line.server);
            return result;
        }
        while (line.server.endsWith(QLatin1Char('/')))
            line.server.chop(1);
    }
    return result;
}

} // namespace vellomar
