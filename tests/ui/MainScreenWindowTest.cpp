#include "UtilsClasses/widgets/TextResizer.h"
#include "UtilsClasses/widgets/Toggles.h"
#include "app/Application.h"
#include "app/ScreenItems.h"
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
#include "presentation/theme/Backdrops.h"
#include "presentation/theme/ItemTemplates.h"
#include "presentation/theme/Themes.h"
#include "support/AppWindowTest.h"

#include <QColor>
#include <QFont>
#include <QQuickItem>
#include <QRectF>
#include <QScopeGuard>
#include <QScreen>
#include <QSize>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <functional>
#include <vector>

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
        signIn(user, UserSettings {.soundEffects = true});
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
    ASSERT_TRUE(driver.pick(QStringLiteral("Menu"), QStringLiteral("Statistics"))) << names(driver);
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
// meanwhile, and the turning card no more often than the screen shows frames.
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
    // The card turns at no more frames than the window's screen shows.
    const double displayRate = window->quickWindow()->screen()->refreshRate();
    EXPECT_LE(framesIn(2000), std::ceil(displayRate * 2) + 2) << "the window draws frames that its screen never shows";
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

/// The image that draws the screen's painted backdrop, or null.
QQuickItem* backdropImage(QQuickItem* item)
{
    if (item->inherits("QQuickImage")
        && item->property("source").toUrl().toString().startsWith(QLatin1String("image://art/backdrop/")))
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = backdropImage(child))
            return found;
    return nullptr;
}

// The painted backdrop is drawn pixel for pixel, unfiltered, just as it was painted, and the
// theme's colours are not drawn under it: filtering it or drawing them would change no pixel,
// and costs software rendering much of every frame that anything moves in.
TEST_F(MainScreenWindowTest, TheBackdropAloneIsDrawnPixelForPixel)
{
    WindowDriver driver = show();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Create Game"), 8000)) << names(driver);
    driver.settle(500);
    QQuickItem* backdrop = backdropImage(window->quickWindow()->contentItem());
    ASSERT_TRUE(backdrop);
    EXPECT_EQ(backdrop->size(), window->quickWindow()->size());
    EXPECT_FALSE(backdrop->smooth()) << "painted at the window's size, it needs no filtering";
    EXPECT_FALSE(backdrop->parentItem()->flags() & QQuickItem::ItemHasContents) << "the colours are drawn under it";
    for (const QQuickItem* under : backdrop->parentItem()->childItems()) {
        if (under != backdrop) {
            EXPECT_FALSE(under->isVisible()) << under->metaObject()->className() << " is drawn under the backdrop";
        }
    }
    // The window's left corners, where nothing else is drawn, show the painted pixels as they are.
    const QImage shot = driver.screenshot();
    const QString theme = backdrop->property("source").toUrl().toString().section(QLatin1Char('/'), -1);
    const QImage painted = paintBackdrop(theme, shot.size());
    ASSERT_EQ(painted.size(), shot.size());
    for (const QPoint at : {QPoint(2, 2), QPoint(3, shot.height() - 4)})
        EXPECT_EQ(shot.pixel(at) & 0xffffffU, painted.pixel(at) & 0xffffffU) << at.x() << "," << at.y();
}

