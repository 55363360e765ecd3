// The client against the real game server, started on a loopback port: the operations' requests
// are what the server answers, and their answers read as the records the callers expect.

#include "com/AccountCom.h"
#include "com/FriendCom.h"
#include "com/GameCom.h"
#include "com/NotifCom.h"
#include "engine/Engine.h"
#include "platform/desktop/QtHttpClient.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vellomar {
namespace {

// Starts one server process for each test, on its own temporary data directory. If it does not
// come up, address stays empty, and a test has to check that before it builds a client. dataDir is
// declared before server, so the directory is removed only after the process object is gone.
struct RealServer : ::testing::Test {
    std::unique_ptr<QCoreApplication> app;
    QTemporaryDir dataDir;
    QProcess server;
    std::string address;

    RealServer()
    {
        // QCoreApplication keeps references to argc and argv for its whole life, so they are
        // static and not locals of this constructor.
        static int argc = 1;
        static char name[] = "unit_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            app = std::make_unique<QCoreApplication>(argc, argv);
        // Port 0 lets the system pick a free port, so the real address is known only from the line
        // the server prints.
        server.start(QStringLiteral(VELLOMAR_SERVER_BINARY), {"--data-dir", dataDir.path(), "--listen", "127.0.0.1:0"});
        if (!server.waitForStarted(5000) || !server.waitForReadyRead(5000))
            return;
        const QString line = QString::fromUtf8(server.readLine()).trimmed();
        // The prefix is 13 characters long, so mid(13) keeps just what follows it. Any other first
        // line leaves address empty.
        if (line.startsWith("listening on "))
            address = line.mid(13).toStdString();
    }
    ~RealServer() override
    {
        server.terminate();
        if (!server.waitForFinished(5000))
            server.kill();
    }
};

// error starts as true, so an operation that never calls back reads as failed rather than passing
// unnoticed.
struct Outcome {
    std::string text;
    bool error = true;
    bool called = false;
};

Callback into(Outcome& outcome)
{
    return [&outcome](const std::string& text, bool error) {
        outcome = {text, error, true};
        return true;
    };
}

TEST_F(RealServer, AUserCreatesAGameJoinsItAndReadsItBack)
{
    ASSERT_FALSE(address.empty()) << "the server did not start";
    Engine engine {5};
    QtHttpClient http(engine.scheduler(), {});
    RequestFrame frame(engine, http);
    Session session;
    NoLocation location;
    NotifCom notif(frame, address);
    GameCom games(frame, session, address, location);
    FriendCom friends(frame, session, address);
    VersionCom version(frame, address);

    // Two clocks run here: processEvents lets Qt deliver the real network's replies, and
    // engine.step moves the tasks on by a sixtieth of a second of engine time. The limit of 10 s
    // is real time, so a request that hangs fails the test instead of blocking it.
    auto runToEnd = [&](Task task) {
        QElapsedTimer clock;
        clock.start();
        while (!task.done() && clock.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            engine.step(1.0s / 60);
        }
        EXPECT_TRUE(task.done());
        EXPECT_FALSE(task.failed()) << (task.failed() ? describeFailure(task.error()) : "");
    };

    Outcome got;
    runToEnd(version.getVersion(into(got), nullptr));
    EXPECT_FALSE(got.error) << got.text;

    CreateUser registration {
        .login_name = "Ann", .active = true, .device_type = PhoneType::ANDROID, .device_id = "token-1"};
    runToEnd(notif.createUser(registration, into(got), nullptr));
    ASSERT_FALSE(got.error) << got.text;
    // joinGame below is given only the game's id, yet the player it returns must belong to this
    // user, so the user has to be in the session first.
    session.user = fromJson<UserData>(got.text);
    ASSERT_GT(session.user->id, 0);
    EXPECT_EQ(session.user->device_type, PhoneType::ANDROID);

    Game settings;
    settings.name = "Friday";
    settings.card_count = 12;
    settings.card_range = CardSelection::RANDOM;
    settings.player_count = 2;
    settings.include_creator = true;
    settings.card_style = -18;
    settings.game_speed = 4;
    settings.creator = session.user->id;
    runToEnd(games.createGame(settings, into(got), nullptr));
    ASSERT_FALSE(got.error) << got.text;
    const Game created = fromJson<Game>(got.text);
    ASSERT_GT(created.id, 0);
    EXPECT_EQ(created.name, "Friday");

    runToEnd(games.joinGame(created.id, into(got), nullptr));
    ASSERT_FALSE(got.error) << got.text;
    const PlayerData player = fromJson<PlayerData>(got.text);
    EXPECT_EQ(player.user, session.user->id);
    EXPECT_EQ(player.game, created.id);

    // got still holds the success of the join; without the reset a missing callback would pass the
    // next check.
    got = {};
    runToEnd(games.playerReady(player.id, into(got), nullptr)); // a POST without a body
    EXPECT_TRUE(got.called && !got.error) << got.text;

    runToEnd(games.getGame(created, into(got), nullptr));
    ASSERT_FALSE(got.error) << got.text;
    EXPECT_EQ(fromJson<Game>(got.text).card_range, CardSelection::RANDOM);

    std::int64_t status = 0;
    runToEnd(games.getPlayers(
        player.id, 0, 0, created,
        [&](const std::string& text, bool error, std::int64_t code) {
            got = {text, error, true};
            status = code;
            return true;
        },
        nullptr));
    EXPECT_EQ(status, 200);
    EXPECT_EQ(fromJson<PlayerListData>(got.text).players.size(), 1U);

    runToEnd(friends.getFriends(session.user->id, into(got), nullptr));
    ASSERT_FALSE(got.error) << got.text;
    EXPECT_TRUE(fromJson<FriendListData>(wrap("friends", got.text)).friends.empty());
}

} // namespace
} // namespace vellomar
