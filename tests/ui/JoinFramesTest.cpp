// Every frame that the windows draw while a second player comes into the waiting room: the
// creator's roster takes the newcomer in, the newcomer's window goes from the main screen to the
// match and back, the panels over the table come and go, and the creator's window turns
// sideways. No frame may show nothing but the window's fill.

#include "app/Application.h"
#include "app/Window.h"
#include "match/VazaRezuScript.h"
#include "presentation/theme/Themes.h"
#include "server/ServerFixture.h"
#include "support/AppWindowTest.h"
#include "support/FrameRecorder.h"
#include "support/InProcessServer.h"

#include <QDir>
#include <QQuickItem>
#include <QtTest/QtTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vellomar::testing {
namespace {

constexpr int kWood = int(ThemeNumber::Wood);

/// One person's application and window on the shared server.
struct Person {
    FakeMachine machine;
    std::unique_ptr<Application> app;
    std::unique_ptr<Window> window;
    std::unique_ptr<FrameRecorder> frames;

    void open(server::test::TestServer& server, const UserData& user, const Game& game, const PlayerData& seat)
    {
        app = machine.makeApplication([&server](Scheduler& scheduler) -> std::unique_ptr<HttpClient> {
            return std::make_unique<InProcessServer>(scheduler, server);
        });
        FakeMachine::showThemeOnEveryScreen(*app, kWood);
        Session& session = app->session();
        session.user = user;
        session.settingsUser = UserSettings {};
        session.game = game;
        session.pd = seat;
        app->start();
        window = std::make_unique<Window>(*app);
        window->quickWindow()->resize(540, 960);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window->quickWindow()));
        frames = std::make_unique<FrameRecorder>(*window->quickWindow());
    }
    VazaRezuScript* match() const
    {
        Scene* scene = app->engine().activeScene();
        return scene ? scene->find<VazaRezuScript>() : nullptr;
    }
    void close()
    {
        frames.reset();
        window.reset();
        app.reset();
    }
};

/// Saves a flat frame where the screenshots go, and says what it was.
std::string evidence(const FrameRecorder& frames, const QString& name)
{
    std::string said;
    for (const FrameRecorder::Flat& flat : frames.flatFrames())
        said += "frame " + std::to_string(flat.frame) + " " + flat.colour.name().toStdString() + "; ";
    const QImage first = frames.firstFlatFrame();
    if (!first.isNull()) {
        const QString folder = QStringLiteral(VELLOMAR_SCREENSHOT_DIR);
        QDir().mkpath(folder);
        first.save(folder + QLatin1Char('/') + name);
    }
    return said;
}

struct JoinFramesTest : ::testing::Test {
    std::unique_ptr<server::test::TestServer> server = std::make_unique<server::test::TestServer>();
    UserData ann;
    UserData bea;
    Game game;
    PlayerData annSeat;
    Person creator;
    Person joiner;

    void SetUp() override
    {
        ann = server->createUser("Ann");
        bea = server->createUser("Bea");
        Game settings;
        settings.name = "Friday night";
        settings.card_count = 6;
        settings.player_count = 2;
        settings.include_creator = true;
        settings.game_speed = 4;
        game = server->createGame(ann, settings);
        annSeat = server->join(game.id, ann);
    }
    void TearDown() override
    {
        joiner.close();
        creator.close();
        server.reset();
    }
};

