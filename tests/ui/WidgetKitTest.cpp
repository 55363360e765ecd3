/*
 * Drives a gallery of the interface's widgets in a real window and checks both what shows and what
 * the widgets' objects report. The fixture registers a scene that creates the gallery, loads it
 * and then opens the window on it. The tests act through a driver that finds controls by name, and
 * compare the results with the gallery's counters and accessors. Effects that come with a later
 * frame are waited for, while those expected at once are checked directly.
 */
#include "UtilsClasses/PopupBox.h"
#include "UtilsClasses/widgets/TextResizer.h"
#include "app/Application.h"
#include "app/Window.h"
#include "platform/Audio.h"
#include "platform/SecretStore.h"
#include "platform/desktop/WindowOrientation.h"
#include "support/FakeMachine.h"
#include "support/WindowDriver.h"
#include "ui/KitGallery.h"

#include <QPointer>
#include <QQuickItem>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>

namespace vellomar::testing {
namespace {

struct WidgetKitTest : ::testing::Test {
    FakeMachine machine;
    std::unique_ptr<Application> app;
    std::unique_ptr<Window> window;
    // Null until the scene is loaded; the scene owns the gallery, so the pointer is good only
    // while that scene lives.
    KitGallery* gallery = nullptr;

    void SetUp() override
    {
        app = machine.makeApplication();
        // This runs when the scene is loaded, not here. The gallery is added first, because the
        // resizer takes its labels and the view is bound to it.
        app->engine().registerScene(QStringLiteral("WidgetKit"), [this](Scene& scene) {
            gallery = &scene.add<KitGallery>();
            scene.add<TextResizer>(std::vector<Label*> {gallery->fitShort(), gallery->fitLong()}, app->canvasScale());
            scene.setView(QStringLiteral("qrc:/ui/qml/WidgetKit.qml"), *gallery);
        });
        app->engine().loadSceneNow(QStringLiteral("WidgetKit"));
        window = std::make_unique<Window>(*app);
        window->quickWindow()->resize(540, 960);
        window->show();
    }
    void TearDown() override
    {
        // The window was built on the application and has to go before it.
        window.reset();
        app.reset();
    }
};

TEST_F(WidgetKitTest, EveryWidgetShowsAndAnswers)
{
    WarningGuard guard;
    WindowDriver driver(window->quickWindow());
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Play"))) << driver.names().join(", ").toStdString();
    driver.settle(300);
    driver.save(QStringLiteral("widget-kit.png"));

    EXPECT_TRUE(driver.click(QStringLiteral("Play")));
    EXPECT_EQ(gallery->plays, 1);
    ASSERT_TRUE(driver.waitUntil([&] { return gallery->dialog()->isVisible(); }));
    driver.settle(400);
    driver.save(QStringLiteral("widget-kit-dialog.png"));
    EXPECT_TRUE(driver.click(QStringLiteral("Close")));
    // The object counts as hidden at once, although its picture is still moving out.
    EXPECT_FALSE(gallery->dialog()->isVisible());
    driver.settle(300); // the dialog eases out, blocking input until it has gone

    EXPECT_TRUE(driver.click(QStringLiteral("Twenty cards")));
    // The two are alternatives: choosing one must switch the other off.
    EXPECT_TRUE(gallery->twenty()->isOn());
    EXPECT_FALSE(gallery->twelve()->isOn());

    EXPECT_TRUE(driver.click(QStringLiteral("Sound effects")));
    EXPECT_FALSE(gallery->sounds()->isOn());

    EXPECT_TRUE(driver.click(QStringLiteral("Speed down")));
    EXPECT_EQ(gallery->speed()->value(), 2);

    EXPECT_TRUE(driver.type(QStringLiteral("Name"), QStringLiteral("Zoë")));
    // The last letter lies outside ASCII and takes two bytes in UTF-8, so this also covers the
    // conversion of typed text.
    EXPECT_EQ(gallery->name()->text(), "Zoë");

    // A disabled button takes no clicks.
    EXPECT_TRUE(driver.click(QStringLiteral("Unavailable")));
    // The click itself succeeds, since the button is found, but the count stays at the 1 left by
    // Play.
    EXPECT_EQ(gallery->plays, 1);

    // A popup made by the game shows over the screen and goes with its OK button.
    bool dismissed = false;
    // The callback writes to a local variable, so the popup must not outlive this test's body; the
    // last wait sees it leave the scene.
    PopupBox::show(*app->engine().activeScene(), QStringLiteral("Your pictures are saved."), [&] {
        dismissed = true;
        return true;
    });
    ASSERT_TRUE(driver.waitFor(QStringLiteral("OK")));
    driver.settle(400);
    driver.save(QStringLiteral("widget-kit-popup.png"));
    EXPECT_TRUE(driver.click(QStringLiteral("OK")));
    EXPECT_TRUE(dismissed);
    EXPECT_TRUE(driver.waitUntil([&] { return app->engine().activeScene()->find<PopupBox>() == nullptr; }));
}

TEST_F(WidgetKitTest, APopupOnScreenStaysAsItIsWhileAnotherComesAndGoes)
{
    WarningGuard guard;
    WindowDriver driver(window->quickWindow());
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Play")));
    Scene& scene = *app->engine().activeScene();
    PopupBox::show(scene, QStringLiteral("The server cannot be reached."));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("OK")));
    // The button is on screen and at rest before the second popup arrives.
    driver.settle(400);
    // The first popup's button: made again, the popup would leave and come in again.
    const QPointer<QQuickItem> firstOk = driver.find(QStringLiteral("OK"));
    ASSERT_TRUE(firstOk);

