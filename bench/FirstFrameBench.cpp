// How soon the game shows its first frame, against an empty Qt Quick window measured in the same
// run: from the moment each is asked for to the first frame on screen, several times each, taking
// the median. The game's start counts everything it does before its window draws: the
// application, its scenes, the first scene and the window's QML. Needs a display with OpenGL
// (Xvfb and software rendering serve). The game should show within twice the empty window's time.

#include "Figures.h"
#include "app/Application.h"
#include "app/Window.h"
#include "platform/Audio.h"
#include "platform/Location.h"
#include "platform/Orientation.h"
#include "platform/SecretStore.h"
#include "platform/desktop/QtHttpClient.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vellomar;

namespace {

constexpr int kRounds = 7;

/// Runs the event loop until `window` has drawn a frame; the time taken, in milliseconds.
double untilFirstFrame(QQuickWindow& window, const QElapsedTimer& clock)
{
    QEventLoop loop;
    double at = -1;
    const auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        if (at < 0)
            at = double(clock.nsecsElapsed()) / 1e6;
        loop.quit();
    });
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(connection);
    return at;
}

double emptyWindow()
{
    QElapsedTimer clock;
    clock.start();
    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl(QStringLiteral("qrc:/bench/EmptyWindow.qml")));
    view.resize(540, 960);
    view.show();
    return untilFirstFrame(view, clock);
}

double gameWindow()
{
    FixedOrientation orientation;
    SilentAudio audio;
    RunSecretStore secrets;
    NoLocation location;
    QTemporaryDir data;
    Settings settings;
    settings.dataDir = data.path();
    settings.serverUrl = QStringLiteral("http://127.0.0.1:9");

    QElapsedTimer clock;
    clock.start();
    Application app(settings, 1,
        Services {.orientation = orientation,
            .audio = audio,
            .secrets = secrets,
            .location = location,
            .makeHttp = [](Scheduler& scheduler) -> std::unique_ptr<HttpClient> {
                return std::make_unique<QtHttpClient>(scheduler, QtHttpClient::Options {});
            }});
    const double made = double(clock.nsecsElapsed()) / 1e6;
    app.start();
    const double started = double(clock.nsecsElapsed()) / 1e6;
    Window window(app);
    const double windowMade = double(clock.nsecsElapsed()) / 1e6;
    window.quickWindow()->resize(540, 960);
    window.show();
    const double frame = untilFirstFrame(*window.quickWindow(), clock);
    if (qEnvironmentVariableIsSet("FIRST_FRAME_STAGES"))
        std::printf(
            "  application %.1f, first scene %.1f, window %.1f, frame %.1f ms\n", made, started, windowMade, frame);
    return frame;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication qt(argc, argv);

    // One of each first, unmeasured: the first window of a process loads the graphics stack.
    emptyWindow();
    gameWindow();
    std::vector<double> empty;
    std::vector<double> game;
    for (int round = 0; round < kRounds; ++round) {
        empty.push_back(emptyWindow());
        game.push_back(gameWindow());
    }
    const double emptyMs = median(empty);
    const double gameMs = median(game);
    std::printf(
        "first frame, median of %d: empty Qt Quick window %.1f ms, the game %.1f ms\n", kRounds, emptyMs, gameMs);
    return vellomar::bench::figure(
               "the game's first frame against an empty window's", gameMs / emptyMs, vellomar::bench::Bound::AtMost, 2)
        ? 0
        : 1;
}
