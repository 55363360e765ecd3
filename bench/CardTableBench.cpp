// The card table under load, at 540 by 960 with software rendering on four cores: 56 cards with
// 28 pictures, each flip style and match animation in turn. It reports, against figures of the
// same run: the frame rate each effect holds against 60 a second, its longest frame against the
// frame budget, the processor time a frame takes, the longest frame of an effect's first play
// against its second (a stall when an effect first plays shows there), the frames and the share
// of a core that a table at rest takes, and the table's memory against an empty Qt Quick window.
// Then the main screen of the real game, left alone by a signed-in player, in a process of its
// own: its share of a core with the showcase card turning, and with a dialog over the card, each
// beside the empty window's share and the share of the same empty window with one small square
// moving, which is what any animation costs here. It needs a display with OpenGL (Xvfb with
// LIBGL_ALWAYS_SOFTWARE=1 serves).
//
//     card_bench [part of an effect's name]    (only the effects whose names hold it)

#include "Figures.h"
#include "app/Application.h"
#include "app/FrameDriver.h"
#include "app/Window.h"
#include "engine/Engine.h"
#include "lobby/MainScreen.h"
#include "lobby/Showcase.h"
#include "presentation/art/CardArtLibrary.h"
#include "presentation/cards/Card.h"
#include "presentation/cards/CardStage.h"
#include "presentation/cards/CardStyles.h"
#include "presentation/cards/CardTemplate.h"
#include "presentation/cards/CloseCard.h"
#include "presentation/cards/FlipScript.h"
#include "presentation/cards/OpenCard.h"
#include "support/DealtTable.h"
#include "support/FakeMachine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <mutex>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace vellomar;

namespace {

constexpr int kCards = 56;
constexpr int kColumns = 7;
constexpr double kBudgetMs = 1000.0 / 60;

/// Runs the benchmark on the first four cores that the process may use.
void keepToFourCores()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return;
    cpu_set_t four;
    CPU_ZERO(&four);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < 4; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &four);
            ++taken;
        }
    sched_setaffinity(0, sizeof four, &four);
}

double residentMiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void wait(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

/// A photo-like picture of a slot's size, its own for each index.
QImage picture(int index)
{
    QImage image(523, 841, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 523, 841);
    sky.setColorAt(0, QColor::fromHsv((index * 37) % 360, 120, 230));
    sky.setColorAt(1, QColor::fromHsv((index * 37 + 140) % 360, 200, 90));
    p.fillRect(image.rect(), sky);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i) {
        p.setBrush(QColor::fromHsv((index * 53 + i * 29) % 360, 180, 200, 160));
        p.drawEllipse(QPointF((i * 97 + index * 13) % 523, (i * 151 + index * 31) % 841), 60.0 + i * 4, 40.0 + i * 3);
    }
    return image;
}

/// The times at which the window showed its frames.
class FrameClock {
public:
    explicit FrameClock(QQuickView& view)
    {
        m_clock.start();
        QObject::connect(
            &view, &QQuickWindow::frameSwapped, &view,
            [this] {
                const std::lock_guard lock(m_mutex);
                m_frames.push_back(m_clock.nsecsElapsed());
            },
            Qt::DirectConnection);
    }
    void clear()
    {
        const std::lock_guard lock(m_mutex);
        m_frames.clear();
    }
    [[nodiscard]] std::vector<qint64> frames()
    {
        const std::lock_guard lock(m_mutex);
        return m_frames;
    }
    [[nodiscard]] qint64 now() const { return m_clock.nsecsElapsed(); }

private:
    QElapsedTimer m_clock;
    std::mutex m_mutex;
    std::vector<qint64> m_frames;
};

/// The match table: 56 cards, face down, two to a picture.
class Table : public testing::DealtTable {
public:
    Table()
        : DealtTable(kCards, -135)
    {
        for (int i = 0; i < kCards / 2; ++i)
            art().registerPicture(QStringLiteral("bench:%1").arg(i), picture(i));
    }