TEST_F(JoinFramesTest, NoFrameShowsOnlyTheFillAsASecondPlayerComesIntoTheWaitingRoom)
{
    WarningGuard guard;
    creator.open(*server, ann, game, annSeat);
    creator.app->session().isCreator = true;
    creator.app->engine().loadSceneNow(QStringLiteral("VazaRezuPortrait"));
    WindowDriver annDriver(creator.window->quickWindow());
    ASSERT_TRUE(
        annDriver.waitUntil([&] { return creator.match() && creator.match()->playerListPanel()->isVisible(); }));
    annDriver.settle(600);
    creator.frames->restart();

    // The newcomer's window opens on the main screen, takes a seat and enters the match.
    const PlayerData beaSeat = server->join(game.id, bea);
    joiner.open(*server, bea, game, beaSeat);
    joiner.app->session().isJoiner = true;
    WindowDriver beaDriver(joiner.window->quickWindow());
    ASSERT_TRUE(
        beaDriver.waitUntil([&] { return joiner.app->engine().activeScene()->name() == "StartScreenPortrait"; }));
    beaDriver.settle(800);
    joiner.app->engine().loadScene(QStringLiteral("VazaRezuPortrait"));
    ASSERT_TRUE(beaDriver.waitUntil([&] { return joiner.match() && joiner.match()->playerListPanel()->isVisible(); }));

    // The creator's roster takes her in; once she is ready, the start button comes.
    ASSERT_TRUE(annDriver.waitFor(QStringLiteral("Bea"), 10000)) << AppWindowTest::names(annDriver);
    ASSERT_EQ(server->post("/player/" + std::to_string(beaSeat.id) + "/ready/").status, 200);
    ASSERT_TRUE(annDriver.waitFor(QStringLiteral("Start Game"), 10000)) << AppWindowTest::names(annDriver);
    annDriver.settle(600);

    // The panels over the table go and come back; the newcomer leaves for the main screen.
    creator.match()->hidePlayerList();
    annDriver.settle(400);
    creator.match()->showPlayerList();
    joiner.app->engine().loadScene(QStringLiteral("StartScreenPortrait"));
    annDriver.settle(1000);
    // Pressed before she has sent her pictures, Start swaps the roster for its refusal, and OK
    // swaps them back.
    ASSERT_TRUE(annDriver.click(QStringLiteral("Start Game")));
    ASSERT_TRUE(annDriver.waitFor(QStringLiteral("Not yet"))) << AppWindowTest::names(annDriver);
    annDriver.settle(400);
    ASSERT_TRUE(annDriver.click(QStringLiteral("OK")));
    ASSERT_TRUE(annDriver.waitFor(QStringLiteral("Start Game"))) << AppWindowTest::names(annDriver);
    annDriver.settle(400);
    // Turned sideways, the waiting room comes again in the window's new shape, roster and all.
    creator.window->quickWindow()->resize(960, 540);
    creator.machine.orientation.set(DeviceOrientation::LandscapeLeft);
    ASSERT_TRUE(annDriver.waitUntil([&] {
        return creator.app->engine().activeScene()->name() == "VazaRezuLandscape"
            && creator.match()->playerListPanel()->isVisible();
    }));
    annDriver.settle(600);

    for (Person* person : {&creator, &joiner}) {
        const bool isCreator = person == &creator;
        SCOPED_TRACE(isCreator ? "the creator's window" : "the newcomer's window");
        EXPECT_EQ(person->frames->unreadable(), 0);
        EXPECT_GT(person->frames->frames(), 20);
        EXPECT_TRUE(person->frames->flatFrames().empty()) << evidence(*person->frames,
            isCreator ? QStringLiteral("flat-frame-creator.png") : QStringLiteral("flat-frame-newcomer.png"));
    }
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

// The recorder itself: a screen hidden for a moment leaves frames of the fill alone, and it
// sees them, in the wood theme's darker backdrop colour.
TEST_F(JoinFramesTest, AFrameWithNoScreenInItIsSeenAsTheFillAlone)
{
    creator.open(*server, ann, game, annSeat);
    creator.app->engine().loadSceneNow(QStringLiteral("VazaRezuPortrait"));
    WindowDriver driver(creator.window->quickWindow());
    ASSERT_TRUE(driver.waitUntil([&] { return creator.match() && creator.match()->playerListPanel()->isVisible(); }));
    creator.match()->hidePlayerList();
    driver.settle(600);
    creator.frames->restart();
    driver.settle(300);
    EXPECT_TRUE(creator.frames->flatFrames().empty());

    auto* screen = creator.window->quickWindow()->findChild<QQuickItem*>(QStringLiteral("screen"));
    ASSERT_TRUE(screen);
    screen->setVisible(false);
    driver.settle(300);
    screen->setVisible(true);
    driver.settle(300);
    const std::vector<FrameRecorder::Flat> flat = creator.frames->flatFrames();
    ASSERT_FALSE(flat.empty());
    EXPECT_EQ(flat.front().colour, themeByNumber(kWood).backdropBottom);
    EXPECT_LT(flat.size(), std::size_t(creator.frames->frames()));
}

} // namespace
} // namespace vellomar::testing