    // Both popups have a button named OK, so the second is closed through its object and not by a
    // click on a name. The reference is not used after that, as the popup goes away.
    PopupBox& second = PopupBox::show(scene, QStringLiteral("Your pictures are saved."));
    driver.settle(400);
    // A QPointer turns null when its item is destroyed. A new search by name would also find a
    // button that had been made again.
    EXPECT_TRUE(firstOk) << "the first popup was made again when the second came";
    second.okClick();
    driver.settle(400);
    ASSERT_TRUE(firstOk) << "the first popup was made again when the second went";
    EXPECT_TRUE(firstOk->isVisible());
}

TEST_F(WidgetKitTest, FittedTextsReportTheirSizeAndAGroupTakesOne)
{
    WarningGuard guard;
    WindowDriver driver(window->quickWindow());
    Label& shortText = *gallery->fitShort();
    Label& longText = *gallery->fitLong();
    // The group applies twelve below the smallest fit, once both have been measured.
    ASSERT_TRUE(driver.waitUntil([&] { return !shortText.bestFit() && !longText.bestFit(); }));
    const int smaller = std::min(shortText.fittedSize(), longText.fittedSize());
    EXPECT_GT(shortText.fittedSize(), longText.fittedSize()); // the short word fits larger
    EXPECT_LE(shortText.fittedSize(), 40); // the top of the range
    EXPECT_GT(smaller, 14);
    // With fits of 40 and 30, for example, the smaller is 30 and both labels get 18.
    EXPECT_EQ(shortText.fontSize(), smaller - 12);
    EXPECT_EQ(longText.fontSize(), smaller - 12);
}

TEST_F(WidgetKitTest, DesktopInputIsTheDevicesInput)
{
    WarningGuard guard;
    WindowDriver driver(window->quickWindow());
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Play")));

    // A press that a control takes is not a touch; one on the bare screen is.
    driver.click(QStringLiteral("Settings"));
    driver.settle(100);
    EXPECT_EQ(gallery->touches, 0);
    // In the middle of the 540 by 960 window, 15 above its lower edge, where no control takes the
    // press.
    driver.clickAt({270, 945});
    EXPECT_TRUE(driver.waitUntil([&] { return gallery->touches == 1; }));

    driver.key(Qt::Key_Escape);
    EXPECT_TRUE(driver.waitUntil([&] { return gallery->backKeys == 1; }));

    // Wider than tall is landscape.
    WindowOrientation sensor(window->quickWindow());
    EXPECT_EQ(sensor.orientation(), DeviceOrientation::Portrait);
    window->quickWindow()->resize(960, 540);
    driver.settle(100);
    EXPECT_EQ(sensor.orientation(), DeviceOrientation::LandscapeLeft);

    // Minimising pauses the game, and it goes on when the window comes back.
    window->quickWindow()->setWindowStates(Qt::WindowMinimized);
    emit window->quickWindow()->windowStateChanged(Qt::WindowMinimized); // no window manager here
    // No wait is needed, because the signal's handlers have run by the time emit returns.
    EXPECT_TRUE(gallery->paused);
    emit window->quickWindow()->windowStateChanged(Qt::WindowNoState);
    EXPECT_FALSE(gallery->paused);
}

} // namespace
} // namespace vellomar::testing