// The theme that the player picks restyles the screen's widgets by their tags: the game buttons
// take the theme's button sprites, and the dialogs their popup backgrounds, the prompts the
// second one; the open settings dialog draws its panel from the theme's image. The templates of
// the lists' rows take the theme's row image and font.
TEST_F(MainScreenWindowTest, APickedThemeRestylesTheScreensTaggedWidgets)
{
    WarningGuard guard;
    WindowDriver driver = show();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Create Game"), 8000)) << names(driver);
    ASSERT_TRUE(driver.pick(QStringLiteral("Menu"), QStringLiteral("Settings"))) << names(driver);
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Theme Cartoon")));
    // The theme choices are the theme's toggles: the picked one its selected tile and mark, the
    // others the plain tile, which in the cartoon theme carries no mark; in stone it does.
    const auto tile = [&](const char* name) {
        QQuickItem* item = driver.find(QStringLiteral("Theme %1").arg(QLatin1String(name)));
        return item ? qobject_cast<CountToggle*>(item->property("count").value<QObject*>()) : nullptr;
    };
    const std::array<const char*, 4> themeNames {"Stone", "Cartoon", "Wood", "Sci-fi"};
    const int own = app->session().settingsUser->theme;
    ASSERT_TRUE(own >= 0 && own < 4);
    ASSERT_TRUE(tile(themeNames.at(own)));
    EXPECT_EQ(tile(themeNames.at(own))->outer()->source(), themeByNumber(own).toggle.selectedOuter)
        << "the settings open on the player's own theme, picked";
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
    // And the run's templates, from which every screen makes its rows afterwards: the rows' image
    // and font, the small player row's tint, the slots', the card-back choice's and the saved
    // sets' parts, and the please-wait image.
    ItemTemplates& run = app->theme().templates();
    const std::pair<const char*, ItemTemplate*> rows[] = {
        {"game search", run.gameSearchRow()},
        {"player", run.playerRow()},
        {"second player", run.playerRowSecond()},
        {"small player", run.playerRowSmall()},
        {"team header", run.teamHeader()},
        {"friend", run.friendRow()},
        {"contact", run.contactRow()},
        {"main friend", run.mainFriendRow()},
        {"chat", run.chatRow()},
    };
    for (const auto& [row, look] : rows) {
        EXPECT_EQ(look->source().toStdString(), cartoon.scrollItemBackground.toStdString()) << row;
        EXPECT_EQ(look->title()->fontFamily().toStdString(), cartoon.textFont.toStdString()) << row;
        // The game search's row gives the font to its header only.
        const bool searchRow = look == run.gameSearchRow();
        EXPECT_EQ(look->detail()->fontFamily().isEmpty(), searchRow) << row;
    }
    EXPECT_EQ(run.playerRowSmall()->tint(), QColor(255, 255, 225, 220));
    EXPECT_EQ(run.playerRow()->tint(), QColor(Qt::white));
    for (SlotTemplate* slot : {run.picSlotWithCaption(), run.picSlotNoCaption()}) {
        EXPECT_EQ(slot->pictureBox()->source(), cartoon.imageBox);
        EXPECT_EQ(slot->border()->source(), cartoon.picBorder);
    }
    EXPECT_EQ(run.picSlotWithCaption()->captionBox()->source(), cartoon.imageDescBox);
    EXPECT_EQ(run.picSlotWithCaption()->captionField()->source(), cartoon.InputPanel);
    EXPECT_EQ(run.picSlotWithCaption()->caption()->fontFamily(), cartoon.textFont);
    EXPECT_TRUE(run.picSlotNoCaption()->captionBox()->source().isEmpty())
        << "a slot without a caption has no box for one";
    EXPECT_EQ(run.cardBackChoice()->source(), cartoon.toggle.defaultOuter);
    EXPECT_EQ(run.cardBackChoice()->mark()->tint().alpha(), cartoon.toggle.defaultInner.isEmpty() ? 0 : 255);
    EXPECT_EQ(run.picSetPanel()->title()->fontFamily(), cartoon.textFont);
    EXPECT_FALSE(run.picSetPanel()->load()->sprite().isEmpty());
    EXPECT_EQ(run.pleaseWait()->source(), cartoon.pleaseWaitBack);
    driver.save(QStringLiteral("main-settings-tagged-cartoon.png"));
    struct Tile {
        const char* name;
        QString outer;
        QString inner;
    };
    const Theme stone = stoneTheme();
    ASSERT_FALSE(stone.toggle.defaultInner.isEmpty()) << "stone marks a plain tile, so the two themes differ";
    const std::pair<const char*, std::vector<Tile>> picks[] = {
        {"Cartoon",
            {{"Cartoon", cartoon.toggle.selectedOuter, cartoon.toggle.selectedInner},
                {"Stone", cartoon.toggle.defaultOuter, QString()}}},
        {"Stone",
            {{"Stone", stone.toggle.selectedOuter, stone.toggle.selectedInner},
                {"Cartoon", stone.toggle.defaultOuter, stone.toggle.defaultInner}}},
    };
    for (const auto& [picked, tiles] : picks) {
        SCOPED_TRACE(picked);
        ASSERT_TRUE(driver.click(QStringLiteral("Theme %1").arg(QLatin1String(picked))));
        driver.settle(300);
        for (const Tile& each : tiles) {
            CountToggle* count = tile(each.name);
            ASSERT_TRUE(count) << each.name;
            EXPECT_EQ(count->outer()->source().toStdString(), each.outer.toStdString()) << each.name;
            EXPECT_EQ(count->inner()->source().toStdString(), each.inner.toStdString()) << each.name;
        }
    }
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

// The theme names of the settings fit their tiles as one group: each takes the size that is twelve
// below the smallest that best fit chose for any of them, in the screen's units. A theme picked
// there brings its own header font, in which the group is measured again.
TEST_F(MainScreenWindowTest, TheThemeNamesShowAtOneSizeMeasuredAgainInEachThemesFont)
{
    WarningGuard guard;
    WindowDriver driver = show();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Create Game"), 8000)) << names(driver);
    ASSERT_TRUE(driver.click(QStringLiteral("Menu")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Settings")));
    ASSERT_TRUE(driver.click(QStringLiteral("Settings")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Theme Cartoon")));

    auto* group = app->engine().activeScene()->find<TextResizer>();
    ASSERT_TRUE(group);
    const std::vector<Label*> themeNames = main().settings()->themeNames();
    ASSERT_EQ(themeNames.size(), 4U);
    const auto settled = [&] {
        return group->hasReset
            && std::none_of(themeNames.begin(), themeNames.end(), [](const Label* name) { return name->bestFit(); });
    };
    // What the group's rule gives for the sizes that best fit chose last.
    const auto ruled = [&] {
        int smallest = 1000;
        for (const Label* name : themeNames)
            if (name->fittedSize() > 14)
                smallest = std::min(smallest, int(std::floor(name->fittedSize() / app->canvasScale())));
        return smallest - 12;
    };
    const auto expectOneSize = [&](const QString& font) {
        const int size = ruled();
        EXPECT_LT(size, 1000 - 12) << "no name was measured";
        for (const Label* name : themeNames) {
            EXPECT_EQ(name->fontSize(), size) << name->text().toStdString();
            EXPECT_EQ(name->fontFamily(), font) << name->text().toStdString();
        }
        // The tiles draw that size: the fitted texts show it, not each its own best fit.
        int drawn = 0;
        screenItems::walk(window->quickWindow()->contentItem(), [&](QQuickItem* item) {
            if (item->inherits("QQuickText") && item->property("widget").value<QObject*>()
                && std::find(themeNames.begin(), themeNames.end(), item->property("widget").value<QObject*>())
                    != themeNames.end()) {
                EXPECT_EQ(item->property("font").value<QFont>().pixelSize(), size);
                ++drawn;
            }
            return true;
        });
        EXPECT_EQ(drawn, 4);
    };
    ASSERT_TRUE(driver.waitUntil(settled)) << "the group never took one size";
    const QString tried
        = app->theme().current().name == QLatin1String("cartoon") ? QStringLiteral("Wood") : QStringLiteral("Cartoon");
    expectOneSize(app->theme().current().textFont);
    driver.save(QStringLiteral("main-settings-theme-names.png"));

    // Picking a theme lets the names fit their tiles again in its font before they take one size.
    std::vector<bool> fittedAgain(themeNames.size(), false);
    const QObject watching; // ends the watch with the test, before the screen goes
    for (std::size_t i = 0; i < themeNames.size(); ++i)
        QObject::connect(themeNames[i], &Label::fitChanged, &watching, [&fittedAgain, &themeNames, i] {
            if (themeNames[i]->bestFit())
                fittedAgain[i] = true;
        });
    ASSERT_TRUE(driver.click(QStringLiteral("Theme ") + tried));
    ASSERT_TRUE(
        driver.waitUntil([&] { return std::all_of(fittedAgain.begin(), fittedAgain.end(), std::identity {}); }));
    ASSERT_TRUE(driver.waitUntil(settled)) << "the group was not measured again";
    const Theme picked = app->theme().current();
    EXPECT_EQ(picked.name, tried.toLower());
    expectOneSize(picked.textFont);
    driver.save(QStringLiteral("main-settings-theme-names-%1.png").arg(tried.toLower()));
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

// A name of the longest kind keeps the screen's margins in the line that says who plays: it is
// cut short within the column of the buttons below it, upright and sideways, with spaces in it
// or none.
TEST_F(MainScreenWindowTest, TheLongestNameKeepsTheMarginsOfTheLineThatSaysWhoPlays)
{
    const std::string names[] = {
        "Maximiliana Wolfeschlegelsteinhausenbergerdorff von Westphal",
        std::string(60, 'W'),
    };
    for (const std::string& name : names) {
        for (const QSize size : {QSize(540, 960), QSize(1280, 720)}) {
            SCOPED_TRACE(name + (size.width() > size.height() ? " sideways" : " upright"));
            WarningGuard guard;
            app->session().user->login_name = name;
            app->session().settingsUser->login_name = name;
            app->engine().loadSceneNow(QStringLiteral("Loading"));
            openWindow(size);
            WindowDriver driver(window->quickWindow());
            const QString line = QStringLiteral("Playing as %1").arg(QString::fromStdString(name));
            ASSERT_TRUE(driver.waitFor(QStringLiteral("Create Game"), 8000)) << AppWindowTest::names(driver);
            ASSERT_TRUE(driver.waitFor(line)) << AppWindowTest::names(driver);
            driver.settle(400);
            QQuickItem* shown = driver.find(line);
            ASSERT_TRUE(shown);
            // What is drawn: the line's painted extent, placed by its alignment in its box.
            const double painted = shown->property("contentWidth").toDouble();
            const double left = (shown->width() - painted) / 2;
            const QRectF drawn = shown->mapRectToScene(QRectF(left, 0, painted, shown->height()));
            QQuickItem* create = driver.find(QStringLiteral("Create Game"));
            ASSERT_TRUE(create);
            const QRectF column = create->mapRectToScene(QRectF(0, 0, create->width(), create->height()));
            EXPECT_GE(drawn.left(), column.left() - 0.5);
            EXPECT_LE(drawn.right(), column.right() + 0.5);
            const double margin = 24 * app->canvasScale(); // the screen's margin, in window pixels
            EXPECT_GE(drawn.left(), margin);
            EXPECT_LE(drawn.right(), window->quickWindow()->width() - margin);
            EXPECT_LE(painted, shown->width() + 0.5);
            EXPECT_TRUE(shown->property("truncated").toBool()) << "the name is cut short, not squeezed";
            EXPECT_EQ(shown->property("lineCount").toInt(), 1);
            driver.save(QStringLiteral("main-long-name-%1-%2.png")
                            .arg(name.find(' ') != std::string::npos ? "spaced" : "unbroken",
                                size.width() > size.height() ? "wide" : "tall"));
            EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
            window.reset();
        }
    }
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