    void lay()
    {
        static constexpr const char* kSuits = "hcds";
        DealtTable::lay([](int i) {
            const int column = i % kColumns, row = i / kColumns;
            return Look {.place {(float(column) - (kColumns - 1) / 2.0F) * 4.2F, 21.0F - float(row) * 6.0F, 0},
                .value = QStringLiteral("%1%2").arg(QLatin1Char(kSuits[(i / 2) % 4])).arg((i / 2) % 14 + 1),
                .back = CardArtLibrary::backKey(-21), // a match shows one back on every card
                .picture = QStringLiteral("bench:%1").arg(i / 2)};
        });
    }
};

/// The pace of the application's pump on this display.
std::chrono::milliseconds gamePace()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return FrameDriver::intervalFor(screen ? screen->refreshRate() : 0);
}

/// Pumps the game with the time that really passes, as the application does.
class Pump {
public:
    explicit Pump(Engine& engine)
        : m_engine(engine)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(gamePace());
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_engine.advance(Seconds(double(now - m_last) / 1e9));
            m_last = now;
        });
        m_clock.start();
        m_timer.start();
    }

private:
    Engine& m_engine;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
};

struct Run {
    double fps = 0;
    double worstMs = 0;
    double firstWorstMs = 0; ///< the longest frame of the first half second
    /// The processor time of the whole process for a frame, on every core together: on a
    /// machine that others share, it shows the cost that the frame rate hides.
    double cpuMsPerFrame = 0;
};

Run measure(FrameClock& clock, double seconds)
{
    clock.clear();
    const double cpu = cpuSeconds();
    const qint64 start = clock.now();
    wait(seconds);
    const qint64 end = clock.now();
    const std::vector<qint64> frames = clock.frames();
    Run run;
    run.fps = double(frames.size()) / (double(end - start) / 1e9);
    run.cpuMsPerFrame = frames.empty() ? 0 : (cpuSeconds() - cpu) * 1000 / double(frames.size());
    qint64 last = start;
    for (const qint64 at : frames) {
        const double ms = double(at - last) / 1e6;
        run.worstMs = std::max(run.worstMs, ms);
        if (at - start < 500'000'000)
            run.firstWorstMs = std::max(run.firstWorstMs, ms);
        last = at;
    }
    return run;
}

void report(const QString& name, const Run& run)
{
    std::printf("%-26s %6.1f fps  %5.2f x 60   worst frame %6.1f ms = %4.2f budgets   first 0.5 s %6.1f ms   "
                "%5.1f ms of processor a frame\n",
        qPrintable(name), run.fps, run.fps / 60, run.worstMs, run.worstMs / kBudgetMs, run.firstWorstMs,
        run.cpuMsPerFrame);
}

/// Plays each flip style on a pair of cards, then each match animation on a face-up pair,
/// those whose names hold `only`, and measures each.
void playEveryEffect(Table& table, FrameClock& clock, const QString& only, std::vector<std::pair<QString, Run>>& runs)
{
    auto wanted = [&only](const QString& name) { return name.contains(only, Qt::CaseInsensitive); };
    int next = 0;
    for (int style = 1; style <= 8; ++style, next += 2) {
        const QString name = QStringLiteral("flip %1").arg(flipStyleName(style));
        if (!wanted(name))
            continue;
        for (int i = next; i < next + 2; ++i) {
            table.card(i).flip->setAnimation(style);
            table.card(i).open->startRotate();
        }
        runs.emplace_back(name, measure(clock, 3));
    }
    for (int anim = 0; anim <= 12; ++anim) {
        const int i = (next + anim * 2) % kCards;
        const QString name = QStringLiteral("match %1").arg(matchAnimationName(anim));
        if (!wanted(name))
            continue;
        for (int c = i; c < i + 2; ++c) {
            table.card(c).flip->setAnimation(1);
            table.card(c).open->startRotate();
        }
        wait(1.5);
        for (int c = i; c < i + 2; ++c)
            table.card(c).close->runRemoveAnim(anim);
        runs.emplace_back(name, measure(clock, 3));
    }
}

