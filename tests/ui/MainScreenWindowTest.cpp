#include "app/Application.h"
#include "app/Window.h"
#include "engine/Pending.h"
#include "lobby/ContactsList.h"
#include "lobby/FriendLists.h"
#include "lobby/FriendRequests.h"
#include "lobby/GameInProgress.h"
#include "lobby/GameInfoScript.h"
#include "lobby/GraphScreen.h"
#include "lobby/Invitations.h"
#include "lobby/LobbyPanels.h"
#include "lobby/MainScreen.h"
#include "lobby/MainSettings.h"
#include "lobby/NewGameEntry.h"
#include "lobby/ReviewPrompt.h"
#include "lobby/StatsScreen.h"
#include "lobby/WebLinks.h"
#include "presentation/theme/Themes.h"
#include "support/AppWindowTest.h"

#include <QQuickItem>
#include <QRectF>
#include <QScopeGuard>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

namespace vellomar::testing {
namespace {

/// The main screen in the real window, with a user of a long name who has no e-mail account.
struct MainScreenWindowTest : AppWindowTest {
    void SetUp() override
    {
        app = machine.makeApplication([](Scheduler& scheduler) -> std::unique_ptr<HttpClient> {
            return std::make_unique<CannedNetwork>(scheduler, CannedNetwork::mainScreen());
        });
        UserData user;
        user.id = 12;
        user.login_name = "A player whose name runs to forty chars";
        user.friend_code = "KX4-2PQ";
        app->session().user = user;
        app->session().settingsUser = UserSettings {.login_name = user.login_name, .soundEffects = true};
        app->session().userStats = UserStats {};
    }
    MainScreen& main() { return *app->engine().activeScene()->find<MainScreen>(); }
    WindowDriver show() { return AppWindowTest::show("Loading"); }
};

TEST_F(MainScreenWindowTest, TheMainScreenAndItsDialogs)
{
    WarningGuard guard;
    WindowDriver driver = show();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Create Game"), 8000)) << names(driver);
    for (const char* name : {"Join Game", "Friends", "Menu", "Create an Account"})
        EXPECT_TRUE(driver.find(QString::fromLatin1(name))) << name;
    driver.settle(900);
    driver.save(QStringLiteral("main-screen.png"));

    // Leaving the settings unsaved puts back the theme that showed before, whichever it was;
    // the one tried is another (wood, or cartoon where wood shows already).
    const QString themeBefore = app->theme().current().name;
    const QString tried = themeBefore == QLatin1String("wood") ? QStringLiteral("Cartoon") : QStringLiteral("Wood");
    ASSERT_TRUE(driver.click(QStringLiteral("Menu")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Settings")));
    driver.settle(400);
    driver.save(QStringLiteral("main-menu.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Settings")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Save")));
    driver.settle(400);
    driver.save(QStringLiteral("main-settings.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Theme ") + tried));
    driver.settle(400);
    driver.save(QStringLiteral("main-settings-%1.png").arg(tried.toLower()));
    ASSERT_TRUE(driver.click(QStringLiteral("Leave the settings")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Save Settings?"))) << names(driver);
    driver.settle(400);
    driver.save(QStringLiteral("main-confirm.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("No")));
    EXPECT_EQ(app->theme().current().name, themeBefore);

    ASSERT_TRUE(driver.waitFor(QStringLiteral("Join Game")));
    driver.settle(500);
    ASSERT_TRUE(driver.click(QStringLiteral("Join Game")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Games Near Me")));
    driver.settle(400);
    driver.save(QStringLiteral("main-join.png"));
    driver.key(Qt::Key_Escape);
    ASSERT_TRUE(driver.waitUntil([&] { return !main().joinGamePanel()->isVisible(); }));

    ASSERT_TRUE(driver.waitFor(QStringLiteral("Create Game")));
    driver.settle(500);
    ASSERT_TRUE(driver.click(QStringLiteral("Create Game")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Game name")));
    ASSERT_TRUE(driver.type(QStringLiteral("Game name"), QStringLiteral("Saturday with the cousins")));
    driver.settle(400);
    driver.save(QStringLiteral("main-create.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Cancel")));
    driver.settle(500);

    ASSERT_TRUE(driver.click(QStringLiteral("Friends")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Close")));
    driver.settle(400);
    driver.save(QStringLiteral("main-friends.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Close")));

    main().getChipsClicked();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("OK")));
    driver.settle(400);
    driver.save(QStringLiteral("main-message.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("OK")));
    main().closeMenuPanel();

    // Designing card backs without an account, and getting chips with one.
    main().customCardBacks();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Close"))) << names(driver);
    driver.settle(400);
    driver.save(QStringLiteral("main-card-backs-no-account.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Close")));
    EXPECT_TRUE(driver.waitUntil([&] { return !main().customCardsNoAccountPanel()->isVisible(); }));
    app->session().user->email = "ruth@example.org";
    main().getChipsClicked();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Go to the Shop"))) << names(driver);
    driver.settle(400);
    driver.save(QStringLiteral("main-get-chips.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Close")));
    EXPECT_TRUE(driver.waitUntil([&] { return !main().getChipsPanel()->isVisible(); }));
    app->session().user->email.clear();

    // The wait for the device's position before games near it are searched.
    main().newGame()->loadingPanel()->show();
    driver.settle(500);
    driver.save(QStringLiteral("main-finding-position.png"));
    main().newGame()->loadingPanel()->close();

    main().invitations()->loadGameInfo(
        R"({"id":31,"name":"Pairs at the lake","creator_name":"Grandma Ruth","player_count":4})", false);
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Later"), 4000)) << names(driver);
    driver.settle(400);
    driver.save(QStringLiteral("main-invitation.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Later")));

    main().review()->reviewCheckPanel()->show();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Rate the Game")));
    driver.settle(400);
    driver.save(QStringLiteral("main-review.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Tell Us")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Send")));
    driver.settle(400);
    driver.save(QStringLiteral("main-review-text.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Cancel")));

    main().connectionWarning()->show();
    driver.settle(500);
    driver.save(QStringLiteral("main-connecting.png"));
    main().connectionWarning()->close();

    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST_F(MainScreenWindowTest, TheMenuOpensTheStatisticsAndBackLeadsToTheMenu)
{
    WarningGuard guard;
    WindowDriver driver = show();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Create Game"), 8000)) << names(driver);
    ASSERT_TRUE(driver.click(QStringLiteral("Menu")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Statistics")));
    driver.settle(300);
    ASSERT_TRUE(driver.click(QStringLiteral("Statistics")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Period"))) << names(driver);
    driver.settle(1500);
    driver.save(QStringLiteral("main-statistics.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Back")));
    EXPECT_TRUE(driver.waitFor(QStringLiteral("Settings")));
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

/// The first item of the window that shows and is of this class, or null.
QQuickItem* findOfClass(QQuickItem* item, const char* className)
{
    if (!item->isVisible())
        return nullptr;
    if (item->inherits(className))
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findOfClass(child, className))
            return found;
    return nullptr;
}

// Held sideways, the screen gives the turning card the left half of the window, and a dialog
// grows with the screen as everything else does and stays wholly inside the window.
TEST_F(MainScreenWindowTest, AWideWindowGivesTheCardHalfAndDialogsGrowWithTheScreen)
{
    WarningGuard guard;
    app->engine().loadSceneNow(QStringLiteral("Loading"));
    openWindow({1600, 900});
    WindowDriver driver(window->quickWindow());
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Create Game"), 8000)) << names(driver);
    driver.settle(500);
    const double scale = std::min(1600.0 / 960.0, 900.0 / 540.0);
    QQuickItem* card = findOfClass(window->quickWindow()->contentItem(), "QQuick3DViewport");
    ASSERT_TRUE(card);
    const QRectF cardRect = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
    EXPECT_GE(cardRect.width(), 700.0);
    EXPECT_GE(cardRect.height(), 800.0);
    EXPECT_LE(cardRect.right(), 800.0) << "the card keeps to the left half";

    ASSERT_TRUE(driver.click(QStringLiteral("Menu")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Settings")));
    driver.settle(500);
    QQuickItem* settings = driver.find(QStringLiteral("Settings"));
    const QRectF settingsRect = settings->mapRectToScene(QRectF(0, 0, settings->width(), settings->height()));
    // As large as the screen draws its own buttons, or a little smaller where the dialog would
    // not fit the window's height otherwise.
    EXPECT_LE(settingsRect.height(), settings->height() * scale + 0.5);
    EXPECT_GE(settingsRect.height(), settings->height() * scale * 0.85) << "the dialog grows with the screen";
    // Its first and last controls lie wholly inside the window.
    for (const char* name : {"Settings", "Close the menu"}) {
        QQuickItem* control = driver.find(QString::fromLatin1(name));
        ASSERT_TRUE(control) << name;
        const QRectF rect = control->mapRectToScene(QRectF(0, 0, control->width(), control->height()));
        EXPECT_TRUE(QRectF(0, 0, 1600, 900).contains(rect)) << name << " is cut off";
    }
    driver.save(QStringLiteral("main-wide-menu.png"));
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

// Left alone, the window draws the turning card (and the pointer that hops towards the first
// game), and nothing while a dialog lies over them (the account dialog) or the card is put away
// (the menu); once the dialog goes the card turns on. At most a text cursor's blink is drawn
// meanwhile.
TEST_F(MainScreenWindowTest, NothingIsDrawnWhileADialogCoversTheCard)
{
    WindowDriver driver = show();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Create Game"), 8000)) << names(driver);
    std::atomic<int> frames = 0;
    const QMetaObject::Connection counting = QObject::connect(
        window->quickWindow(), &QQuickWindow::frameSwapped, window->quickWindow(), [&frames] { ++frames; },
        Qt::DirectConnection);
    const auto stopCounting = qScopeGuard([&] { QObject::disconnect(counting); }); // the window outlives the count
    const auto framesIn = [&](int ms) {
        frames = 0;
        driver.settle(ms);
        return frames.load();
    };
    driver.settle(1500);
    struct Case {
        const char* open;
        const char* close;
    };
    for (const Case c : {Case {"Create an Account", "Not now"}, Case {"Menu", "Close the menu"}}) {
        SCOPED_TRACE(c.open);
        EXPECT_GT(framesIn(1000), 10) << "the turning card is drawn";
        ASSERT_TRUE(driver.click(QString::fromLatin1(c.open)));
        driver.settle(800); // the dialog eases in
        EXPECT_LE(framesIn(1500), 4);
        ASSERT_TRUE(driver.click(QString::fromLatin1(c.close)));
        ASSERT_TRUE(driver.waitUntil([&] { return !main().covered() && main().showcase()->shown(); }));
        driver.settle(800);
    }
    EXPECT_GT(framesIn(1000), 10) << "the card turns again";
}

/// Whether a shown image of the window draws `source` (at any pixel density).
bool drawsImage(QQuickItem* item, const QString& source)
{
    if (!item->isVisible() || item->opacity() == 0)
        return false;
    if (item->inherits("QQuickImage") && item->property("source").toUrl().toString().startsWith(source + '/'))
        return true;
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(), [&](QQuickItem* child) { return drawsImage(child, source); });
}

// The theme that the player picks restyles the screen's widgets by their tags: the game buttons
// take the theme's button sprites, and the dialogs their popup backgrounds, the prompts the
// second one; the open settings dialog draws its panel from the theme's image.
TEST_F(MainScreenWindowTest, APickedThemeRestylesTheScreensTaggedWidgets)
{
    WarningGuard guard;
    WindowDriver driver = show();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Create Game"), 8000)) << names(driver);
    ASSERT_TRUE(driver.click(QStringLiteral("Menu")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Settings")));
    ASSERT_TRUE(driver.click(QStringLiteral("Settings")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Theme Cartoon")));
    ASSERT_TRUE(driver.click(QStringLiteral("Theme Cartoon")));
    driver.settle(500);

    const Theme cartoon = cartoonTheme();
    EXPECT_EQ(main().createButton()->sprite(), cartoon.buttons[int(ButtonTag::ReadyButton)].def);
    EXPECT_EQ(main().joinButton()->sprite(), cartoon.buttons[int(ButtonTag::SecondaryButton)].def);
    EXPECT_EQ(main().menuPanel()->sprite(), cartoon.popupPanelBackground);
    EXPECT_EQ(main().settings()->settingsPanel()->sprite(), cartoon.popupPanelBackground);
    EXPECT_EQ(main().settings()->confirmPanel()->sprite(), cartoon.popupPanelBackground2) << "closed, yet restyled";
    EXPECT_EQ(main().accounts()->settingsPasswordPanel()->sprite(), cartoon.popupPanelBackground);
    EXPECT_TRUE(drawsImage(window->quickWindow()->contentItem(), cartoon.popupPanelBackground));
    // So do the panels that open from the screen, each a popup or a prompt.
    const LobbyPanels& panels = *qobject_cast<LobbyPanels*>(main().panels);
    auto* adder = qobject_cast<AddFriend*>(panels.adder);
    struct Dressed {
        const char* panel;
        Dialog* dialog;
        QString sprite;
    };
    const Dressed dressed[] = {
        {"friend info", qobject_cast<MainScreenFriendList*>(panels.friends)->friendInfoPanel(),
            cartoon.popupPanelBackground},
        {"add friend", adder->addFriendPanel(), cartoon.popupPanelBackground},
        {"friend message", adder->friendsMessagePanel(), cartoon.popupPanelBackground2},
        {"friend request", qobject_cast<FriendRequestProcessor*>(panels.requests)->dialog(),
            cartoon.popupPanelBackground2},
        {"invitation error", qobject_cast<GameInfoScript*>(panels.invitation)->errorPanel(),
            cartoon.popupPanelBackground2},
        {"game in progress", qobject_cast<GameInProgress*>(panels.resume)->inProgressPanel(),
            cartoon.popupPanelBackground},
        {"card counts", qobject_cast<StatsScreen*>(panels.stats)->cardCountList(), cartoon.popupPanelBackground2},
        {"contacts", qobject_cast<ContactsList*>(panels.contacts)->contactsPanel(), cartoon.popupPanelBackground},
    };
    for (const Dressed& each : dressed) {
        ASSERT_TRUE(each.dialog) << each.panel;
        EXPECT_EQ(each.dialog->sprite().toStdString(), each.sprite.toStdString()) << each.panel;
    }
    driver.save(QStringLiteral("main-settings-tagged-cartoon.png"));
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST_F(MainScreenWindowTest, TheMainScreenInEveryTheme)
{
    WindowDriver driver = show();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Create Game"), 8000)) << names(driver);
    for (int theme = 0; theme < 4; ++theme) {
        main().setBackground(theme);
        driver.settle(700);
        driver.save(QStringLiteral("main-screen-theme-%1.png").arg(theme));
    }
}

// With no document host set, every document link opens the game's own document, and reading the
// terms from the name entry leaves them accepted.
TEST_F(MainScreenWindowTest, TheDocumentsTheGameCarriesOpenFromTheNameEntryAndTheMenu)
{
    WarningGuard guard;
    app->session().user.reset();
    WindowDriver driver = show();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Your name"), 10000)) << names(driver);
    driver.settle(500);
    ASSERT_TRUE(driver.click(QStringLiteral("Read the Terms of Use")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Terms of Use"))) << names(driver);
    EXPECT_TRUE(main().links()->documentText().contains(QStringLiteral("## Your pictures and words")));
    driver.settle(500);
    driver.save(QStringLiteral("main-terms-of-use.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Close")));
    ASSERT_TRUE(driver.waitUntil([&] { return !main().links()->documentPanel()->isVisible(); }));
    driver.settle(400);
    QQuickItem* accept = driver.find(QStringLiteral("I accept the Terms of Use"));
    ASSERT_TRUE(accept) << names(driver);
    EXPECT_TRUE(accept->property("checked").toBool()) << "the terms read are accepted, on screen too";
    ASSERT_TRUE(driver.type(QStringLiteral("Your name"), QStringLiteral("Ann")));
    ASSERT_TRUE(driver.click(QStringLiteral("Let's play")));
    ASSERT_TRUE(driver.waitUntil([&] { return app->session().user.has_value(); })) << names(driver);
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Not now"), 10000)) << "the account offer that follows the name";
    driver.settle(400);
    ASSERT_TRUE(driver.click(QStringLiteral("Not now")));
    ASSERT_TRUE(driver.waitUntil([&] { return !driver.find(QStringLiteral("Not now")); }));
    driver.settle(600);

    // The menu's help guide, also read inside the game, privacy policy and terms of use; Escape
    // closes them.
    const std::vector<std::pair<QString, QString>> links {
        {QStringLiteral("Help"), QStringLiteral("How to play")},
        {QStringLiteral("Read the guide here"), QStringLiteral("How to play")},
        {QStringLiteral("Privacy policy"), QStringLiteral("Privacy Policy")},
        {QStringLiteral("Terms of use"), QStringLiteral("Terms of Use")},
    };
    for (const auto& [button, title] : links) {
        SCOPED_TRACE(button.toStdString());
        if (!driver.find(button)) {
            ASSERT_TRUE(driver.waitFor(QStringLiteral("Menu"), 8000)) << names(driver);
            ASSERT_TRUE(driver.click(QStringLiteral("Menu")));
            ASSERT_TRUE(driver.waitFor(button)) << names(driver);
            driver.settle(400);
        }
        ASSERT_TRUE(driver.click(button));
        ASSERT_TRUE(driver.waitFor(title)) << names(driver);
        EXPECT_TRUE(main().links()->documentText().startsWith(QStringLiteral("## ")));
        driver.settle(500);
        if (title == QStringLiteral("How to play"))
            driver.save(QStringLiteral("main-help-guide.png"));
        if (title == QStringLiteral("Privacy Policy"))
            driver.save(QStringLiteral("main-privacy-policy.png"));
        driver.key(Qt::Key_Escape);
        ASSERT_TRUE(driver.waitUntil([&] { return !main().links()->documentPanel()->isVisible(); }));
        driver.settle(400);
    }
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QStringLiteral("\n")).toStdString();
}

TEST_F(MainScreenWindowTest, TheFirstRunWelcomesAndTheLocalServerProblemIsShown)
{
    app->session().user.reset();
    WindowDriver driver = show();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Welcome to Vellomar"), 6000)) << names(driver);
    driver.settle(800);
    driver.save(QStringLiteral("main-welcome.png"));

    window.reset();
    app.reset();
    app = machine.makeApplication([](Scheduler& scheduler) -> std::unique_ptr<HttpClient> {
        return std::make_unique<CannedNetwork>(scheduler, CannedNetwork::mainScreen());
    });
    app->setStartupProblem(QStringLiteral("The game's own server would not start: vellomar-server was not found."));
    WindowDriver failed = show();
    ASSERT_TRUE(failed.waitFor(app->startupProblem(), 3000)) << names(failed);
    failed.settle(1500);
    EXPECT_EQ(app->engine().activeScene()->name(), QStringLiteral("Loading")) << "the game stays and says why";
    failed.save(QStringLiteral("first-screen-problem.png"));
}

} // namespace
} // namespace vellomar::testing
