/*
 * Drives the new-game options and customise screens in a real window, clicking items by name and
 * checking what changes in the session's game and on screen. The fixture fills the session first,
 * and `show` then opens a window on a named scene and returns the driver that the test works with.
 * The checks read the same `app` that the screens write to, so a click is followed from the window
 * to the `Game` fields and, in one test, to the saved game. A `WarningGuard` made before the
 * window gathers warnings until the test reads them. Where a test opens a second window, it resets
 * the first one before that.
 */
#include "PersistentData/PlayerDataLoader.h"
#include "app/Application.h"
#include "app/Window.h"
#include "creation/CardBackPicker.h"
#include "creation/CustomizeGameScript.h"
#include "creation/InitGameScipt.h"
#include "presentation/art/CardBackArt.h"
#include "presentation/theme/Themes.h"
#include "support/AppWindowTest.h"

#include <QFont>
#include <QPointer>
#include <QQuickItem>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

namespace vellomar::testing {
namespace {

/// The new-game screens in the real window, with the card backs the main screen loads.
struct CreationScreensTest : AppWindowTest {
    void SetUp() override
    {
        // The application comes first because the rest of the set-up writes to its engine and
        // session. The session must be complete before a test calls `show`, as the screens are
        // built from it.
        app = machine.makeApplication();
        // A name that is already registered keeps its scene. The others get an empty builder,
        // which is enough here since no test in this file looks inside these two scenes.
        for (const char* name : {"StartScreenPortrait", "ImagesPortrait"})
            if (!app->engine().hasScene(QString::fromLatin1(name)))
                app->engine().registerScene(QString::fromLatin1(name), [](Scene&) {});
        // One painted image goes into both maps under the same id, so a screen finds the same back
        // whichever map it reads.
        for (int id : builtInBackIds()) {
            const QImage back = paintCardBack(id, {140, 200});
            app->session().cardStyles.insertOrAssign(id, back);
            app->session().cardStyleSprites.insertOrAssign(id, back);
        }
        // The login name and the game name below are 40 characters each, which puts long text into
        // the layouts under test.
        UserData user;
        user.id = 3;
        user.login_name = "A creator whose name runs to forty chars";
        user.email = "creator@example.org";
        user.password = "secret";
        app->session().user = user;
        // Tests rely on these values: 20 cards make "Cards 20" the chosen tile and "Cards 6" an
        // unchosen one, and -21 is the back that a newly tried one must differ from.
        Game game = PrevGameDataLoader::makeGenericGameData("A game whose name runs to forty letters!");
        game.card_count = 20;
        game.player_count = 4;
        game.team_count = 2;
        game.card_style = -21;
        app->session().game = game;
    }
};

TEST_F(CreationScreensTest, TheOptionsScreenShowsEveryOptionAndItsCardBacks)
{
    WarningGuard guard;
    WindowDriver driver = show("CreateGamePortrait");
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Next"))) << driver.names().join(QStringLiteral(", ")).toStdString();
    // A missing option is reported by its name and the loop goes on, so one run lists them all.
    // The `ASSERT_TRUE` above has to stop the test instead, because without the screen each lookup
    // would fail.
    for (const char* name : {"Cards 6", "Cards 56", "Players 1", "Players 12", "Teams None", "Teams 5", "Pictures",
             "Captions", "Only I add pictures", "I only watch", "Choose the card back", "Customize", "Back"})
        EXPECT_TRUE(driver.find(QString::fromLatin1(name))) << name;
    driver.settle(1500);
    driver.save(QStringLiteral("creation-options.png"));

    // Ten players can play in five teams; six cannot, and the teams go.
    ASSERT_TRUE(driver.click(QStringLiteral("Players 10")));
    // The player count goes up first: the fixture starts with 4 players, too few to fill five
    // teams.
    ASSERT_TRUE(driver.click(QStringLiteral("Teams 5")));
    EXPECT_EQ(app->session().game->player_count, 10);
    EXPECT_EQ(app->session().game->team_count, 5);
    // This one click must change two fields: `player_count` goes from 10 to 6 and `team_count`
    // from 5 to 0, with no press on a team tile.
    ASSERT_TRUE(driver.click(QStringLiteral("Players 6")));
    EXPECT_EQ(app->session().game->player_count, 6);
    EXPECT_EQ(app->session().game->team_count, 0);
    ASSERT_TRUE(driver.click(QStringLiteral("Choose the card back")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Choose")));
    driver.settle(400);
    driver.save(QStringLiteral("creation-card-backs.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Card back 50"))); // the newest, first after "none"
    ASSERT_TRUE(driver.click(QStringLiteral("Choose")));
    // A built-in back is stored as its number negated, so the tile for back 50 gives -50. The
    // value is read after "Choose", which closes the choice.
    EXPECT_EQ(app->session().game->card_style, -50);
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST_F(CreationScreensTest, TheCustomiseScreenPlaysItsPreviewCard)
{
    WarningGuard guard;
    WindowDriver driver = show("CustomizeGamePortrait");
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Next"))) << driver.names().join(QStringLiteral(", ")).toStdString();
    for (const char* name : {"Flip style", "Match animation", "Speed Slow", "Speed Fast", "Time for a turn None",
             "Private game", "Players near me only", "Numbers on the card backs", "Extra turn for me",
             "Choose the card back", "Try the next card back", "Back"})
        EXPECT_TRUE(driver.find(QString::fromLatin1(name))) << name;
    driver.settle(1500);
    driver.save(QStringLiteral("creation-customize.png"));

    // The flip style and then the match animation go through the same steps: open the list, pick a
    // name, let the preview play, keep it. Each step waits for a name that belongs to the next
    // state before it clicks.
    ASSERT_TRUE(driver.click(QStringLiteral("Flip style")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Helicopter")));
    driver.settle(600);
    driver.save(QStringLiteral("creation-flip-styles.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Helicopter")));
    driver.settle(1800);
    driver.save(QStringLiteral("creation-flip-preview.png"));
    // The limit of 15000 ms leaves a slow machine time to play the preview before the button has
    // to be there.
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Keep this one"), 15000));
    ASSERT_TRUE(driver.click(QStringLiteral("Keep this one")));
    // "Helicopter" is stored as flip style 5. The theme test further down uses 4, which is "Early
    // Celebration".
    EXPECT_EQ(app->session().game->card_flip, 5);

    // The customise screen's own row has to be back before it can take the next click, hence the
    // wait by name and the half second after it.
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Match animation")));
    driver.settle(500);
    ASSERT_TRUE(driver.click(QStringLiteral("Match animation")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Tornado")));
    ASSERT_TRUE(driver.click(QStringLiteral("Tornado")));
    driver.settle(1400);
    driver.save(QStringLiteral("creation-match-preview.png"));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Keep this one"), 15000));
    ASSERT_TRUE(driver.click(QStringLiteral("Keep this one")));

    // Turning the game private or public says what that means.
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Match animation")));
    driver.settle(500);
    // The starting value is read and not assumed, so the check below holds whether the click makes
    // the game private or public.
    const bool wasPrivate = app->session().game->password_needed;
    ASSERT_TRUE(driver.click(QStringLiteral("Private game")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("OK"))) << driver.names().join(QStringLiteral(", ")).toStdString();
    driver.settle(400);
    driver.save(QStringLiteral("creation-private-game.png"));
    // Compared while the message is still open: the flag changes with the click on the switch and
    // does not wait for "OK".
    EXPECT_NE(app->session().game->password_needed, wasPrivate);
    ASSERT_TRUE(driver.click(QStringLiteral("OK")));
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

/// The shown items under `item` (itself included) that inherit `type` and for which `match` holds.
std::vector<QQuickItem*> shownItems(QQuickItem* item, const char* type, const std::function<bool(QQuickItem*)>& match)
{
    // Walks the item tree depth first, a parent before its children and siblings in `childItems`
    // order, so `front()` on the result is the first match in that order. A null item gives an
    // empty list, which lets callers pass the result of a failed `find` straight in.
    std::vector<QQuickItem*> found;
    if (!item || !item->isVisible())
        return found;
    // The type is matched by class name because `QQuickImage` and `QQuickText` are private classes
    // of Qt Quick. `match` runs only on items of that type, so it can read their properties
    // without checking.
    if (item->inherits(type) && match(item))
        found.push_back(item);
    // The walk goes on below an item that matched, so matches nested in one another are found too.
    for (QQuickItem* child : item->childItems())
        for (QQuickItem* inner : shownItems(child, type, match))
            found.push_back(inner);
    return found;
}

/// Whether a shown image under `item` draws the theme sprite `sprite`.
bool drawsSprite(QQuickItem* item, const QString& sprite)
{
    // The added slash ends the sprite's name, so a sprite "kit/tile" matches the source
    // "kit/tile/1" but not "kit/tile2/1".
    return !shownItems(item, "QQuickImage", [&](QQuickItem* image) {
        return image->property("source").toUrl().toString().startsWith(sprite + '/');
    }).empty();
}

// The kit's widgets at work on the new-game screens, in a theme with an inner mark for an off
// tile and one without: each count tile draws the theme's toggle sprites (an off tile of the
// cartoon theme is bare), each switch says "Yes" in white or "No" faded, and the chosen flip
// style and match animation are named in the theme's header font at one size.
TEST_F(CreationScreensTest, TheNewGameScreensWearTheThemesTogglesSwitchesAndHeaders)
{
    for (const int themeNumber : {0, 1}) {
        const Theme theme = themeNumber == 1 ? cartoonTheme() : stoneTheme();
        SCOPED_TRACE(theme.name.toStdString());
        // Fresh settings on each pass, and the theme number is set before `show`, so the screens
        // are built in that theme from the start.
        app->session().settingsUser = UserSettings {.login_name = app->session().user->login_name};
        app->session().settingsUser->theme = themeNumber;
        {
            // The inner block ends the driver and the guard before the window is reset, since the
            // driver works on that window.
            WarningGuard guard;
            WindowDriver driver = show("CreateGamePortrait");
            ASSERT_TRUE(driver.waitFor(QStringLiteral("Next")));
            driver.settle(800);
            QQuickItem* off = driver.find(QStringLiteral("Cards 6"));
            QQuickItem* on = driver.find(QStringLiteral("Cards 20"));
            ASSERT_TRUE(off && on);
            EXPECT_TRUE(drawsSprite(off, theme.toggle.defaultOuter));
            // One line covers both kinds of theme: the inner mark must be drawn exactly when the
            // theme names one. With no name the right side is false, and a drawn mark would fail
            // the check.
            EXPECT_EQ(drawsSprite(off, theme.toggle.defaultInner), !theme.toggle.defaultInner.isEmpty());
            EXPECT_TRUE(drawsSprite(on, theme.toggle.selectedOuter));
            EXPECT_TRUE(drawsSprite(on, theme.toggle.selectedInner));
            auto* picker = app->engine().activeScene()->find<CardBackPicker>();
            ASSERT_TRUE(picker);
            EXPECT_EQ(picker->cardBackPanel()->sprite().toStdString(), theme.popupPanelBackground.toStdString());

            // Finds the switch's word anew on each call. Anything but exactly one shown "Yes" or
            // "No" gives null, so a switch that shows both words, or neither, fails the check that
            // follows.
            const auto yesNo = [&] {
                const std::vector<QQuickItem*> texts
                    = shownItems(driver.find(QStringLiteral("Pictures")), "QQuickText", [](QQuickItem* text) {
                          const QString shown = text->property("text").toString();
                          return shown == QLatin1String("Yes") || shown == QLatin1String("No");
                      });
                return texts.size() == 1 ? texts.front() : nullptr;
            };
            // Two presses see both states whatever the option starts as: on, then off, or the
            // reverse. The second press also puts `pics_required` back to where it began.
            for (int press = 0; press < 2; ++press) {
                const bool isOn = app->session().game->pics_required;
                QQuickItem* said = yesNo();
                ASSERT_NE(said, nullptr);
                EXPECT_EQ(said->property("text").toString(), isOn ? "Yes" : "No");
                // Both words are white and differ only in alpha: 255 for "Yes" and 155, about 61
                // percent, for "No".
                EXPECT_EQ(said->property("color").value<QColor>(), QColor(255, 255, 255, isOn ? 255 : 155));
                ASSERT_TRUE(driver.click(QStringLiteral("Pictures")));
                driver.settle(200);
                EXPECT_NE(app->session().game->pics_required, isOn);
            }
            driver.save(QStringLiteral("creation-options-") + theme.name + ".png");
            EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
        }
        // The options window goes before the game is changed, so the customise screen opened next
        // reads the new flip style when it is built.
        window.reset();
        app->session().game->card_flip = 4; // "Early Celebration": the longer name of the two
        {
            WarningGuard guard;
            WindowDriver driver = show("CustomizeGamePortrait");
            ASSERT_TRUE(driver.waitFor(QStringLiteral("Next")));
            driver.settle(800);
            std::vector<QQuickItem*> names;
            for (const char* choice : {"Flip style", "Match animation"}) {
                // The first shown text that is not empty stands for the button's choice, which
                // relies on the order that `shownItems` keeps.
                const std::vector<QQuickItem*> texts = shownItems(driver.find(QString::fromLatin1(choice)),
                    "QQuickText", [](QQuickItem* text) { return !text->property("text").toString().isEmpty(); });
                ASSERT_FALSE(texts.empty()) << choice;
                names.push_back(texts.front());
            }
            EXPECT_EQ(names[0]->property("text").toString(), "Early Celebration");
            // The screen's dialogs wear the theme's backgrounds, by their tags.
            auto* customise = app->engine().activeScene()->find<CustomizeGameScript>();
            ASSERT_TRUE(customise);
            EXPECT_EQ(customise->cardFlipPanel()->sprite().toStdString(), theme.popupPanelBackground.toStdString());
            EXPECT_EQ(customise->cardMatchPanel()->sprite().toStdString(), theme.popupPanelBackground.toStdString());
            EXPECT_EQ(customise->privateGamePopup()->sprite().toStdString(), theme.popupPanelBackground2.toStdString());
            for (QQuickItem* name : names) {
                const QFont font = name->property("font").value<QFont>();
                EXPECT_EQ(font.family(), theme.textFont);
                // Each size is held against the first name's, so a longer name may not be shrunk
                // to fit. The check after it rules out cutting the name short.
                EXPECT_EQ(font.pixelSize(), names[0]->property("font").value<QFont>().pixelSize());
                EXPECT_FALSE(name->property("truncated").toBool());
            }
            driver.save(QStringLiteral("creation-customize-") + theme.name + ".png");
            EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
        }
        window.reset();
    }
}

// The back tried on the customise screen is the game's: the options screen and the customise
// screen show it when they come again.
TEST_F(CreationScreensTest, TheCardBackTriedOnTheCustomiseScreenIsKept)
{
    WarningGuard guard;
    WindowDriver driver = show("CustomizeGamePortrait");
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Try the next card back"))) << names(driver);
    driver.settle(600);
    // Two presses, so the kept back is one reached from another tried back and not only from the
    // game's first.
    ASSERT_TRUE(driver.click(QStringLiteral("Try the next card back")));
    ASSERT_TRUE(driver.click(QStringLiteral("Try the next card back")));
    const int tried = app->session().game->card_style;
    EXPECT_NE(tried, -21);
    // Worked out once from the stored number. Both screens must later show this same source, which
    // ties their images to `card_style`.
    const QString shown = CardBackPicker::backSource(tried);
    driver.settle(400);
    driver.save(QStringLiteral("creation-customize-back-tried.png"));

    ASSERT_TRUE(driver.click(QStringLiteral("Back")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Customize"), 5000)) << names(driver);
    // Looked up only after the options screen is there, because `activeScene` gives the scene
    // loaded at that moment. The customise script is fetched the same way below.
    auto* options = app->engine().activeScene()->find<InitGameScipt>();
    ASSERT_TRUE(options);
    ASSERT_TRUE(driver.waitUntil([&] { return options->cardBackImage()->source() == shown; }))
        << options->cardBackImage()->source().toStdString();
    EXPECT_EQ(app->files().prevGame.getPrevGameData()->card_style, tried) << "kept in the saved game too";

    ASSERT_TRUE(driver.click(QStringLiteral("Customize")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Try the next card back"), 5000)) << names(driver);
    auto* customise = app->engine().activeScene()->find<CustomizeGameScript>();
    ASSERT_TRUE(customise);
    ASSERT_TRUE(driver.waitUntil([&] { return customise->cardBackImage()->source() == shown; }));
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

// The 3D views own their textures, and a number on a back is a texture too: a window closed
// while cards show tears down cleanly, and a second window over the same card art draws them.
TEST_F(CreationScreensTest, AWindowShowingCardsClosesCleanlyAndTheNextDrawsThemAgain)
{
    app->session().game->number_card_backs = true;
    // The application lives through both rounds and only the window is made anew, so the second
    // round draws with card art that the first has already used.
    for (int round = 0; round < 2; ++round) {
        WarningGuard guard;
        WindowDriver driver = show("CustomizeGamePortrait");
        ASSERT_TRUE(driver.waitFor(QStringLiteral("Next")));
        driver.settle(1000);
        ASSERT_TRUE(driver.click(QStringLiteral("Flip style"))) << "round " << round;
        ASSERT_TRUE(driver.waitFor(QStringLiteral("Helicopter"))) << "round " << round;
        ASSERT_TRUE(driver.click(QStringLiteral("Helicopter")));
        // The preview card comes to fill the middle of the window: its dark back, not a white
        // blank, however long a loaded machine takes to turn it.
        QColor middle;
        // The lambda keeps the last colour it saw, so a failure can print it. It samples halfway
        // across and two fifths down: a shot of 500 by 1000 is read at (250, 400). White has
        // lightness 255 and does not pass.
        EXPECT_TRUE(driver.waitUntil(
            [&] {
                const QImage shot = driver.screenshot();
                middle = shot.pixelColor(shot.width() / 2, shot.height() * 2 / 5);
                return middle.lightness() < 200;
            },
            10000))
            << "round " << round << ": " << middle.name().toStdString();
        // Closed while the guard still listens, so warnings raised by the teardown are counted as
        // well.
        window.reset();
        EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
    }
}

// A screen that leaves while its card turns is hidden at once and deleted once the window has
// drawn a frame without it: the render thread may still be drawing its 3D scene.
TEST_F(CreationScreensTest, AScreenThatLeavesGoesOnceTheWindowHasDrawnWithoutIt)
{
    WarningGuard guard;
    WindowDriver driver = show("CustomizeGamePortrait");
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Next")));
    driver.settle(1000);
    ASSERT_TRUE(driver.click(QStringLiteral("Flip style")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Helicopter")));
    ASSERT_TRUE(driver.click(QStringLiteral("Helicopter")));
    driver.settle(600);
    auto* screen = window->quickWindow()->findChild<QQuickItem*>(QStringLiteral("screen"));
    ASSERT_TRUE(screen && !screen->childItems().isEmpty());
    // A `QPointer` turns null when its item is deleted, which lets the test tell a hidden view
    // from one that is gone.
    const QPointer<QQuickItem> left = screen->childItems().constFirst();

    // The checks follow with no wait between, so the event loop does not run: the old view must
    // still exist, be hidden and be the one view waiting. A `settle` here would let a frame be
    // drawn and the view deleted.
    app->engine().loadSceneNow(QStringLiteral("CreateGamePortrait"));
    ASSERT_TRUE(left);
    EXPECT_FALSE(left->isVisible());
    EXPECT_EQ(window->screenViews().waiting(), 1);
    // Waiting lets the window draw, and that releases the old view. Afterwards nothing waits and
    // the new screen is the only child left.
    ASSERT_TRUE(driver.waitUntil([&] { return left.isNull(); }, 5000)) << "the view that left is deleted";
    EXPECT_EQ(window->screenViews().waiting(), 0);
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Next")));
    EXPECT_EQ(screen->childItems().size(), 1);
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace vellomar::testing