/// The share of a core that the whole process takes over `seconds`, in %.
double coreShare(double seconds)
{
    const double cpu = cpuSeconds();
    wait(seconds);
    return (cpuSeconds() - cpu) / seconds * 100;
}

/// Runs the event loop until `done` holds, for at most `seconds`.
bool waitUntil(const std::function<bool()>& done, double seconds)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > seconds * 1000)
            return false;
        wait(0.05);
    }
    return true;
}

struct MainScreenShares {
    double spinning = -1;
    double covered = -1;
    double spinningFps = 0;
    double coveredFps = 0;
    double withoutCard = -1;
    double withoutCardFps = 0;
};

/// The main screen of the real game as a signed-in player leaves it: the showcase card turning,
/// then the account dialog open over it, as the screen's account button opens it.
MainScreenShares mainScreen()
{
    testing::FakeMachine machine;
    auto app = machine.makeApplication([](Scheduler& scheduler) -> std::unique_ptr<HttpClient> {
        return std::make_unique<testing::CannedNetwork>(scheduler, testing::CannedNetwork::mainScreen());
    });
    UserData user;
    user.id = 12;
    user.login_name = "A player";
    user.friend_code = "KX4-2PQ";
    app->session().user = user;
    app->session().settingsUser = UserSettings {.login_name = user.login_name};
    app->session().userStats = UserStats {};
    app->engine().loadSceneNow(QStringLiteral("Loading"));
    Window window(*app);
    window.quickWindow()->resize(540, 960);
    window.show();
    const auto main = [&]() -> MainScreen* {
        Scene* scene = app->engine().activeScene();
        return scene ? scene->find<MainScreen>() : nullptr;
    };
    MainScreenShares shares;
    if (!waitUntil([&] { return main() && main()->showcase() && main()->showcase()->shown(); }, 30)) {
        std::printf("the main screen did not show its card\n");
        return shares;
    }
    int frames = 0;
    QObject::connect(
        window.quickWindow(), &QQuickWindow::frameSwapped, window.quickWindow(), [&] { ++frames; },
        Qt::DirectConnection);
    wait(3); // the screen's first moments: its buttons ease in, its shaders are made
    frames = 0;
    shares.spinning = coreShare(4);
    shares.spinningFps = frames / 4.0;
    // What the card's view costs of that: the same window with the card put away, drawn as
    // often, for the pointer that hops towards the first game.
    main()->showcase()->setShown(false);
    wait(1);
    frames = 0;
    shares.withoutCard = coreShare(4);
    shares.withoutCardFps = frames / 4.0;
    main()->showcase()->setShown(true);
    wait(1);
    main()->accountButtonClick();
    wait(2);
    frames = 0;
    shares.covered = coreShare(4);
    shares.coveredFps = frames / 4.0;
    return shares;
}

constexpr const char* kMainScreenArgument = "--main-screen";

/// Runs this program again to measure the main screen, and reads its shares from its last line.
MainScreenShares mainScreenInItsOwnProcess()
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kMainScreenArgument)});
    MainScreenShares shares;
    if (!child.waitForFinished(180'000) || child.exitCode() != 0) {
        std::printf("the main screen's measure did not finish: %s\n", qPrintable(child.errorString()));
        return shares;
    }
    const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
    const QList<QByteArray> words = lines.isEmpty() ? QList<QByteArray>() : lines.last().split(' ');
    if (words.size() != 7 || words[0] != kMainScreenArgument) {
        std::printf("the main screen's measure said nothing\n");
        return shares;
    }
    shares.spinning = words[1].toDouble();
    shares.spinningFps = words[2].toDouble();
    shares.covered = words[3].toDouble();
    shares.coveredFps = words[4].toDouble();
    shares.withoutCard = words[5].toDouble();
    shares.withoutCardFps = words[6].toDouble();
    return shares;
}

} // namespace

