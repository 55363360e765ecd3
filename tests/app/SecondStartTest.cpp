// The real programs: the game twice on one data folder, where the second start hands its
// invitation link to the window that runs and quits; and a whole first evening from an empty
// home folder, played through the window against a computer player on the game's own server.

#include "platform/desktop/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLocalSocket>
#include <QPointF>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <map>
#include <memory>
#include <optional>

namespace vellomar {
namespace {

struct SecondStart : ::testing::Test {
    std::unique_ptr<QCoreApplication> app;
    QTemporaryDir home;
    QTemporaryDir data;

    SecondStart()
    {
        static int argc = 1;
        static char name[] = "unit_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            app = std::make_unique<QCoreApplication>(argc, argv);
    }

    QProcess* game(QProcess& process, const QStringList& extra, const QString& dataDir = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("vellomar.lobby.debug=true"));
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")); // no keyring of the machine's
        process.setProcessEnvironment(env);
        // A server that answers nothing: the game waits for it and needs no local one.
        QStringList arguments {QStringLiteral("--server"), QStringLiteral("http://127.0.0.1:9"),
            QStringLiteral("--data-dir"), dataDir.isEmpty() ? data.path() : dataDir};
        arguments.append(extra);
        process.start(QStringLiteral(VELLOMAR_BIN_DIR "/vellomar"), arguments);
        return &process;
    }

    /// Whether the first window listens for later starts yet.
    bool listening() const
    {
        QLocalSocket probe;
        probe.connectToServer(SingleInstance::serverName(data.path()));
        const bool up = probe.waitForConnected(200);
        probe.abort();
        return up;
    }
};

TEST_F(SecondStart, HandsItsLinkToTheRunningWindowAndQuits)
{
    QProcess first;
    game(first, {});
    ASSERT_TRUE(first.waitForStarted(5000));
    QElapsedTimer clock;
    clock.start();
    while (!listening() && clock.elapsed() < 20000 && first.state() == QProcess::Running)
        QThread::msleep(100);
    ASSERT_TRUE(listening()) << first.readAllStandardError().toStdString();

    QProcess second;
    game(second, {QStringLiteral("vellomar://invite/?game=731")});
    ASSERT_TRUE(second.waitForFinished(15000)) << "the second start opened a window of its own";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();

    // The running window took the link and its screens read it.
    QByteArray log;
    clock.restart();
    while (!log.contains("invites to a game") && clock.elapsed() < 10000) {
        first.waitForReadyRead(200);
        log += first.readAllStandardError();
    }
    EXPECT_TRUE(log.contains("A later start handed over a link")) << log.toStdString();
    EXPECT_TRUE(log.contains("invites to a game")) << log.toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);

    first.terminate();
    if (!first.waitForFinished(10000))
        first.kill();
}

TEST_F(SecondStart, ADataFolderThatTakesNoFileIsNamedAndTheGameEndsWithAFailure)
{
    // Root writes past any permission, so the folders that cannot be written lie in a file.
    QFile blocker(home.filePath(QStringLiteral("a-file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    for (const QString& folder : {blocker.fileName(), blocker.fileName() + QStringLiteral("/data")}) {
        SCOPED_TRACE(folder.toStdString());
        QProcess process;
        game(process, {}, folder);
        ASSERT_TRUE(process.waitForFinished(15000));
        const QString said = QString::fromLocal8Bit(process.readAllStandardError());
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "no abort: " << said.toStdString();
        EXPECT_NE(process.exitCode(), 0);
        EXPECT_TRUE(said.contains(QStringLiteral("cannot write the data folder ") + folder)) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("Not a directory")) || said.contains(QStringLiteral("not a folder")))
            << said.toStdString();
    }
}

/// Works the window of a running game through its test hook, as a person would: by the names
/// on the screen and by tapping what shows.
class Hand {
public:
    explicit Hand(const QString& socketName)
        : m_name(socketName)
    {
    }

