// Every way out of the main screen in the real window, reached by the presses a player makes:
// the pages of the menu and of the card-back dialog, the page shown inside the game, the quick
// start, and the game search's own screen.

#include "app/Application.h"
#include "app/Settings.h"
#include "app/Window.h"
#include "lobby/Accounts.h"
#include "lobby/GameScrollList.h"
#include "lobby/MainScreen.h"
#include "lobby/WebLinks.h"
#include "support/AppWindowTest.h"

#include <QDesktopServices>
#include <gtest/gtest.h>

namespace vellomar::testing {
namespace {

/// Notes the web addresses that the desktop is asked to open.
class Browser : public QObject {
    Q_OBJECT

public:
    Browser()
    {
        for (const char* scheme : {"http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~Browser() override
    {
        for (const char* scheme : {"http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    Browser(const Browser&) = delete;
    Browser& operator=(const Browser&) = delete;

    QStringList opened;

public slots:
    void open(const QUrl& url) { opened.push_back(url.toString()); }
};

/// One open game, as the search finds it.
constexpr char kFound[]
    = R"([{"id":5,"name":"Pairs at the lake","creator_name":"Grandma Ruth","card_count":12,"player_count":4,"players_in":1}])";

struct MainScreenWaysTest : AppWindowTest {
    Browser browser;

    /// The main screen of a player without an account; `addresses` says whether the pages'
    /// addresses are set, `theme` is the colour theme of the player's settings.
    WindowDriver open(bool addresses, int theme = 0)
    {
        if (addresses)
            machine.configure = [](Settings& settings) {
                settings.documentHost = QStringLiteral("https://docs.vellomar.example");
                settings.webSite = QStringLiteral("https://vellomar.example");
                settings.helpVideo = QStringLiteral("https://video.vellomar.example/customise");
                settings.placeholderPage = QStringLiteral("https://vellomar.example/soon");
            };
        app = machine.makeApplication([](Scheduler& scheduler) -> std::unique_ptr<HttpClient> {
            CannedNetwork::Answers answers = CannedNetwork::mainScreen();
            answers.emplace_back("/game/search", kFound);
            answers.emplace_back("/game/nearby", kFound);
            return std::make_unique<CannedNetwork>(scheduler, std::move(answers));
        });
        signIn(UserData {.id = 12, .login_name = "Ruth", .friend_code = "KX4-2PQ"}, UserSettings {.theme = theme});
        return showMainScreen();
    }
    MainScreen& main() { return *app->engine().activeScene()->find<MainScreen>(); }
    QString sceneName() { return app->engine().activeScene()->name(); }
    /// Presses `button` and waits until the browser is asked for one more page.
    QString pageOf(WindowDriver& driver, const QString& button)
    {
        const qsizetype before = browser.opened.size();
        if (!driver.click(button))
            return QStringLiteral("no button ") + button;
        if (!driver.waitUntil([&] { return browser.opened.size() > before; }, 3000))
            return QStringLiteral("nothing opened");
        return browser.opened.back();
    }
};

TEST_F(MainScreenWaysTest, EveryLinkOpensItsPage)
{
    WarningGuard guard;
    WindowDriver driver = open(true);
    ASSERT_TRUE(driver.click(QStringLiteral("Menu")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Sponsors"))) << names(driver);
    driver.settle(400);
    driver.save(QStringLiteral("main-menu-links.png"));
    const std::pair<const char*, const char*> menuLinks[] = {
        {"Help", "https://docs.vellomar.example/assets/vlGuide3-15-2019.pdf"},
        {"Web Site", "https://vellomar.example"},
        {"Sponsors", "https://vellomar.example/soon"},
        {"Privacy policy", "https://docs.vellomar.example/assets/PrivacyPolicy.pdf"},
        {"Terms of use", "https://docs.vellomar.example/assets/termsOfUse.pdf"},
    };
    for (const auto& [button, page] : menuLinks)
        EXPECT_EQ(pageOf(driver, QString::fromLatin1(button)), QString::fromLatin1(page)) << button;

    // The card backs' dialog, for a player without an account: the help video and the ideas.
    ASSERT_TRUE(driver.click(QStringLiteral("Design Card Backs")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Watch how to design card backs"))) << names(driver);
    driver.settle(400);
    driver.save(QStringLiteral("main-card-backs-links.png"));
    EXPECT_EQ(pageOf(driver, QStringLiteral("Watch how to design card backs")),
        QStringLiteral("https://video.vellomar.example/customise"));
    EXPECT_EQ(pageOf(driver, QStringLiteral("Ideas for card backs")), QStringLiteral("https://vellomar.example/soon"));
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

// A page without an address says so until the player has read it, and OK leads back to the
// menu the link was pressed in.
TEST_F(MainScreenWaysTest, ALinkWithoutAnAddressWaitsForOK)
{
    WarningGuard guard;
    WindowDriver driver = open(false);
    for (const char* button : {"Web Site", "Sponsors"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(driver.pick(QStringLiteral("Menu"), QString::fromLatin1(button))) << names(driver);
        ASSERT_TRUE(driver.waitFor(QStringLiteral("OK"))) << names(driver);
        EXPECT_EQ(main().accounts()->errorText()->text(), QStringLiteral("This page has no address set."));
        driver.settle(3500);
        ASSERT_TRUE(main().accounts()->errorPanel()->isVisible()) << "the message waits for its OK";
        driver.save(QStringLiteral("main-no-address.png"));
        ASSERT_TRUE(driver.click(QStringLiteral("OK")));
        ASSERT_TRUE(driver.waitUntil([&] { return !main().accounts()->errorPanel()->isVisible(); }));
        driver.settle(400); // the message has eased out
        EXPECT_TRUE(main().menuPanel()->isVisible()) << "back in the menu";
        EXPECT_FALSE(main().gameButtons()->isVisible());
        EXPECT_FALSE(main().links()->webView()->isVisible());
        ASSERT_TRUE(driver.click(QStringLiteral("Close the menu")));
        ASSERT_TRUE(driver.waitFor(QStringLiteral("Create Game"))) << names(driver);
        driver.settle(500);
    }
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST_F(MainScreenWaysTest, TheQuickStartGoesStraightToTheGamesOptions)
{
    WarningGuard guard;
    WindowDriver driver = open(false);
    ASSERT_TRUE(driver.click(QStringLiteral("Create Game")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Skip to the game's options"))) << names(driver);
    driver.settle(400);
    driver.save(QStringLiteral("main-create-quick-start.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Skip to the game's options")));
    ASSERT_TRUE(driver.waitUntil([&] { return sceneName() == QStringLiteral("CreateGamePortrait"); }, 5000))
        << sceneName().toStdString();
    EXPECT_TRUE(app->session().isCreator);
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

// The sci-fi theme names a new game in a create-game dialog of its own: the game takes that
// dialog's name and choices on its way to the options.
TEST_F(MainScreenWaysTest, TheSciFiThemeNamesANewGameInItsOwnDialog)
{
    WarningGuard guard;
    WindowDriver driver = open(false, 3);
    ASSERT_TRUE(driver.click(QStringLiteral("Create Game")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Skip to the game's options"))) << names(driver);
    EXPECT_TRUE(main().newGame()->createGamePanelScifi()->isVisible());
    EXPECT_FALSE(main().newGame()->createGamePanel()->isVisible());
    driver.settle(400);
    driver.save(QStringLiteral("main-create-sci-fi.png"));
    ASSERT_TRUE(driver.type(QStringLiteral("Game name"), QStringLiteral("Pairs in orbit")));
    ASSERT_TRUE(driver.click(QStringLiteral("Private game")));
    ASSERT_TRUE(driver.click(QStringLiteral("Next")));
    ASSERT_TRUE(driver.waitUntil([&] { return sceneName() == QStringLiteral("CreateGamePortrait"); }, 5000))
        << sceneName().toStdString();
    ASSERT_TRUE(app->session().game);
    EXPECT_EQ(app->session().game->name, "Pairs in orbit");
    EXPECT_TRUE(app->session().game->password_needed);
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

// The game search is a screen of its own, by name or near the device; a found game opens in
// the information panel, and Close leads back to the main screen.
TEST_F(MainScreenWaysTest, TheGameSearchIsAScreenOfItsOwn)
{
    WarningGuard guard;
    WindowDriver driver = open(false);
    for (const char* way : {"Search by Name", "Games Near Me"}) {
        SCOPED_TRACE(way);
        ASSERT_TRUE(driver.pick(QStringLiteral("Join Game"), QString::fromLatin1(way))) << names(driver);
        ASSERT_TRUE(driver.waitUntil([&] { return sceneName() == QStringLiteral("SearchGamesPortrait"); }, 8000))
            << sceneName().toStdString();
        const bool byName = way[0] == 'S';
        auto* search = app->engine().activeScene()->find<GameScrollList>();
        ASSERT_TRUE(search);
        EXPECT_EQ(search->searchByLocation, !byName);
        if (byName) {
            ASSERT_TRUE(driver.type(QStringLiteral("Game name"), QStringLiteral("lake")));
        }
        ASSERT_TRUE(driver.waitFor(QStringLiteral("Pairs at the lake"), 8000)) << names(driver);
        driver.settle(500);
        driver.save(QString::fromLatin1(byName ? "search-by-name.png" : "search-near-me.png"));
        if (byName) {
            ASSERT_TRUE(driver.click(QStringLiteral("Pairs at the lake")));
            ASSERT_TRUE(driver.waitFor(QStringLiteral("Join"))) << names(driver);
            driver.settle(400);
            driver.save(QStringLiteral("search-game-info.png"));
            ASSERT_TRUE(search->gameInfoModal()->isVisible());
            ASSERT_TRUE(driver.click(QStringLiteral("Close")));
            ASSERT_TRUE(driver.waitUntil([&] { return search->searchGameModal()->isVisible(); })) << names(driver);
            driver.settle(400);
        }
        ASSERT_TRUE(driver.click(QStringLiteral("Close")));
        ASSERT_TRUE(driver.waitUntil([&] { return sceneName() == QStringLiteral("StartScreenPortrait"); }, 5000));
        ASSERT_TRUE(driver.waitFor(QStringLiteral("Join Game"), 8000)) << names(driver);
        driver.settle(800);
    }
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace vellomar::testing

#include "MainScreenWaysTest.moc"
