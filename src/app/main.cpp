#include "PersistentData/AtomicFile.h"
#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/Settings.h"
#include "app/TestHook.h"
#include "app/Window.h"
#include "platform/desktop/KeychainSecretStore.h"
#include "platform/desktop/LocalServer.h"
#include "platform/desktop/OpenAlAudio.h"
#include "platform/desktop/PositionLocation.h"
#include "platform/desktop/QtHttpClient.h"
#include "platform/desktop/QuitOnSignal.h"
#include "platform/desktop/SessionScreenSaver.h"
#include "platform/desktop/SingleInstance.h"
#include "platform/desktop/WindowOrientation.h"

#include <QApplication>
#include <QIcon>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QRandomGenerator>

#include <cstdio>

using namespace vellomar;

namespace {
/// The window's orientation, once it exists.
class LateOrientation final : public OrientationSensor {
public:
    void attach(QWindow* window) { m_window = std::make_unique<WindowOrientation>(window); }
    [[nodiscard]] DeviceOrientation orientation() const override
    {
        return m_window ? m_window->orientation() : DeviceOrientation::Portrait;
    }

private:
    std::unique_ptr<WindowOrientation> m_window;
};
/// The settings' fixed position, else the machine's position service, else none: then the
/// location set-up ends at once.
std::unique_ptr<LocationService> openLocation(const Settings& settings)
{
    if (const auto fixed = settings.fixedPosition())
        return std::make_unique<FixedLocation>(LocationService::Fix {fixed->first, fixed->second});
    if (!settings.fixedLocation.isEmpty())
        std::fputs("vellomar: device/location is not \"latitude,longitude\"; the location service is off\n", stderr);
    if (std::unique_ptr<PositionLocation> device = PositionLocation::open())
        return device;
    return std::make_unique<NoLocation>();
}
} // namespace

int main(int argc, char* argv[])
{
    // The command line and the settings are read before the window system is reached, so that
    // --help and a bad argument work without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.push_back(QString::fromLocal8Bit(argv[i]));
    const CommandLine::Parsed parsed = CommandLine::parse(arguments, QStringLiteral(VELLOMAR_VERSION));
    switch (parsed.outcome) {
    case CommandLine::Outcome::Help:
    case CommandLine::Outcome::Version:
        std::fputs(qPrintable(parsed.message + QLatin1Char('\n')), stdout);
        return 0;
    case CommandLine::Outcome::Error:
        std::fputs(qPrintable(QStringLiteral("vellomar: ") + parsed.message + QLatin1Char('\n')), stderr);
        return 2;
    case CommandLine::Outcome::Run:
        break;
    }

    Settings settings = Settings::load(parsed.line.settingsFile);
    if (!parsed.line.server.isEmpty()) {
        settings.serverUrl = parsed.line.server;
    } else if (const QString problem = CommandLine::serverProblem(settings.serverUrl);
               !settings.serverUrl.isEmpty() && !problem.isEmpty()) {
        const QString file = parsed.line.settingsFile.isEmpty() ? Settings::defaultPath() : parsed.line.settingsFile;
        std::fputs(qPrintable(QStringLiteral("vellomar: server/url of %1 %2\n").arg(file, problem)), stderr);
        return 2;
    }
    if (!parsed.line.dataDir.isEmpty())
        settings.dataDir = parsed.line.dataDir;

    // The game's own notes of what it does are for developers: the console shows warnings only,
    // unless QT_LOGGING_RULES asks for more (vellomar.*.info=true).
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        QLoggingCategory::setFilterRules(QStringLiteral("vellomar.*.info=false\nvellomar.*.debug=false"));

    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication qt(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vellomar"));
    QApplication::setOrganizationName(QStringLiteral("vellomar"));
    QApplication::setApplicationVersion(QStringLiteral(VELLOMAR_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/vellomar.svg")));
    QApplication::setDesktopFileName(QStringLiteral("vellomar"));
    const QuitOnSignal quitOnSignal;

    // A folder that takes no file would fail the first save deep inside a screen: say so now.
    const QString dataFolder = Application::dataFolderFor(settings);
    if (const QString problem = folderWriteProblem(dataFolder); !problem.isEmpty()) {
        std::fputs(
            qPrintable(QStringLiteral("vellomar: cannot write the data folder %1: %2\n").arg(dataFolder, problem)),
            stderr);
        return 1;
    }

    // One window per data folder: a second start hands its link to the window that runs.
    SingleInstance single(dataFolder);
    if (single.claim(parsed.line.link) == SingleInstance::Outcome::HandedOver)
        return 0;

    // With no server address set, the game plays through a server of its own on this machine.
    LocalServer localServer(LocalServer::defaultFolder(),
        settings.serverProgram.isEmpty() ? LocalServer::defaultProgram() : settings.serverProgram);
    QString startupProblem;
    if (settings.serverUrl.isEmpty()) {
        settings.serverUrl = localServer.connect();
        settings.localServer = true;
        startupProblem = localServer.error();
    }

    LateOrientation orientation;
    const std::unique_ptr<AudioDevice> audio = openAudioOrSilence();
    KeychainSecretStore secrets(QStringLiteral("Vellomar"));
    SessionScreenSaver screenSaver(QStringLiteral("Vellomar"));
    const std::unique_ptr<LocationService> location = openLocation(settings);
    const QString caFile = settings.caFile;
    Application app(settings, QRandomGenerator::system()->generate64(),
        Services {.orientation = orientation,
            .audio = *audio,
            .secrets = secrets,
            .location = *location,
            .makeHttp = [caFile](Scheduler& scheduler) -> std::unique_ptr<HttpClient> {
                return std::make_unique<QtHttpClient>(scheduler, QtHttpClient::Options {.extraCaFile = caFile});
            },
            .quit = [] { QCoreApplication::exit(1); },
            .screenSleep = &screenSaver});
    app.setStartupProblem(startupProblem);
    app.start();
    Window window(app);
    orientation.attach(window.quickWindow());
    window.show();
    // Off unless a test of the real program asks for it through the environment.
    const std::unique_ptr<TestHook> testHook = TestHook::fromEnvironment(app, window);
    single.onLinkReceived([&app, &window](const QString& link) {
        if (!link.isEmpty())
            app.links().activate(link);
        window.quickWindow()->requestActivate();
        window.quickWindow()->raise();
    });
    if (!parsed.line.link.isEmpty())
        app.links().activate(parsed.line.link);
    return QApplication::exec();
}