    bool connect(QProcess& game, int ms = 30000)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms && game.state() == QProcess::Running) {
            m_socket.connectToServer(m_name);
            if (m_socket.waitForConnected(200))
                return true;
            QThread::msleep(100);
        }
        return false;
    }

    QString ask(const QString& command)
    {
        m_socket.write(command.toUtf8() + '\n');
        m_socket.flush();
        QElapsedTimer clock;
        clock.start();
        while (!m_socket.canReadLine() && clock.elapsed() < 10000)
            m_socket.waitForReadyRead(100);
        return QString::fromUtf8(m_socket.readLine()).chopped(1);
    }

    QStringList names() { return ask(QStringLiteral("names")).split(QLatin1Char('\t'), Qt::SkipEmptyParts); }
    bool shows(const QString& name) { return names().contains(name); }
    bool waitFor(const QString& name, int ms = 10000)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            if (shows(name))
                return true;
            QThread::msleep(100);
        }
        return false;
    }
    /// Waits for the control and presses it.
    bool press(const QString& name, int ms = 10000)
    {
        return waitFor(name, ms) && ask(QStringLiteral("click ") + name) == QLatin1String("ok");
    }
    /// Presses the control until `expected` shows, as a person taps again when nothing happened.
    bool pressUntil(const QString& name, const QString& expected, int ms = 10000)
    {
        if (!waitFor(name, ms))
            return false;
        QElapsedTimer clock;
        clock.start();
        int presses = 0;
        while (clock.elapsed() < ms) {
            const QStringList now = names();
            if (now.contains(expected))
                return true;
            if (now.contains(name) && presses < 3 && (presses == 0 || clock.elapsed() > presses * 2500)) {
                ask(QStringLiteral("click ") + name);
                ++presses;
            }
            QThread::msleep(100);
        }
        return false;
    }
    /// Presses the control until it has gone, with the dialog it closes.
    bool dismiss(const QString& name, int ms = 10000)
    {
        if (!waitFor(name, ms))
            return false;
        for (int presses = 0; presses < 3; ++presses) {
            ask(QStringLiteral("click ") + name);
            QElapsedTimer clock;
            clock.start();
            while (clock.elapsed() < 2500) {
                if (!shows(name))
                    return true;
                QThread::msleep(100);
            }
        }
        return false;
    }
    /// Opens these files in the open-file dialog once it shows.
    bool pick(const QStringList& paths, int ms = 10000)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            if (ask(QStringLiteral("pick ") + paths.join(QLatin1Char('\t'))) == QLatin1String("ok"))
                return true;
            QThread::msleep(200);
        }
        return false;
    }
    bool type(const QString& name, const QString& text)
    {
        return waitFor(name) && ask(QStringLiteral("type %1\t%2").arg(name, text)) == QLatin1String("ok");
    }
    void tap(QPointF at) { ask(QStringLiteral("tap %1 %2").arg(at.x()).arg(at.y())); }
    void shot(const QString& path) { ask(QStringLiteral("shot ") + path); }
    [[nodiscard]] std::string seen() { return names().join(QStringLiteral(", ")).toStdString(); }

    struct CardSeen {
        int index = 0;
        QPointF place;
        bool up = false;
        bool resting = false;
        QString face;
    };
    std::vector<CardSeen> cards()
    {
        std::vector<CardSeen> all;
        for (const QString& entry : ask(QStringLiteral("cards")).split(QLatin1Char('\t'), Qt::SkipEmptyParts)) {
            const QStringList parts = entry.split(QLatin1Char(','));
            all.push_back({.index = parts[0].toInt(),
                .place = QPointF(parts[1].toDouble(), parts[2].toDouble()),
                .up = parts[3] == QLatin1String("1"),
                .resting = parts[4] == QLatin1String("1"),
                .face = parts.value(5)});
        }
        return all;
    }

private:
    QString m_name;
    QLocalSocket m_socket;
};

/// One person at the table: remembers every face seen, and on their turn opens a known pair,
/// else an unseen card and then its twin if they know where it lies. A found pair is named
/// with one of the captions offered.
class Player {
public:
    explicit Player(Hand& hand)
        : m_hand(hand)
    {
    }

    /// Plays until the game is over; false when it does not end within `ms`.
    bool playToTheEnd(int ms)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            const QStringList names = m_hand.names();
            if (names.contains(QStringLiteral("Leave the match"))
                && names.contains(QStringLiteral("Look at the table")))
                return true;
            if (nameThePicture(names))
                continue;
            look();
            if (m_cards.empty() || !std::ranges::all_of(m_cards, [](const Hand::CardSeen& c) { return c.resting; })) {
                QThread::msleep(200); // cards are moving: it is not the moment
                continue;
            }
            std::vector<Hand::CardSeen> open;
            std::ranges::copy_if(m_cards, std::back_inserter(open), [](const Hand::CardSeen& c) { return c.up; });
            if (open.size() == 1 && open.front().index == m_mine) {
                // Our first card lies open: the second, tapped again if the first tap came early.
                m_hand.tap(secondPick(m_mine, open.front().face).place);
                QThread::msleep(1500);
                continue;
            }
            if (!open.empty()) {
                QThread::msleep(200); // the other player's cards, or a pair being settled
                continue;
            }
            const Hand::CardSeen first = firstPick();
            m_hand.tap(first.place);
            m_mine = turnsUp(first.index, 2500) ? first.index : -1; // else it was not our turn
            if (m_mine >= 0)
                ++m_turns;
        }
        return false;
    }
    [[nodiscard]] int turns() const { return m_turns; }

