// The picture screen in the real window: pictures picked in the gallery dialog and captioned, a
// set saved, loaded through the selection grid and deleted; a picture of every panel.

#include "Images/MediaPicker_Android.h"
#include "Images/PictureFile.h"
#include "PersistentData/PlayerDataLoader.h"
#include "app/Application.h"
#include "app/Window.h"
#include "creation/Images.h"
#include "creation/PictureSetPanels.h"
#include "platform/desktop/DesktopFilePicker.h"
#include "platform/desktop/DesktopGallery.h"
#include "presentation/art/CardBackArt.h"
#include "presentation/theme/Themes.h"
#include "support/FakeMachine.h"
#include "support/WindowDriver.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <tuple>

namespace vellomar::testing {
namespace {

// Runs the picture screen in a real window and plays the user through WindowDriver, which finds
// controls by name, while the outcome is read from the screen's objects and from the saved files.
// Each test prepares the session, calls show to load the scene and then works through dialogs and
// panels, waiting for each to appear before it goes on. The photos painted in SetUp lie in a
// temporary directory, from which the gallery and file dialogs pick them. The application is
// shared by all the helpers, and a second call of show swaps the scene inside the same window.
struct PictureScreenTest : ::testing::Test {
    FakeMachine machine;
    std::unique_ptr<Application> app;
    std::unique_ptr<Window> window;
    QTemporaryDir photos;

    void SetUp() override
    {
        app = machine.makeApplication();
        // Registers a scene that builds nothing under this name, so that loading it needs none of
        // the real start screen.
        app->engine().registerScene(QStringLiteral("StartScreenPortrait"), [](Scene&) {});
        UserData user;
        user.id = 3;
        user.login_name = "A creator whose name runs to forty chars";
        app->session().user = user;
        app->session().isCreator = true;
        for (int i = 0; i < 3; ++i)
            paintPhoto(QStringLiteral("photo%1.png").arg(i + 1), i);
    }
    void TearDown() override
    {
        // The window was built over the application, so it has to go first.
        window.reset();
        app.reset();
    }

    /// A picture worth looking at: a sky, a sun and hills, in a colour of its own.
    void paintPhoto(const QString& name, int n)
    {
        QImage image(900, 1350, QImage::Format_RGB32);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient sky(0, 0, 0, 1350);
        // The number shifts the hues so that the photos can be told apart: the top of the sky is
        // 200, 250 and 300 for n = 0, 1 and 2. The remainder keeps larger numbers within the hue
        // circle.
        sky.setColorAt(0, QColor::fromHsv((200 + n * 50) % 360, 120, 250));
        sky.setColorAt(1, QColor::fromHsv((230 + n * 50) % 360, 90, 255));
        p.fillRect(image.rect(), sky);
        p.setBrush(QColor(255, 214, 90));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(300 + n * 150, 380), 130, 130);
        p.setBrush(QColor::fromHsv((100 + n * 30) % 360, 160, 150));
        // The hills are ellipses centred on the bottom edge or below it, so no more than their
        // upper part is in the picture.
        p.drawEllipse(QPointF(200, 1350), 650, 420);
        p.setBrush(QColor::fromHsv((120 + n * 30) % 360, 170, 120));
        p.drawEllipse(QPointF(800, 1400), 600, 380);
        // The painter has to be finished before the image it draws on is saved.
        p.end();
        image.save(QDir(photos.path()).filePath(name));
    }

