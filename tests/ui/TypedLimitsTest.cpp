// Every field that sends a text to the game server holds it to the length the server takes, as
// the person types, in any script: one character beyond the limit is not taken, and the request
// that follows is played against the real server, which accepts it.

#include "DataStructs/TextLimits.h"
#include "PersistentData/PlayerDataLoader.h"
#include "app/Application.h"
#include "app/Window.h"
#include "match/PlayerList/Messages.h"
#include "match/VazaRezuScript.h"
#include "platform/desktop/DesktopGallery.h"
#include "server/ServerFixture.h"
#include "support/AppWindowTest.h"
#include "support/InProcessServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QQuickItem>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vellomar::testing {
namespace {

// One run of the suite per script. The name ends up in the test's name, where GoogleTest takes
// only letters, digits and underscores, and it must differ from the others.
struct Script {
    const char* name;
    QString character; ///< one character, one or two UTF-16 units
};

// The four take one, two, three and four bytes in UTF-8, and the emoji also two UTF-16 units. A
// limit counted in bytes or in units instead of characters would therefore cut at least one of
// them at another length than the tests expect.
const Script kScripts[] = {
    {"Latin", QStringLiteral("a")},
    {"Cyrillic", QString::fromUtf8("\xD0\xB6")},
    {"CJK", QString::fromUtf8("\xE5\xAD\x97")},
    {"emoji", QString::fromUtf8("\xF0\x9F\x83\x8F")},
};

// The count is of characters, not of UTF-16 units: three of the emoji make a QString whose size()
// is 6.
QString times(const QString& character, std::size_t count)
{
    return character.repeated(static_cast<qsizetype>(count));
}

/// The text that the named field shows.
QString shownIn(const WindowDriver& driver, const QString& field)
{
    // A field that is not there gives a text naming it, so the comparison fails with a readable
    // message instead of a null pointer being followed.
    QQuickItem* item = driver.find(field);
    return item ? item->property("text").toString() : QStringLiteral("(no field %1)").arg(field);
}

/// One person's application on the real server, in the real window, for each script.
struct TypedLimitsTest : ::testing::TestWithParam<Script> {
    // The application's network keeps using this server by reference, so it has to outlive the
    // application.
    std::unique_ptr<server::test::TestServer> server = std::make_unique<server::test::TestServer>();
    FakeMachine machine;
    std::unique_ptr<Application> app;
    std::unique_ptr<Window> window;
    QElapsedTimer serverClock;