private:
    bool nameThePicture(const QStringList& names)
    {
        if (names.contains(QStringLiteral("Send the caption"))) {
            m_hand.press(QStringLiteral("Send the caption"));
            return true;
        }
        if (names.contains(QStringLiteral("Captions"))) {
            for (const QString& caption : {QStringLiteral("Red sky"), QStringLiteral("Blue sea")})
                if (names.contains(caption))
                    return m_hand.press(caption);
        }
        if (names.contains(QStringLiteral("Choose a caption")))
            return m_hand.press(QStringLiteral("Choose a caption"));
        return false;
    }

    void look()
    {
        m_cards = m_hand.cards();
        for (const Hand::CardSeen& card : m_cards)
            if (card.up)
                m_known[card.index] = card.face;
        // A pair that left the table is forgotten.
        std::erase_if(m_known, [this](const auto& known) {
            return std::ranges::none_of(m_cards, [&](const Hand::CardSeen& c) { return c.index == known.first; });
        });
    }

    [[nodiscard]] const Hand::CardSeen* twinOf(int index, const QString& face) const
    {
        for (const Hand::CardSeen& card : m_cards)
            if (card.index != index && m_known.contains(card.index) && m_known.at(card.index) == face)
                return &card;
        return nullptr;
    }

    [[nodiscard]] Hand::CardSeen firstPick() const
    {
        for (const Hand::CardSeen& card : m_cards)
            if (m_known.contains(card.index) && twinOf(card.index, m_known.at(card.index)))
                return card;
        for (const Hand::CardSeen& card : m_cards)
            if (!m_known.contains(card.index))
                return card;
        return m_cards.front();
    }

    /// Whether the card starts to turn (it leaves its place or shows its face) within `ms`.
    bool turnsUp(int index, int ms)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            for (const Hand::CardSeen& card : m_hand.cards())
                if (card.index == index && (card.up || !card.resting))
                    return true;
            QThread::msleep(100);
        }
        return false;
    }

    [[nodiscard]] Hand::CardSeen secondPick(int first, const QString& face) const
    {
        if (const Hand::CardSeen* twin = twinOf(first, face))
            return *twin;
        for (const Hand::CardSeen& card : m_cards)
            if (card.index != first && !m_known.contains(card.index))
                return card;
        for (const Hand::CardSeen& card : m_cards)
            if (card.index != first)
                return card;
        return m_cards.front();
    }

    Hand& m_hand;
    std::vector<Hand::CardSeen> m_cards;
    std::map<int, QString> m_known; ///< faces seen, by card
    int m_mine = -1; ///< the first card of our turn
    int m_turns = 0;
};

/// The game as a person installs and starts it: nothing set but a home folder of its own, on a
/// display that draws 3D.
struct FirstEvening : ::testing::Test {
    QTemporaryDir home;

