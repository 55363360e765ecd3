/*
 * Drives scene loading, device turning, the Back key and popups through an engine that the tests
 * advance by hand. The fixture registers three scenes with one builder, which counts its runs in a
 * shared counter and gives the match scenes a Tiltable. A reload thus shows in the counter even
 * when the scene's name stays the same. Tests that need a scene load it at once, then change the
 * device, queue a key or close a popup, and let time pass before they look at the result.
 */
#include "UtilsClasses/AndroidBackHit.h"
#include "UtilsClasses/PopupBox.h"
#include "UtilsClasses/Tiltable.h"
#include "UtilsClasses/Utils.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

namespace vellomar {
namespace {

struct ScenesTest : ::testing::Test {
    Engine engine {3};
    FixedOrientation device {DeviceOrientation::Portrait};
    int loads = 0;

    void SetUp() override
    {
        for (const char* name : {"StartScreenPortrait", "VazaRezuPortrait", "VazaRezuLandscape"})
            engine.registerScene(QString::fromLatin1(name), [this](Scene& scene) {
                ++loads;
                if (scene.name().startsWith(QLatin1String("VazaRezu")))
                    scene.add<Tiltable>(device);
            });
    }
    void seconds(double s) { engine.advance(Seconds(s)); }
    [[nodiscard]] QString active() const { return engine.activeScene()->name(); }
};

TEST_F(ScenesTest, GoToSceneEndsOnceTheSceneStandsAndIgnoresCase)
{
    engine.loadSceneNow(QStringLiteral("StartScreenPortrait"));
    // The task runs on a component of the persistent scene, not of the start screen that the load
    // replaces, so it can still resume after the switch.
    Component& caller = engine.persistentScene().add<Component>();
    bool ended = false;
    struct Awaiter {
        static Task go(Engine& e, bool& done)
        {
            co_await Utils::goToScene(e, QStringLiteral("vazarezuportrait"));
            done = true;
        }
    };
    caller.run(Awaiter::go(engine, ended));
    EXPECT_FALSE(ended);
    // One frame is enough for the new scene to become active. The end of the task is checked only
    // after a second frame, so it may resume in either.
    seconds(1.0 / 60);
    EXPECT_EQ(active(), "VazaRezuPortrait");
    seconds(1.0 / 60);
    EXPECT_TRUE(ended);
}

TEST_F(ScenesTest, SceneWithTiltAlwaysGivesThePortraitMatch)
{
    // A bare name gains the suffix, a portrait name stays and a landscape name swaps its suffix.
    for (const char* name : {"VazaRezu", "VazaRezuPortrait", "VazaRezuLandscape"})
        EXPECT_EQ(Tiltable::sceneWithTilt(QString::fromLatin1(name)), "VazaRezuPortrait") << name;
    // The casing of the stem is kept as given: the small r survives.
    EXPECT_EQ(Tiltable::sceneWithTilt(QStringLiteral("Vazarezu")), "VazarezuPortrait");
}

TEST_F(ScenesTest, TurningTheDeviceReloadsTheMatchInItsOrientation)
{
    device.set(DeviceOrientation::LandscapeLeft); // the first reading only tells where it stands
    engine.loadSceneNow(QStringLiteral("VazaRezuPortrait"));
    seconds(2);
    EXPECT_EQ(active(), "VazaRezuPortrait");
    EXPECT_EQ(loads, 1);

    device.set(DeviceOrientation::FaceUp); // lying flat changes nothing
    seconds(2);
    EXPECT_EQ(loads, 1);

    device.set(DeviceOrientation::Portrait); // a change from the stored landscape reading
    seconds(1);
    EXPECT_EQ(active(), "VazaRezuPortrait");
    // The name is the same before and after, so only the count shows the reload: one run for
    // loadSceneNow and one for the turn.
    EXPECT_EQ(loads, 2);

    device.set(DeviceOrientation::LandscapeRight);
    seconds(1);
    EXPECT_EQ(active(), "VazaRezuLandscape");
    EXPECT_EQ(loads, 3);

    device.set(DeviceOrientation::Portrait);
    seconds(1);
    EXPECT_EQ(loads, 4);
    device.set(DeviceOrientation::PortraitUpsideDown); // a change between two portraits reloads too
    seconds(1);
    EXPECT_EQ(active(), "VazaRezuPortrait");
    EXPECT_EQ(loads, 5);
}

TEST_F(ScenesTest, BackKeyPressesTheButtonsOfVisibleDialogs)
{
    engine.loadSceneNow(QStringLiteral("StartScreenPortrait"));
    Scene& scene = *engine.activeScene();
    Dialog first;
    Dialog second;
    Button closeFirst;
    Button closeSecond;
    Button always;
    int presses = 0;
    for (Button* b : {&closeFirst, &closeSecond, &always})
        b->onClick([&] { ++presses; });
    scene.add<AndroidBackHit>(&first, closeFirst);
    scene.add<AndroidBackHit>(&second, closeSecond);
    // With no dialog to wait for, the last argument makes this button answer Back whether or not a
    // dialog shows.
    scene.add<AndroidBackHit>(nullptr, always, true);

    engine.input().queueKey(Input::Key::Back);
    seconds(1.0 / 60);
    EXPECT_EQ(presses, 1); // hidden dialogs: only the non-modal one

    first.show();
    second.show();
    engine.input().queueKey(Input::Key::Back);
    seconds(1.0 / 60);
    // One press from the first Back plus three from this one: both dialogs' buttons and the one
    // without a dialog.
    EXPECT_EQ(presses, 4); // both dialogs in the same frame
    seconds(1.0 / 60);
    EXPECT_EQ(presses, 4); // a key counts in one frame only
}

TEST_F(ScenesTest, PopupRunsItsCallbackOnceWhenDismissed)
{
    engine.loadSceneNow(QStringLiteral("StartScreenPortrait"));
    int done = 0;
    // The comma operator counts the call first and then returns true.
    PopupBox& popup = PopupBox::show(*engine.activeScene(), QStringLiteral("Saved"), [&] { return ++done, true; });
    EXPECT_TRUE(popup.dialog()->isVisible());
    EXPECT_EQ(popup.text()->text(), "Saved");
    popup.ok()->click();
    EXPECT_EQ(done, 1);
    // The click runs the callback at once, but the box is looked for only after a frame, which
    // gives its removal time to happen.
    seconds(1.0 / 60);
    EXPECT_EQ(engine.activeScene()->find<PopupBox>(), nullptr);

    PopupBox& timed = PopupBox::show(*engine.activeScene(), QStringLiteral("Bye"), [&] { return ++done, true; });
    timed.startClose();
    // The delay is about three seconds: still visible at 2.9, gone at 3.1. The callback runs on
    // this path too, which takes the shared count from 1 to 2.
    seconds(2.9);
    EXPECT_TRUE(timed.dialog()->isVisible());
    seconds(0.2);
    EXPECT_FALSE(timed.dialog()->isVisible());
    EXPECT_EQ(done, 2);
}

} // namespace
} // namespace vellomar