int main(int argc, char* argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    keepToFourCores();
    qputenv("LP_NUM_THREADS", "4");
    // Shaders compiled by an earlier run would be read back from the caches on disk and hide a
    // stall that a first play on a new machine meets: this run starts with empty caches.
    const QTemporaryDir caches;
    qputenv("XDG_CACHE_HOME", caches.path().toLocal8Bit());
    qunsetenv("MESA_SHADER_CACHE_DIR");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); // as the game sets it
    QApplication app(argc, argv);
    // The main screen is measured in a process of its own: the game's window and everything
    // behind it, on a display and in caches that the card table's views never touched.
    if (argc > 1 && std::strcmp(argv[1], kMainScreenArgument) == 0) {
        const MainScreenShares main = mainScreen();
        std::printf("%s %f %f %f %f %f %f\n", kMainScreenArgument, main.spinning, main.spinningFps, main.covered,
            main.coveredFps, main.withoutCard, main.withoutCardFps);
        return 0;
    }

    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    FrameClock clock(view);

    // The baseline: an empty window, shown and drawn.
    view.setSource(QUrl(QStringLiteral("qrc:/bench/EmptyWindow.qml")));
    view.resize(540, 960);
    view.show();
    wait(1.5);
    const double emptyMiB = residentMiB();
    double cpu = cpuSeconds();
    const Run emptyRest = measure(clock, 3);
    const double emptyCore = (cpuSeconds() - cpu) / 3;

    // The floor of any animation here: the same window with one small square that moves on
    // every step of a pump paced as the game's, so that the window draws each step. Software
    // rendering fills the whole window for every frame, however little moved.
    view.setSource(QUrl(QStringLiteral("qrc:/bench/MovingSquare.qml")));
    QTimer squarePump;
    squarePump.setTimerType(Qt::PreciseTimer);
    squarePump.setInterval(gamePace());
    QObject::connect(&squarePump, &QTimer::timeout, [&view] {
        QQuickItem* root = view.rootObject();
        root->setProperty("step", root->property("step").toInt() + 1);
    });
    squarePump.start();
    wait(1.5);
    cpu = cpuSeconds();
    const Run square = measure(clock, 4);
    const double squareCore = (cpuSeconds() - cpu) / 4;
    squarePump.stop();

    auto table = std::make_unique<Table>();
    view.rootContext()->setContextProperty(QStringLiteral("benchStage"), &table->stage());
    table->lay();
    view.setSource(QUrl(QStringLiteral("qrc:/bench/CardTableBench.qml")));
    if (view.status() != QQuickView::Ready)
        return 1;
    Pump pump(table->engine());
    // The table as it first shows, its shaders made and every effect warmed meanwhile: the
    // longest frame of it, and how many frames it was spread over.
    const Run shown = measure(clock, 2);
    const double tableMiB = residentMiB();

    // Effects are measured with the window drawing every frame: its rate is what it can hold.
    view.rootObject()->setProperty("drawEveryFrame", true);
    std::printf("card table, %d cards with %d pictures, %dx%d\n\n", kCards, kCards / 2, view.width(), view.height());
    std::printf("as the table first shows: longest frame %.1f ms = %.2f budgets, %.0f frames in 2 s\n\n", shown.worstMs,
        shown.worstMs / kBudgetMs, shown.fps * 2);
    // The table alone, drawn every frame: what every effect costs on top of.
    report(QStringLiteral("table, nothing moving"), measure(clock, 3));
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // Every effect plays twice, on a table dealt afresh for the second round: a stall that
    // only its first play shows (shaders made on demand) stands out against the second.
    std::array<std::vector<std::pair<QString, Run>>, 2> rounds;
    for (std::size_t round = 0; round < rounds.size(); ++round) {
        if (round > 0)
            table->lay();
        playEveryEffect(*table, clock, only, rounds[round]);
    }
    for (const auto& [name, run] : rounds[0])
        report(name, run);
    std::printf("\nlongest frame of the first half second, first play against the second:\n");
    for (std::size_t i = 0; i < rounds[0].size(); ++i) {
        const double first = rounds[0][i].second.firstWorstMs, again = rounds[1][i].second.firstWorstMs;
        std::printf(
            "%-26s %6.1f ms against %6.1f ms = %4.2f x\n", qPrintable(rounds[0][i].first), first, again, first / again);
    }

    view.rootObject()->setProperty("drawEveryFrame", false);
    wait(2);
    cpu = cpuSeconds();
    const Run rest = measure(clock, 3);
    const double restCore = (cpuSeconds() - cpu) / 3;
    const double peakMiB = std::max(tableMiB, residentMiB());

    std::printf("\nat rest: %.1f frames a second (empty window %.1f), %.2f %% of a core (empty window %.2f %%)\n",
        rest.fps, emptyRest.fps, restCore * 100, emptyCore * 100);
    std::printf("memory: empty window %.0f MiB, table %.0f MiB = %.2f x, after every effect %.0f MiB = %.2f x\n",
        emptyMiB, tableMiB, tableMiB / emptyMiB, peakMiB, peakMiB / emptyMiB);

    // The figures against their targets: the slowest effect's rate, the worst stall of a first
    // play against its second, the table at rest, and memory.
    using vellomar::bench::Bound;
    using vellomar::bench::figure;
    double slowest = 1e9, stall = 0;
    for (std::size_t i = 0; i < rounds[0].size(); ++i) {
        slowest = std::min(slowest, rounds[0][i].second.fps / 60);
        stall
            = std::max(stall, rounds[0][i].second.firstWorstMs / std::max(kBudgetMs, rounds[1][i].second.firstWorstMs));
    }
    bool met = true;
    if (!rounds[0].empty()) {
        met = figure("slowest effect's frame rate against 60 a second", slowest, Bound::AtLeast, 1) && met;
        met = figure("longest first-play frame against the second play's", stall, Bound::AtMost, 1.5) && met;
    }
    met = figure("frames a second at rest", rest.fps, Bound::AtMost, 0) && met;
    met = figure("share of a core at rest, in %", restCore * 100, Bound::AtMost, 2) && met;
    met = figure("memory after every effect against an empty window", peakMiB / emptyMiB, Bound::AtMost, 2.5) && met;

    const MainScreenShares main = mainScreenInItsOwnProcess();
    std::printf("\nmain screen, left alone: %.1f %% of a core at %.1f frames a second with the card turning, "
                "%.1f %% at %.1f frames a second with a dialog over it (empty window %.2f %%)\n",
        main.spinning, main.spinningFps, main.covered, main.coveredFps, emptyCore * 100);
    std::printf(
        "of which the rest of the window, drawn as often with the card put away: %.1f %% at %.1f frames a second\n",
        main.withoutCard, main.withoutCardFps);
    const auto msAFrame = [](double share, double fps) { return fps > 0 ? share * 10 / fps : 0.0; };
    std::printf("a small square moving on the empty window: %.1f %% of a core at %.1f frames a second "
                "(the display shows %.1f); processor time a frame: %.2f ms, the main screen's %.2f ms with the card "
                "turning and %.2f ms with it put away\n",
        squareCore * 100, square.fps, QGuiApplication::primaryScreen()->refreshRate(),
        msAFrame(squareCore * 100, square.fps), msAFrame(main.spinning, main.spinningFps),
        msAFrame(main.withoutCard, main.withoutCardFps));
    met = figure("main screen's share of a core, card turning, in %", main.spinning, Bound::AtMost, 15) && met;
    met = figure("main screen's share of a core, dialog over the card, in %", main.covered, Bound::AtMost, 2) && met;
    met = figure("empty Qt Quick window's share of a core, in %", emptyCore * 100, Bound::AtMost, 2) && met;
    vellomar::bench::reference("a small square moving on the empty window, share of a core, in %", squareCore * 100);
    const double squareMs = msAFrame(squareCore * 100, square.fps);
    vellomar::bench::reference("main screen's processor time a frame, card turning, over the square's",
        squareMs > 0 ? msAFrame(main.spinning, main.spinningFps) / squareMs : 0);

    // The view lets go of the stage's cards before the table goes.
    view.setSource({});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    view.close();
    return met ? 0 : 1;
}