    void start(QProcess& process, const QString& hook, const QStringList& arguments = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"), QStringLiteral("1"));
        env.insert(QStringLiteral("VELLOMAR_TEST_HOOK"), hook);
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(VELLOMAR_BIN_DIR "/vellomar"), arguments);
        process.waitForStarted(10000);
    }
    /// A test that failed half-way leaves no server of its own behind.
    void TearDown() override
    {
        if (serverRuns())
            ::kill(pid_t(serverPid()), SIGTERM);
    }

    /// A photo of one colour, fading to white, as a camera would save it.
    QString photo(Qt::GlobalColor colour)
    {
        QImage image(1200, 900, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            const QColor from(colour);
            const double t = double(y) / image.height();
            const QColor line = QColor::fromRgbF(float(from.redF() + (1 - from.redF()) * t),
                float(from.greenF() + (1 - from.greenF()) * t), float(from.blueF() + (1 - from.blueF()) * t));
            for (int x = 0; x < image.width(); ++x)
                image.setPixelColor(x, y, line);
        }
        const QString path = home.filePath(QStringLiteral("photo-%1.jpg").arg(int(colour)));
        EXPECT_TRUE(image.save(path, "JPEG", 90));
        return path;
    }
    [[nodiscard]] QString serverFolder() const
    {
        return home.filePath(QStringLiteral(".local/share/vellomar/local-server"));
    }
    [[nodiscard]] qint64 serverPid() const
    {
        QFile pidFile(serverFolder() + QStringLiteral("/server.pid"));
        return pidFile.open(QIODevice::ReadOnly) ? QString::fromUtf8(pidFile.readAll()).trimmed().toLongLong() : 0;
    }
    /// Whether the local server's process still runs.
    [[nodiscard]] bool serverRuns() const
    {
        const qint64 pid = serverPid();
        return pid > 0 && ::kill(pid_t(pid), 0) == 0;
    }
    /// Whether the local server's process ends within a few seconds (a closing window stops it).
    [[nodiscard]] bool serverStops() const
    {
        QElapsedTimer clock;
        clock.start();
        while (serverRuns() && clock.elapsed() < 10000)
            QThread::msleep(100);
        return !serverRuns();
    }
    static void close(QProcess& game)
    {
        game.terminate();
        if (!game.waitForFinished(20000))
            game.kill();
    }
};

TEST_F(FirstEvening, FromAnEmptyHomeToAFinishedMatchAndASecondStartThatRemembersTheUser)
{
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "needs a display that draws 3D (scripts/test starts Xvfb)";
    const QString shots = QStringLiteral(VELLOMAR_BUILD_DIR "/screenshots/");
    QDir().mkpath(shots);
    const QString hookName = home.filePath(QStringLiteral("hook"));
    {
        QProcess game;
        start(game, hookName);
        Hand hand(hookName);
        ASSERT_TRUE(hand.connect(game)) << "the game did not start";

        // The first run asks for a name, and the terms are ticked directly.
        ASSERT_TRUE(hand.waitFor(QStringLiteral("Your name"), 30000)) << hand.seen();
        ASSERT_TRUE(hand.type(QStringLiteral("Your name"), QStringLiteral("Robin")));
        ASSERT_TRUE(hand.press(QStringLiteral("I accept the Terms of Use")));
        ASSERT_TRUE(hand.pressUntil(QStringLiteral("Let's play"), QStringLiteral("Not now"), 15000)) << hand.seen();
        // The account suggestion is plainly optional.
        ASSERT_TRUE(hand.dismiss(QStringLiteral("Not now"))) << hand.seen();

        ASSERT_TRUE(hand.pressUntil(QStringLiteral("Create Game"), QStringLiteral("Game name"))) << hand.seen();
        ASSERT_TRUE(hand.type(QStringLiteral("Game name"), QStringLiteral("First evening")));
        ASSERT_TRUE(hand.pressUntil(QStringLiteral("Next"), QStringLiteral("Cards 6"))) << hand.seen();

        // Six cards for two players: the second seat goes to a computer player.
        ASSERT_TRUE(hand.press(QStringLiteral("Cards 6"))) << hand.seen();
        ASSERT_TRUE(hand.press(QStringLiteral("Players 2"))) << hand.seen();
        ASSERT_TRUE(hand.pressUntil(QStringLiteral("Next"), QStringLiteral("Picture slots"))) << hand.seen();
        // Two photos from the open-file dialog, each with its caption.
        ASSERT_TRUE(hand.press(QStringLiteral("Picture 1"))) << hand.seen();
        ASSERT_TRUE(hand.pick({photo(Qt::red), photo(Qt::blue)})) << "no open-file dialog";
        for (const QString& caption : {QStringLiteral("Red sky"), QStringLiteral("Blue sea")}) {
            ASSERT_TRUE(hand.type(QStringLiteral("Caption"), caption)) << hand.seen();
            ASSERT_TRUE(hand.press(QStringLiteral("Use picture"))) << hand.seen();
            QThread::msleep(800);
        }
        hand.shot(shots + QStringLiteral("real-pictures.png"));
        ASSERT_TRUE(hand.pressUntil(QStringLiteral("Next"), QStringLiteral("Start Game"), 30000)) << hand.seen();
        // Started with a seat free: the game asks, and the computer player takes it.
        ASSERT_TRUE(hand.pressUntil(QStringLiteral("Start Game"), QStringLiteral("Start now?"))) << hand.seen();
        ASSERT_TRUE(hand.press(QStringLiteral("Start"))) << hand.seen();

        Player player(hand);
        const bool over = player.playToTheEnd(240000);
        hand.shot(shots + QStringLiteral("real-game-over.png"));
        ASSERT_TRUE(over) << hand.seen();
        EXPECT_GT(player.turns(), 0) << "the person played turns of their own";

        ASSERT_TRUE(hand.press(QStringLiteral("Leave the match")));
        ASSERT_TRUE(hand.waitFor(QStringLiteral("Create Game"), 30000)) << hand.seen();
        EXPECT_TRUE(serverRuns());
        close(game);
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    }
    // The last window closed: no server is left behind.
    EXPECT_TRUE(serverStops());

    // The second start knows the user: no name entry, straight to the game buttons.
    QProcess again;
    start(again, hookName);
    Hand hand(hookName);
    ASSERT_TRUE(hand.connect(again));
    ASSERT_TRUE(hand.waitFor(QStringLiteral("Create Game"), 40000)) << hand.seen();
    EXPECT_FALSE(hand.shows(QStringLiteral("Your name")));
    // A device user is offered an account once a run, and is greeted by name.
    ASSERT_TRUE(hand.dismiss(QStringLiteral("Not now"))) << hand.seen();
    EXPECT_TRUE(hand.waitFor(QStringLiteral("Playing as Robin"))) << hand.seen();
    hand.shot(shots + QStringLiteral("real-second-start.png"));
    close(again);
    EXPECT_EQ(again.exitStatus(), QProcess::NormalExit);
    EXPECT_TRUE(serverStops());
}

