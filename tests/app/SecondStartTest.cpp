// The real game twice on one data folder: the second start hands its invitation link to the
// window that runs and quits, and the link reaches that window's screens.

#include "platform/desktop/SingleInstance.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <memory>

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

    QProcess* game(QProcess& process, const QStringList& extra)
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
            QStringLiteral("--data-dir"), data.path()};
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

TEST(SingleInstanceName, DiffersByDataFolder)
{
    EXPECT_EQ(SingleInstance::serverName(QStringLiteral("/a/b")), SingleInstance::serverName(QStringLiteral("/a/b/")));
    EXPECT_NE(SingleInstance::serverName(QStringLiteral("/a/b")), SingleInstance::serverName(QStringLiteral("/a/c")));
}

} // namespace
} // namespace vellomar