    // Loads the picture screen for a game of this size. The tests see one slot for each pair of
    // cards that falls to a player, cards / 2 / players: 12 cards give three slots for 2 players
    // and two for 3.
    WindowDriver show(int cards, int players)
    {
        Game game = PrevGameDataLoader::makeGenericGameData("A game whose name runs to forty letters!");
        game.card_count = cards;
        game.player_count = players;
        // The scene is loaded from the session, so the game has to be in place first.
        app->session().game = game;
        app->engine().loadSceneNow(QStringLiteral("ImagesPortrait"));
        // Made on the first call alone; later calls find the window there and just change the
        // scene it shows.
        if (!window) {
            window = std::make_unique<Window>(*app);
            window->quickWindow()->resize(540, 960);
            window->show();
        }
        return WindowDriver(window->quickWindow());
    }
    // The cast holds because the tests run on the desktop runtime; with another runtime it would
    // be undefined.
    DesktopGalleryPicker& gallery() { return static_cast<DesktopNativeRuntime&>(app->nativeRuntime()).picker(); }
    // Looked up anew on each call, since show replaces the scene. A reference kept from before a
    // show must not be used after it. The scene has to hold an Images, as the result is
    // dereferenced unchecked.
    Images& screen() { return *app->engine().activeScene()->find<Images>(); }

