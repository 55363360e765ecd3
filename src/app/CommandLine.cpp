/*
 * Turns the command line into an outcome, with either the values to run with or a message to show;
 * it prints nothing and does not end the program. Mistakes in the options come first, then help,
 * the version, surplus links and last the server's address, and the first that applies decides.
 * The address check can also be called by itself and leans on a purely textual test for this
 * machine, with no name lookup.
 */
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace vellomar {

bool CommandLine::isLoopback(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || host == QLatin1String("::1"))
        return true;
    const QStringList parts = host.split(QLatin1Char('.'));
    if (parts.size() != 4 || parts[0] != QLatin1String("127"))
        return false;
    return std::all_of(parts.begin(), parts.end(), [](const QString& part) {
        bool number = false;
        const int value = part.toInt(&number);
        return number && value >= 0 && value <= 255;
    });
}

// The message starts in mid-sentence so that the caller can put the name of the option before it,
// as parse does with "--server ".
QString CommandLine::serverProblem(const QString& server)
{
    const QUrl url(server, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))
        || url.host().isEmpty())
        return QStringLiteral("wants an http or https address, got \"%1\".").arg(server);
    // Passwords and sessions travel in the bodies: in the clear only to this machine.
    if (url.scheme() == QLatin1String("http") && !isLoopback(url.host()))
        return QStringLiteral("wants https for another machine, got \"%1\".").arg(server);
    return {};
}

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
    // Unlike process(), parse() neither prints nor exits, so help and version are handled below.
    // It takes the first argument for the program's name.
    if (!parser.parse(arguments)) {
        result.outcome = Outcome::Error;
        result.message = parser.errorText();
        return result;
    }
    if (parser.isSet(help)) {
        result.outcome = Outcome::Help;
        // Qt's usage line names the program as it was started, path included; the pattern puts the
        // plain name in its place.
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
    // The values are filled in before the address is checked, so a refused address comes back with
    // them set: read the outcome first.
    Arguments& line = result.line;
    line.server = parser.value(server);
    line.dataDir = parser.value(dataDir);
    line.settingsFile = parser.value(settings);
    // value(0) gives an empty string when no link was passed.
    line.link = positional.value(0);
    // An empty address counts as none given and skips the check.
    if (!line.server.isEmpty()) {
        if (const QString problem = serverProblem(line.server); !problem.isEmpty()) {
            result.outcome = Outcome::Error;
            result.message = QStringLiteral("--server ") + problem;
            return result;
        }
        // Every trailing slash goes, so that one server has one spelling. The check above has made
        // sure of a host, so the loop stops before it could reach the scheme's slashes.
        while (line.server.endsWith(QLatin1Char('/')))
            line.server.chop(1);
    }
    return result;
}

} // namespace vellomar