    void SetUp() override
    {
        app = machine.makeApplication([this](Scheduler& scheduler) -> std::unique_ptr<HttpClient> {
            auto network = std::make_unique<InProcessServer>(scheduler, *server);
            serverClock.start();
            // The network's time is the seconds since it was made: 1500 ms give 1.5. Without the
            // cast to double the division would still be whole numbers before the conversion, if
            // Seconds did not ask for more.
            network->clock = [this] { return Seconds(double(serverClock.elapsed()) / 1000); };
            return network;
        });
    }
    void TearDown() override
    {
        // Reverse order of use: the window was built on the application, and the application's
        // network on the server.
        window.reset();
        app.reset();
        server.reset();
    }
    // Needs the application from SetUp. The tests that start in the middle of a game fill the
    // session before they call this, since the scene is loaded here at once. The driver works on
    // the fixture's window, so a second call would leave an earlier driver without its window.
    WindowDriver open(const char* scene)
    {
        window = std::make_unique<Window>(*app);
        window->quickWindow()->resize(540, 960);
        window->show();
        app->engine().loadSceneNow(QString::fromLatin1(scene));
        return WindowDriver(window->quickWindow());
    }
    /// The text of `limit` characters: `lead`, then the script's character.
    [[nodiscard]] QString full(std::size_t limit, const QString& lead = {}) const
    {
        // With a limit of 10 and the lead "Z" this is Z and nine of the script's characters. The
        // lead is measured in UTF-16 units, so its characters must be of one unit each, and it
        // must not be longer than the limit, because the subtraction is unsigned.
        return lead + times(GetParam().character, limit - static_cast<std::size_t>(lead.size()));
    }
    /// Types the limit and one character more into the field; it keeps the limit.
    void typeBeyond(WindowDriver& driver, const QString& field, std::size_t limit, const QString& lead = {})
    {
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_TRUE(driver.waitFor(field, 10000)) << AppWindowTest::names(driver);
        ASSERT_TRUE(driver.type(field, full(limit, lead) + GetParam().character));
        // The whole text is compared, so the field must have dropped exactly the last character:
        // neither half an emoji nor anything from before the typing may remain.
        EXPECT_EQ(shownIn(driver, field), full(limit, lead)) << field.toStdString();
    }
};

// One account goes through all three places in turn, so each part relies on the one before it.
// What arrived is read back from the server, not from the session, which could hold a text that
// the server never got.
TEST_P(TypedLimitsTest, TheNameTheSettingsAndTheNewGameTakeWhatTheServerTakes)
{
    WindowDriver driver = open("Loading");
    // The first start: the name entry, then the account that the push registration creates.
    typeBeyond(driver, QStringLiteral("Your name"), kTextLimits.loginName);
    ASSERT_TRUE(driver.click(QStringLiteral("I accept the Terms of Use")));
    ASSERT_TRUE(driver.click(QStringLiteral("Let's play")));
    // The id is needed for the address of the user below, so the wait is for an id above zero and
    // not just for a user in the session.
    ASSERT_TRUE(driver.waitUntil([this] { return app->session().user && app->session().user->id > 0; }, 10000))
        << "the server took the name";
    const std::string id = std::to_string(app->session().user->id);
    EXPECT_EQ(server->getAs<UserData>("/user/" + id + "/").login_name, full(kTextLimits.loginName).toStdString());

    // The settings: a new name goes to the server when saved.
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Menu"), 10000)) << AppWindowTest::names(driver);
    driver.settle(500);
    ASSERT_TRUE(driver.click(QStringLiteral("Menu")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Settings")));
    ASSERT_TRUE(driver.click(QStringLiteral("Settings")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Save")));
    // The lead makes this name differ from the first one at the same length; otherwise the check
    // after saving would pass on the old name.
    typeBeyond(driver, QStringLiteral("Your name"), kTextLimits.loginName, QStringLiteral("Z"));
    ASSERT_TRUE(driver.click(QStringLiteral("Save")));
    ASSERT_TRUE(driver.waitUntil([&] { return !driver.find(QStringLiteral("Save")); }, 10000))
        << "the server took the new name: " << AppWindowTest::names(driver);
    EXPECT_EQ(server->getAs<UserData>("/user/" + id + "/").login_name,
        full(kTextLimits.loginName, QStringLiteral("Z")).toStdString());

    // A new game's name, on the main screen and again on the picture screen.
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Create Game"), 10000));
    driver.settle(500);
    ASSERT_TRUE(driver.click(QStringLiteral("Create Game")));
    typeBeyond(driver, QStringLiteral("Game name"), kTextLimits.gameName);
    ASSERT_TRUE(driver.click(QStringLiteral("Next")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Customize"), 10000)) << AppWindowTest::names(driver);
    // Each screen's Next, once the screen before it, with a Next of its own, has gone.
    const auto oneNext = [&driver] { return driver.names().count(QStringLiteral("Next")) == 1; };
    // Controls are found by name, so with two of them called Next the click could go to the screen
    // that is leaving.
    ASSERT_TRUE(driver.waitUntil(oneNext, 10000)) << AppWindowTest::names(driver);
    driver.settle(500);
    ASSERT_TRUE(driver.click(QStringLiteral("Next")));
    // Again a text of the same length but with another start: the game read back at the end must
    // carry this name, not the one typed on the main screen.
    typeBeyond(driver, QStringLiteral("Game name"), kTextLimits.gameName, QStringLiteral("G"));
    ASSERT_TRUE(driver.waitUntil(oneNext, 10000)) << AppWindowTest::names(driver);
    driver.settle(300);
    ASSERT_TRUE(driver.click(QStringLiteral("Next")));
    ASSERT_TRUE(driver.waitUntil([this] { return app->session().game && app->session().game->id > 0; }, 10000))
        << "the server took the game: " << AppWindowTest::names(driver);
    EXPECT_EQ(server->getAs<Game>("/game/" + std::to_string(app->session().game->id) + "/").name,
        full(kTextLimits.gameName, QStringLiteral("G")).toStdString());
}

// The game is made by direct calls to the server and put into the session by hand, so only the
// match screen itself is driven through the window.
TEST_P(TypedLimitsTest, TheChatSendsTheLongestLineThatItTakes)
{
    // A match against a computer player, under way.
    const UserData ann = server->createUser("Ann");
    Game settings;
    settings.name = "Friday night";
    settings.card_count = 6;
    settings.player_count = 2;
    settings.include_creator = true;
    settings.game_speed = 4;
    settings.pics_required = false;
    const Game game = server->createGame(ann, settings);
    const PlayerData seat = server->join(game.id, ann);
    // Ann has already joined, so of the two seats one is left for the computer player.
    ASSERT_EQ(server->get("/game/" + std::to_string(game.id) + "/fill/?difficulty=5").status, 200);
    ASSERT_EQ(server->post("/player/" + std::to_string(seat.id) + "/ready/").status, 200);
    Session& session = app->session();
    session.user = ann;
    session.settingsUser = UserSettings {.login_name = ann.login_name};
    session.game = game;
    session.pd = seat;
    session.isCreator = true;
    WindowDriver driver = open("VazaRezuPortrait");
    auto* screen = app->engine().activeScene()->find<VazaRezuScript>();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Start Game"), 10000)) << AppWindowTest::names(driver);
    // Start is clicked only when the list that the screen has loaded holds both players.
    ASSERT_TRUE(driver.waitUntil([&] { return session.pld && session.pld->players.size() == 2; }, 10000));
    driver.settle(300);
    ASSERT_TRUE(driver.click(QStringLiteral("Start Game")));
    // Both conditions are needed: cards may already lie on the table while the player list still
    // covers it and the chat button.
    const bool started = driver.waitUntil(
        [&] { return !screen->table().cardList().empty() && !screen->playerListPanel()->isVisible(); }, 20000);
    ASSERT_TRUE(started) << AppWindowTest::names(driver);
    driver.settle(500);

    ASSERT_TRUE(driver.click(QStringLiteral("Chat")));
    typeBeyond(driver, QStringLiteral("Message"), kTextLimits.chatLine);
    ASSERT_TRUE(driver.click(QStringLiteral("Send")));
    const QString line = times(GetParam().character, kTextLimits.chatLine);
    // The line is looked up by its full text, so one that came back shorter would not be found.
    ASSERT_TRUE(driver.waitFor(line, 10000)) << "the server took the line: " << AppWindowTest::names(driver);
    EXPECT_TRUE(driver.find(QStringLiteral("Send"))) << "the button shows again";
}

// The game exists only in the session at first; it gets its id from the server after Next, and the
// picture with its caption follows.
TEST_P(TypedLimitsTest, ACaptionGoesUpWithItsPicture)
{
    const UserData ann = server->createUser("Ann");
    Game game = PrevGameDataLoader::makeGenericGameData("Friday night");
    game.card_count = 6; // one picture for each of three players
    game.player_count = 3;
    game.include_creator = true;
    game.pics_required = true;
    Session& session = app->session();
    session.user = ann;
    session.settingsUser = UserSettings {.login_name = ann.login_name};
    session.game = game;
    session.isCreator = true;
    // The folder is deleted with this object, so it has to stay alive until the picture has been
    // read.
    QTemporaryDir photos;
    QImage photo(600, 900, QImage::Format_RGB32);
    photo.fill(QColor(42, 111, 219));
    ASSERT_TRUE(photo.save(QDir(photos.path()).filePath(QStringLiteral("sea.png"))));
    WindowDriver driver = open("ImagesPortrait");

    // The gallery, from the one slot, and the caption of the picture picked.
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Picture 1"), 10000)) << AppWindowTest::names(driver);
    driver.settle(300);
    ASSERT_TRUE(driver.click(QStringLiteral("Picture 1")));
    // The cast is unchecked and holds only because the tests run on the desktop runtime.
    auto& gallery = static_cast<DesktopNativeRuntime&>(app->nativeRuntime()).picker();
    ASSERT_TRUE(driver.waitUntil([&] { return gallery.dialog() != nullptr; }));
    QFileDialog* dialog = gallery.dialog();
    dialog->setDirectory(photos.path());
    // This is the object name inside Qt's own file dialog; a native dialog of the system has no
    // such child, and the assertion below would stop the test.
    auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_TRUE(file);
    file->setText(QStringLiteral("\"sea.png\""));
    // accept() is protected in QFileDialog but public in QDialog, and being virtual it still runs
    // the file dialog's version.
    static_cast<QDialog*>(dialog)->accept();
    typeBeyond(driver, QStringLiteral("Caption"), kTextLimits.caption);
    ASSERT_TRUE(driver.click(QStringLiteral("Use picture")));
    driver.settle(300);
    ASSERT_TRUE(driver.click(QStringLiteral("Next")));
    ASSERT_TRUE(driver.waitUntil(
        [&] {
            // The id is tested first, so the server is not asked for the pictures of a game that
            // has no id yet.
            return session.game->id > 0
                && !server->listOf<PictureLink>("/game/" + std::to_string(session.game->id) + "/picture/0/").empty();
        },
        10000))
        << "the server took the picture: " << AppWindowTest::names(driver);
    const auto links = server->listOf<PictureLink>("/game/" + std::to_string(session.game->id) + "/picture/0/");
    // The wait above ended on a list that was not empty, so front() has an element.
    EXPECT_EQ(links.front().description, full(kTextLimits.caption).toStdString());
}

// Three tests by four scripts make twelve runs, each with its own server and application.
INSTANTIATE_TEST_SUITE_P(Scripts, TypedLimitsTest, ::testing::ValuesIn(kScripts),
    [](const ::testing::TestParamInfo<Script>& script) { return std::string(script.param.name); });

} // namespace
} // namespace vellomar::testing