// Two players on one machine, each with a data folder of their own: both windows use the one
// local server, the second goes on when the first closes, and the last leaves no server behind.
TEST_F(FirstEvening, TwoWindowsShareTheLocalServerUntilTheLastCloses)
{
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "needs a display (scripts/test starts Xvfb)";
    const QString hookA = home.filePath(QStringLiteral("hook-a"));
    const QString hookB = home.filePath(QStringLiteral("hook-b"));
    QProcess first;
    start(first, hookA, {QStringLiteral("--data-dir"), home.filePath(QStringLiteral("robin"))});
    Hand a(hookA);
    ASSERT_TRUE(a.connect(first));
    ASSERT_TRUE(a.waitFor(QStringLiteral("Your name"), 30000)) << a.seen();
    const qint64 server = serverPid();
    ASSERT_GT(server, 0);

    QProcess second;
    start(second, hookB, {QStringLiteral("--data-dir"), home.filePath(QStringLiteral("kim"))});
    Hand b(hookB);
    ASSERT_TRUE(b.connect(second)) << "a second data folder opens a window of its own";
    ASSERT_TRUE(b.waitFor(QStringLiteral("Your name"), 30000)) << b.seen();
    EXPECT_EQ(serverPid(), server) << "the second window found the first one's server";

    close(first);
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_TRUE(serverRuns()) << "the second window still uses it";
    // The second player gets an account from the server and the main screen, with no
    // connection trouble.
    ASSERT_TRUE(b.type(QStringLiteral("Your name"), QStringLiteral("Kim")));
    ASSERT_TRUE(b.press(QStringLiteral("I accept the Terms of Use")));
    ASSERT_TRUE(b.pressUntil(QStringLiteral("Let's play"), QStringLiteral("Not now"), 15000)) << b.seen();
    ASSERT_TRUE(b.dismiss(QStringLiteral("Not now"))) << b.seen();
    ASSERT_TRUE(b.waitFor(QStringLiteral("Create Game"))) << b.seen();
    // A server that had gone would leave the requests unanswered, and after 10 s the screen
    // would say that it is still connecting.
    QThread::msleep(12000);
    EXPECT_FALSE(b.shows(QStringLiteral("Connecting…"))) << b.seen();
    EXPECT_EQ(second.state(), QProcess::Running);

    close(second);
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_TRUE(serverStops()) << "the last window stopped the server";
}

TEST(SingleInstanceName, DiffersByDataFolder)
{
    EXPECT_EQ(SingleInstance::serverName(QStringLiteral("/a/b")), SingleInstance::serverName(QStringLiteral("/a/b/")));
    EXPECT_NE(SingleInstance::serverName(QStringLiteral("/a/b")), SingleInstance::serverName(QStringLiteral("/a/c")));
}

} // namespace
} // namespace vellomar
