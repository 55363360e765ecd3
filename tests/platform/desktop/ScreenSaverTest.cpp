#include "platform/desktop/SessionScreenSaver.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

namespace vellomar {

/// The desktop's screen saver as the session offers it, on a connection of its own: it hands out
/// cookies and keeps the inhibitions that are not released.
class FakeScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    std::set<quint32> held;
    int inhibitions = 0;
    QString lastApplication;

public slots:
    quint32 Inhibit(const QString& application, const QString& reason)
    {
        lastApplication = application;
        EXPECT_FALSE(reason.isEmpty());
        ++inhibitions;
        const quint32 cookie = 40 + static_cast<quint32>(inhibitions);
        held.insert(cookie);
        return cookie;
    }
    void UnInhibit(quint32 cookie) { EXPECT_EQ(held.erase(cookie), 1U) << "cookie " << cookie; }
};

namespace {

const QString kConnection = QStringLiteral("fake screen saver");

/// Runs the event loop until `done` holds; false when it never does.
bool settle(const std::function<bool()>& done)
{
    QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired())
        QTest::qWait(5);
    return done();
}

/// Offers the fake on the test's private session bus (with-keyring starts it) for one test.
class ScreenSaver : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, kConnection);
        ASSERT_TRUE(bus.isConnected()) << "runs inside a private session bus";
        ASSERT_TRUE(
            bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &fake, QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
    }
    void TearDown() override { QDBusConnection::disconnectFromBus(kConnection); }

    FakeScreenSaver fake;
};

TEST_F(ScreenSaver, KeepsTheScreenAwakeUntilReleasedAndAsksOnceWhileItHolds)
{
    SessionScreenSaver saver(QStringLiteral("Vellomar"));
    ASSERT_FALSE(saver.withoutBus());
    saver.setNeverSleep(true);
    saver.setNeverSleep(true); // a second match start asks for nothing more
    ASSERT_TRUE(settle([&] { return saver.inhibited(); }));
    EXPECT_EQ(fake.inhibitions, 1);
    EXPECT_EQ(fake.held.size(), 1U);
    EXPECT_EQ(fake.lastApplication, QStringLiteral("Vellomar"));

    saver.setNeverSleep(false);
    EXPECT_FALSE(saver.neverSleeps());
    ASSERT_TRUE(settle([&] { return fake.held.empty(); })) << "the cookie is handed back";

    saver.setNeverSleep(true); // the next match
    ASSERT_TRUE(settle([&] { return saver.inhibited(); }));
    EXPECT_EQ(fake.inhibitions, 2);
    EXPECT_EQ(fake.held.size(), 1U);
}

TEST_F(ScreenSaver, ReleasesWhatWasAskedWhileTheAnswerWasOnItsWay)
{
    SessionScreenSaver saver(QStringLiteral("Vellomar"));
    int answers = 0;
    QObject::connect(&saver, &SessionScreenSaver::answered, [&answers] { ++answers; });
    saver.setNeverSleep(true);
    saver.setNeverSleep(false); // the match left before the service answered
    ASSERT_TRUE(settle([&] { return answers == 1; }));
    ASSERT_TRUE(settle([&] { return fake.held.empty(); }));
    EXPECT_EQ(fake.inhibitions, 1);
    EXPECT_FALSE(saver.inhibited());
}

TEST_F(ScreenSaver, QuittingReleasesTheScreen)
{
    auto saver = std::make_unique<SessionScreenSaver>(QStringLiteral("Vellomar"));
    saver->setNeverSleep(true);
    ASSERT_TRUE(settle([&] { return saver->inhibited(); }));
    saver.reset();
    EXPECT_TRUE(settle([&] { return fake.held.empty(); }));
}

TEST(ScreenSaverMissing, ABusWithoutTheServiceLeavesTheSystemTimeout)
{
    // The private bus of with-keyring, where nobody offers a screen saver.
    SessionScreenSaver saver(QStringLiteral("Vellomar"));
    ASSERT_FALSE(saver.withoutBus());
    int answers = 0;
    QObject::connect(&saver, &SessionScreenSaver::answered, [&answers] { ++answers; });
    saver.setNeverSleep(true);
    ASSERT_TRUE(settle([&] { return answers == 1; }));
    EXPECT_FALSE(saver.inhibited());
    EXPECT_TRUE(saver.neverSleeps()) << "what was asked is kept";
    saver.setNeverSleep(false);
}

TEST(NoSessionBus, TheScreenSaverIsLeftAlone)
{
    // Run with no session bus named at all (no_keyring_tests).
    SessionScreenSaver saver(QStringLiteral("Vellomar"));
    EXPECT_TRUE(saver.withoutBus());
    saver.setNeverSleep(true);
    EXPECT_TRUE(saver.neverSleeps());
    EXPECT_FALSE(saver.inhibited());
    saver.setNeverSleep(false);
    EXPECT_FALSE(saver.neverSleeps());
}

} // namespace
} // namespace vellomar

#include "ScreenSaverTest.moc"