    /// Picks files in the open gallery dialog.
    bool pickInGallery(const QString& files)
    {
        // Null while no dialog is open; the caller gets false and fails its own assertion.
        QFileDialog* dialog = gallery().dialog();
        if (!dialog)
            return false;
        dialog->setDirectory(photos.path());
        // This is the object name of the line edit inside Qt's own file dialog. A dialog drawn by
        // the system has no such child, and the function then returns false.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name)
            return false;
        // Several files go in as Qt's dialog writes them itself, each name in quotes with spaces
        // between.
        name->setText(files);
        // accept is protected in QFileDialog but public in QDialog. It is virtual, so the call
        // through the base still runs the file dialog's own version.
        static_cast<QDialog*>(dialog)->accept();
        return true;
    }
    static std::string names(const WindowDriver& driver)
    {
        return driver.names().join(QStringLiteral(", ")).toStdString();
    }
};

// One long walk in which each part needs what the last one left: the captioned slots become the
// saved set, the set fills a smaller game, and then it is deleted.
TEST_F(PictureScreenTest, PicturesAreCaptionedSavedAsASetLoadedThroughTheGridAndDeleted)
{
    WarningGuard guard;
    WindowDriver driver = show(12, 2); // three slots
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Picture 3"))) << names(driver);
    // These are expectations and not assertions, so one run reports every control that is missing.
    for (const char* name :
        {"Back", "Game name", "Use the camera", "Open file", "Caption 1", "Save set", "Load set", "Next"})
        EXPECT_TRUE(driver.find(QString::fromLatin1(name))) << name;
    driver.settle(600);
    driver.save(QStringLiteral("pictures-slots-empty.png"));

    // The gallery, from the first slot: all three pictures at once.
    ASSERT_TRUE(driver.click(QStringLiteral("Picture 1")));
    ASSERT_TRUE(driver.waitUntil([&] { return gallery().dialog() != nullptr; }));
    // With all three slots empty the picker may take three pictures at once.
    EXPECT_EQ(screen().captions()->picker().multiSelectMax, 3);
    ASSERT_TRUE(pickInGallery(QStringLiteral("\"photo1.png\" \"photo2.png\" \"photo3.png\"")));
    // The picked pictures ask for their captions one after another, so this order decides which
    // slot gets which text.
    for (const char* caption : {"Morning hills", "Midday", "Sunset over the valley"}) {
        ASSERT_TRUE(driver.waitFor(QStringLiteral("Use picture"))) << names(driver);
        driver.settle(300);
        if (QString::fromLatin1(caption) == QStringLiteral("Morning hills"))
            driver.save(QStringLiteral("pictures-caption.png"));
        ASSERT_TRUE(driver.type(QStringLiteral("Caption"), QString::fromLatin1(caption)));
        ASSERT_TRUE(driver.click(QStringLiteral("Use picture")));
        // Gives the answered panel time to go; otherwise the next round could find its button
        // again and type into the wrong panel.
        driver.settle(250);
    }
    // Slots count from 0 here and from 1 in the control names, so slot 2 is Picture 3, the last to
    // be filled.
    ASSERT_TRUE(driver.waitUntil([&] { return screen().slot(2).filled(); }));
    EXPECT_EQ(screen().slot(2).description()->text(), QStringLiteral("Sunset over the valley"));
    driver.settle(500);
    driver.save(QStringLiteral("pictures-slots-filled.png"));

    // Saved as a set.
    ASSERT_TRUE(driver.click(QStringLiteral("Save set")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Set name")));
    ASSERT_TRUE(driver.type(QStringLiteral("Set name"), QStringLiteral("Valley walk")));
    driver.settle(300);
    driver.save(QStringLiteral("pictures-save-set.png"));
    // The same name as the button that opened the panel; this time the click saves.
    ASSERT_TRUE(driver.click(QStringLiteral("Save set")));
    ASSERT_TRUE(driver.waitUntil([&] { return !screen().sets()->savePresetPanel()->isVisible(); }));
    // Read back from the file, so the set is known to be stored and not merely held by the screen.
    // The result is tested before it is dereferenced in the next line.
    ASSERT_TRUE(app->files().imagesPresets.load());
    ASSERT_EQ(app->files().imagesPresets.load()->presets.size(), 1U);

    // A game with two slots takes the set through the grid.
    driver = show(12, 3);
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Picture 2"))) << names(driver);
    // Shows that the new game took effect: 12 cards for 3 players leave two slots.
    ASSERT_FALSE(driver.find(QStringLiteral("Picture 3")));
    driver.settle(400);
    ASSERT_TRUE(driver.click(QStringLiteral("Load set")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Load set Valley walk"))) << names(driver);
    driver.settle(400);
    driver.save(QStringLiteral("pictures-set-list.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Load set Valley walk")));
    // The grid offers all three pictures of the set although the game has room for two.
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Set picture 3"))) << names(driver);
    driver.settle(400);
    // "Use chosen" answers in the grid, which stays for another choice: first with nothing chosen.
    auto notice = [&] {
        QQuickItem* line = driver.find(QStringLiteral("Tap the pictures you want to use first."));
        // The line may still exist while hidden, so being found is not enough.
        return line && line->isVisible();
    };
    ASSERT_TRUE(driver.click(QStringLiteral("Use chosen")));
    ASSERT_TRUE(driver.waitUntil(notice)) << names(driver);
    // Picture 3 is tapped before picture 1 on purpose; the slots checked below show what becomes
    // of that order.
    ASSERT_TRUE(driver.click(QStringLiteral("Set picture 3")));
    EXPECT_FALSE(driver.find(QStringLiteral("Tap the pictures you want to use first."))) << "a choice clears it";
    ASSERT_TRUE(driver.click(QStringLiteral("Set picture 1")));
    ASSERT_TRUE(driver.click(QStringLiteral("Set picture 2"))); // the third of two: refused
    // Chosen pictures over slots: the refused third tap has neither raised the count nor pushed
    // out an earlier choice.
    EXPECT_EQ(screen().sets()->numberSelectedText()->text(), QStringLiteral("2 / 2"));
    driver.settle(400);
    driver.save(QStringLiteral("pictures-set-grid.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Use chosen")));
    // The slots follow the order of the set and not of the taps: picture 1 lands in the first slot
    // although picture 3 was chosen before it.
    EXPECT_EQ(screen().slot(0).description()->text(), QStringLiteral("Morning hills"));
    EXPECT_EQ(screen().slot(1).description()->text(), QStringLiteral("Sunset over the valley"));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("2 pictures are in the slots now. Close to see them."))) << names(driver);
    EXPECT_TRUE(screen().sets()->presetGrid()->isVisible());
    driver.settle(400);
    driver.save(QStringLiteral("pictures-set-used.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Close pictures of the set")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Next")));
    driver.settle(400); // the grid eases out

    // And deleted.
    ASSERT_TRUE(driver.click(QStringLiteral("Load set")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Delete set Valley walk"))) << names(driver);
    ASSERT_TRUE(driver.click(QStringLiteral("Delete set Valley walk")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Keep set"))) << names(driver);
    driver.settle(400);
    driver.save(QStringLiteral("pictures-set-delete.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Delete set")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Next")));
    // Deleting the last set leaves a file that still loads, with an empty list in it.
    EXPECT_TRUE(app->files().imagesPresets.load()->presets.empty());
    EXPECT_FALSE(screen().sets()->presetList()->isVisible());
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

// Checks where a file goes when no slot has been tapped beforehand: past a filled slot to the next
// free one, without touching what the filled one holds.
TEST_F(PictureScreenTest, AFileOpenedWithNoSlotChosenGoesToTheFirstEmptySlot)
{
    WarningGuard guard;
    WindowDriver driver = show(12, 2);
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Picture 3"))) << names(driver);
    screen().addImageToThumbPanel(0, "Kept", encodeUploadJpeg(QImage(523, 841, QImage::Format_RGB32)));
    // The filled slot also carries a file path, as it would after a pick, so the test covers a
    // slot with both a picture and a path.
    screen().slot(0).filePath = QStringLiteral("/kept/from/a/pick.png");
    ASSERT_TRUE(driver.click(QStringLiteral("Open file")));
    auto& files = static_cast<DesktopFilePicker&>(app->filePicker());
    ASSERT_TRUE(driver.waitUntil([&] { return files.dialog() != nullptr; }));
    QFileDialog* dialog = files.dialog();
    // The bare file name typed next is resolved against this directory.
    dialog->setDirectory(photos.path());
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("photo2.png"));
    static_cast<QDialog*>(dialog)->accept();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Use picture"))) << names(driver);
    ASSERT_TRUE(driver.type(QStringLiteral("Caption"), QStringLiteral("From a file")));
    ASSERT_TRUE(driver.click(QStringLiteral("Use picture")));
    ASSERT_TRUE(driver.waitUntil([&] { return screen().slot(1).filled(); }));
    EXPECT_EQ(screen().slot(1).description()->text(), QStringLiteral("From a file"));
    // The first slot still has its caption, so the file was added and did not replace anything.
    EXPECT_EQ(screen().slot(0).description()->text(), QStringLiteral("Kept"));
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

// A caption changed down a long list of slots: the field holds the caption to change, and the
// list stays where the player left it, so that the next tap lands on the row aimed at.
TEST_F(PictureScreenTest, ACaptionChangedDownTheListOpensWithItAndTheListStaysPut)
{
    WarningGuard guard;
    for (int i = 0; i < 8; ++i) { // pictures kept from an earlier visit of the screen
        QImage picture(523, 841, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv(i * 40, 150, 230));
        // The captions run from View 1 to View 8, matching the numbers in the control names. They
        // must be in the session before show loads the screen.
        app->session().picList.push_back({"0", "View " + std::to_string(i + 1), encodeUploadJpeg(picture)});
    }
    WindowDriver driver = show(32, 2); // eight slots, more than the screen holds
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Picture 1"))) << names(driver);
    driver.settle(2800); // the slots come in
    // A negative distance drags upwards, which moves the list on to its later rows.
    ASSERT_TRUE(driver.drag(QStringLiteral("Picture slots"), -420));
    QQuickItem* list = driver.find(QStringLiteral("Picture slots"));
    ASSERT_TRUE(list);
    // The middle of a control that shows inside the list, or (-1, -1).
    auto centre = [&](const QString& name) {
        QQuickItem* item = driver.find(name);
        if (!item)
            return QPointF(-1, -1);
        const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        // The result is in scene coordinates, ready for clickAt. A control scrolled out of the
        // list still exists, so its centre is tested against the list's rectangle; a negative y
        // then stands for "not in view".
        return list->mapRectToScene(QRectF(0, 0, list->width(), list->height())).contains(at) ? at : QPointF(-1, -1);
    };
    auto field = [&] {
        QQuickItem* item = driver.find(QStringLiteral("Caption"));
        return item ? item->property("text").toString() : QStringLiteral("(no field)");
    };
    int first = 1;
    // Finds the topmost row whose caption control is in view. Ending at 3 or more means that rows
    // 1 and 2 have left the list.
    while (first < 8 && centre(QStringLiteral("Caption %1").arg(first)).y() < 0)
        ++first;
    ASSERT_GT(first, 2) << "the list has scrolled down";

    // Each row in turn: its tap opens its caption, the edit is kept, and the list has not moved,
    // so that a tap where the row below showed before opens that row.
    for (int row = first; row < std::min(first + 3, 8); ++row) {
        SCOPED_TRACE(row);
        const QString caption = QStringLiteral("Caption %1").arg(row);
        const QPointF at = centre(caption);
        // Both places are measured before the edit, as the later checks are about whether they
        // still hold afterwards.
        const QPointF below = centre(QStringLiteral("Caption %1").arg(row + 1));
        ASSERT_GE(at.y(), 0) << names(driver);
        ASSERT_GE(below.y(), 0) << names(driver);

        // Clicks the place and not the name, as a player would; a click by name could hide a list
        // that has moved.
        driver.clickAt(at);
        ASSERT_TRUE(driver.waitFor(QStringLiteral("Use picture"))) << names(driver);
        EXPECT_EQ(field(), QStringLiteral("View %1").arg(row)) << "the caption to change";
        if (row == 5) {
            driver.settle(400);
            driver.save(QStringLiteral("pictures-caption-change.png"));
        }
        ASSERT_TRUE(driver.type(QStringLiteral("Caption"), QStringLiteral("Changed %1").arg(row)));
        ASSERT_TRUE(driver.click(QStringLiteral("Use picture")));
        ASSERT_TRUE(driver.waitFor(QStringLiteral("Next")));
        driver.settle(400);
        // Row numbers start at 1 and slots at 0, hence the minus one.
        EXPECT_EQ(screen().slot(row - 1).description()->text(), QStringLiteral("Changed %1").arg(row));
        EXPECT_EQ(centre(caption), at) << "the list has not moved";

        // Uses the place noted before the edit. Had the list jumped, this tap would open a
        // different row or none.
        driver.clickAt(below);
        ASSERT_TRUE(driver.waitFor(QStringLiteral("Use picture"))) << names(driver);
        EXPECT_EQ(field(), QStringLiteral("View %1").arg(row + 1)) << "the tap reached the row below";
        // Escape leaves this caption as it was, so the next round, which starts on this row, still
        // finds its View text.
        driver.key(Qt::Key_Escape);
        ASSERT_TRUE(driver.waitFor(QStringLiteral("Next")));
        driver.settle(400);
    }
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

// The panels are shown directly, without bringing about what they report, to check their
// background, their picture and the control that closes them. The last part provokes a real
// failure by spoiling a file.
TEST_F(PictureScreenTest, EveryNoticeOfTheScreenShowsWithAWayOut)
{
    // Held in an optional so that it can be ended early: the spoiled file in the last part logs a
    // warning, which must not count.
    std::optional<WarningGuard> guard(std::in_place);
    // Has to be set before show, and has to be the theme that cartoonTheme returns, as the
    // expected backgrounds are taken from there.
    app->session().settingsUser = UserSettings {.theme = 1}; // and in another theme
    WindowDriver driver = show(20, 2);
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Picture 5"))) << names(driver);
    struct Notice {
        Dialog* dialog;
        // The name of the control that closes the panel, or null where the panel offers none and
        // the test closes it itself.
        const char* wayOut;
        const char* file;
        QString sprite; ///< the theme's background for it
    };
    const Theme cartoon = cartoonTheme();
    // Stays valid to the end of the test, because no other scene is loaded after this.
    Images& c = screen();
    // Showing the panel directly does not set a message, so one is put in for the picture.
    c.errorText()->setText(QStringLiteral("The game could not be created. Please try again."));
    const Notice notices[] = {
        {c.captions()->cantReadFiles(), "Picture not readable OK", "pictures-cant-read.png",
            cartoon.popupPanelBackground2},
        {c.permissionWarningApple(), "Access to your pictures OK", "pictures-permission.png",
            cartoon.popupPanelBackground2},
        // This machine has no camera: the panel as it stands while one starts.
        {c.captions()->cameraPanel(), nullptr, "pictures-camera.png", cartoon.popupPanelBackground},
        {c.confirmPanel(), "Add pictures", "pictures-confirm-zero.png", cartoon.popupPanelBackground2},
        {c.errorPanel(), "Something went wrong OK", "pictures-error.png", cartoon.popupPanelBackground2},
        {c.exitPanel(), "Stay", "pictures-exit.png", cartoon.popupPanelBackground2},
        {c.pleaseWaitPanel(), nullptr, "pictures-please-wait.png", cartoon.modalPanel},
        {c.connectionWarning(), "Hide connection notice", "pictures-connection.png", cartoon.modalPanel},
    };
    // The screen's dialogs wear the theme's backgrounds, by their tags; so do the saved sets'
    // panels, which the screen keeps in a part of its own.
    EXPECT_EQ(c.captions()->selectImagePanel()->sprite().toStdString(), cartoon.popupPanelBackground.toStdString());
    PictureSetPanels& sets = *c.sets();
    const std::tuple<const char*, Dialog*, QString> setPanels[] = {
        {"save", sets.savePresetPanel(), cartoon.popupPanelBackground},
        {"list", sets.presetList(), cartoon.popupPanelBackground},
        {"grid", sets.presetGrid(), cartoon.popupPanelBackground},
        {"delete", sets.deletePresetPanel(), cartoon.popupPanelBackground2},
        {"message", sets.setsMessage(), cartoon.popupPanelBackground2},
    };
    for (const auto& [name, panel, sprite] : setPanels)
        EXPECT_EQ(panel->sprite().toStdString(), sprite.toStdString()) << name;
    for (const Notice& notice : notices) {
        EXPECT_EQ(notice.dialog->sprite().toStdString(), notice.sprite.toStdString()) << notice.file;
        notice.dialog->show();
        driver.settle(400);
        driver.save(QString::fromLatin1(notice.file));
        if (notice.wayOut) {
            // An assertion, since a panel that cannot be closed would stay in the way of the ones
            // after it.
            ASSERT_TRUE(driver.click(QString::fromLatin1(notice.wayOut))) << notice.wayOut << ": " << names(driver);
            // The panel may ease out, so its closing is awaited and not read at once.
            EXPECT_TRUE(driver.waitUntil([&] { return !notice.dialog->isVisible(); })) << notice.wayOut;
        } else {
            notice.dialog->close();
        }
        driver.settle(250);
    }
    EXPECT_TRUE(guard->warnings().isEmpty()) << guard->warnings().join(QLatin1Char('\n')).toStdString();
    // The warnings up to here have been judged; from now on the log may warn.
    guard.reset();

    // The saved sets' index gone bad: Load set says so (and the log warns of it).
    {
        // The block closes the file at its end, which writes the text out before the screen reads
        // it.
        QFile index(app->files().imagesPresets.persDataFile);
        ASSERT_TRUE(index.open(QIODevice::WriteOnly | QIODevice::Truncate));
        index.write("garbage");
    }
    ASSERT_TRUE(driver.click(QStringLiteral("Load set")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Saved sets OK"))) << names(driver);
    driver.settle(400);
    // Searches from the window's root item, because the background belongs to the panel around the
    // button and not to the button. The waitFor above has made sure that the button exists.
    EXPECT_TRUE(drawsImage(
        driver.find(QStringLiteral("Saved sets OK"))->window()->contentItem(), cartoon.popupPanelBackground2));
    driver.save(QStringLiteral("pictures-sets-unreadable.png"));
    ASSERT_TRUE(driver.click(QStringLiteral("Saved sets OK")));
    EXPECT_TRUE(driver.waitUntil([&] { return !c.sets()->setsMessage()->isVisible(); }));
}

} // namespace
} // namespace vellomar::testing
