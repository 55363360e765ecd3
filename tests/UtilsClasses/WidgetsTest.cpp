/*
 * Checks the small components that keep labels, toggles, sliders and input fields in step, and the
 * camera fitting of ScreenScaler. The fixture loads one empty scene; a test adds components to it,
 * hands them widgets it owns itself, and runs frames of a sixtieth of a second. Some results need
 * frames to pass, such as measured text sizes, while others must follow a widget's change at once,
 * and the tests check those without a frame in between. The last two tests need no engine.
 */
#include "UtilsClasses/widgets/ScreenScaler.h"
#include "UtilsClasses/widgets/TextResizer.h"
#include "UtilsClasses/widgets/Toggles.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

namespace vellomar {
namespace {

struct WidgetsTest : ::testing::Test {
    // Widgets that components point at outlive the engine, as a screen's own widgets do.
    Label a;
    Label b;
    Label small;
    // Members are destroyed in reverse order, so with the engine declared after the labels its
    // components go while the labels still stand.
    Engine engine {5};
    Scene* scene = nullptr;
    void SetUp() override
    {
        engine.registerScene(QStringLiteral("Screen"), [](Scene&) {});
        engine.loadSceneNow(QStringLiteral("Screen"));
        scene = engine.activeScene();
    }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            engine.step(1.0s / 60);
    }
};

TEST_F(WidgetsTest, TextGroupTakesTwelveBelowTheSmallestQualifyingFit)
{
    a.setFittedSize(30);
    b.setFittedSize(24);
    // With 14 left out, the smallest fit is 24, and 24 - 12 gives 12 for the group. Had it
    // counted, the result would be 2.
    small.setFittedSize(14); // not above 14: takes no part
    const double scale = 1.0;
    auto& group = scene->add<TextResizer>(std::vector<Label*> {&a, &b, &small}, scale);
    frames(2);
    EXPECT_EQ(a.fontSize(), 12);
    EXPECT_EQ(b.fontSize(), 12);
    EXPECT_FALSE(a.bestFit());

    // Best fit comes back on at once, without a frame, so that the labels can be measured anew.
    group.resetVals();
    EXPECT_TRUE(a.bestFit());
    a.setFittedSize(40);
    b.setFittedSize(40);
    // Fifteen frames are 0.25 s, just past the wait. The new size is 40 - 12 = 28.
    frames(15); // the reset waits 0.2 s before measuring again
    EXPECT_EQ(a.fontSize(), 28);
}

TEST_F(WidgetsTest, TextGroupThatNeverQualifiesIsLeftAlone)
{
    a.setBestFit(true);
    a.setFittedSize(12);
    const double scale = 1.0;
    scene->add<TextResizer>(std::vector<Label*> {&a}, scale);
    // Ten frames give the group several chances to measure; a fit of 12 is not above 14 in any of
    // them.
    frames(10);
    EXPECT_TRUE(a.bestFit());
    // No font size is set in this test, so 17 is what the label has without the group's doing.
    EXPECT_EQ(a.fontSize(), 17);
}

/// A screen controller that owns its texts, as screens do.
struct TextOwner : Component {
    using Component::Component;
    Label first;
    Label second;
};

TEST_F(WidgetsTest, HelpersAndTheWidgetsTheyServeMayGoInEitherOrder)
{
    engine.registerScene(QStringLiteral("Other"), [](Scene&) {});
    const double scale = 1.0;
    auto& owner = scene->add<TextOwner>();
    auto& group = scene->add<TextResizer>(std::vector<Label*> {&owner.first, &owner.second}, scale);
    owner.first.setFittedSize(30);
    frames(2);
    // Shows that the group has really sized its texts before they are taken away; otherwise the
    // steps below would prove little.
    EXPECT_FALSE(owner.first.bestFit());
    owner.destroy(); // the texts go before the group that sizes them
    frames(1);
    // Twenty frames are a third of a second, longer than the 0.2 s wait, so the group gets to its
    // new measurement with both texts gone.
    group.resetVals();
    frames(20);

    // A yes/no label that goes before its toggle is no longer written to.
    Toggle toggle;
    Label yesNo;
    auto& text = scene->add<ToggleYesNo>(yesNo, toggle);
    frames(1);
    text.destroy();
    frames(1);
    // Had the helper still been listening, this would write "Yes"; the "No" from its first frame
    // must stay.
    toggle.setIsOn(true);
    EXPECT_EQ(yesNo.text(), "No");

    // Replaces the scene that still holds the group, so the group is also torn down after its
    // texts.
    engine.loadScene(QStringLiteral("Other"));
    frames(1); // clean under the sanitizers
    EXPECT_EQ(engine.activeScene()->name(), "Other");
}

// The sizes are measured in window pixels; the maximum they share is in canvas units.
TEST_F(WidgetsTest, HeadersShareTheirSmallestFitAfterSixFrames)
{
    for (const double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        Label first;
        Label second;
        first.setFittedSize(40);
        second.setFittedSize(22);
        auto& headers = scene->add<ResizeHeadersScript>(std::vector<Label*> {&first, &second}, scale);
        frames(5);
        // Five frames are too few and seven are enough, which leaves one frame of room on either
        // side of the sixth.
        EXPECT_FALSE(headers.gotHeaderSizes);
        frames(2);
        EXPECT_TRUE(headers.gotHeaderSizes);
        // The smallest fit, 22, becomes 22 at scale 1 and 11 at scale 2.
        EXPECT_EQ(first.bestFitMax(), int(22 / scale));
        EXPECT_EQ(second.bestFitMax(), int(22 / scale));
        EXPECT_EQ(second.bestFitMin(), 5);
        // The labels end with this pass of the loop, so the component that points at them has to
        // go first, and a frame lets the removal happen.
        headers.destroy();
        frames(1);
    }
}

TEST_F(WidgetsTest, LoadingDotsCycleOneStepASecond)
{
    Label label;
    scene->add<TextTriDotLoading>(label, QStringLiteral("Loading"));
    const char* expected[] = {"Loading.", "Loading..", "Loading...", "Loading."};
    for (const char* text : expected) {
        // Sixty frames make one second, hence one step; after three dots the cycle returns to one.
        frames(60);
        EXPECT_EQ(label.text(), text);
    }
}

TEST_F(WidgetsTest, CountToggleSwapsItsImagesAndShowsItsCount)
{
    ToggleGroup group;
    Toggle six;
    Toggle twelve;
    six.setGroup(&group);
    twelve.setGroup(&group);
    six.setIsOn(true);
    auto& first = scene->add<CountToggle>(&six, 6);
    auto& second = scene->add<CountToggle>(&twelve, 12);
    // Without a toggle and with the last argument set, the component leaves its text to its owner:
    // "Three" stays where the others show their count.
    auto& worded = scene->add<CountToggle>(nullptr, 3, true);
    for (CountToggle* t : {&first, &second}) {
        // The image names are set before the first frame, which is when the components are first
        // expected to show them.
        t->defaultOuter = QStringLiteral("off");
        t->selectedOuter = QStringLiteral("on");
    }
    worded.text()->setText(QStringLiteral("Three"));
    frames(1);
    EXPECT_EQ(first.outer()->source(), "on");
    EXPECT_EQ(second.outer()->source(), "off");
    EXPECT_EQ(second.text()->text(), "12");
    EXPECT_EQ(worded.text()->text(), "Three");
    EXPECT_FALSE(worded.toggleExists());

    // The group switches six off as twelve goes on. No frame runs before the checks, so both
    // images must follow the toggles directly.
    twelve.setIsOn(true);
    EXPECT_FALSE(six.isOn());
    EXPECT_EQ(first.outer()->source(), "off");
    EXPECT_EQ(second.outer()->source(), "on");
}

TEST_F(WidgetsTest, YesNoSliderAndUpperCase)
{
    Label yesNo;
    Toggle toggle;
    scene->add<ToggleYesNo>(yesNo, toggle);
    Slider slider;
    Label sliderText;
    auto& labels = scene->add<SliderScript>(slider, sliderText, QStringList {"Slow", "Medium", "Fast"});
    InputField code;
    scene->add<UpperCaseEdit>(code);
    frames(1);

    EXPECT_EQ(yesNo.text(), "No");
    EXPECT_EQ(yesNo.color().alpha(), 155);
    toggle.setIsOn(true);
    EXPECT_EQ(yesNo.text(), "Yes");
    EXPECT_EQ(yesNo.color().alpha(), 255);

    EXPECT_EQ(sliderText.text(), "Slow");
    labels.upSlider();
    labels.upSlider();
    // The index goes 0, 1, 2 and then stays at 2, the last of three labels.
    labels.upSlider(); // kept within the range
    EXPECT_EQ(sliderText.text(), "Fast");
    // New labels replace the old ones and set the range as well: two labels give a maximum of 1.
    labels.updateSlider({"A", "B"}, 0);
    EXPECT_EQ(sliderText.text(), "A");
    EXPECT_EQ(slider.maxValue(), 1);

    code.setText(QStringLiteral("ab12x"));
    EXPECT_EQ(code.text(), "AB12X");
}

TEST(InputField, LimitCutsWholeCharacters)
{
    InputField field;
    // The limit counts characters: a fox emoji takes two UTF-16 units and is one.
    field.setCharacterLimit(3);
    field.setText(QStringLiteral("ab\U0001F98A"));
    EXPECT_EQ(field.text(), QStringLiteral("ab\U0001F98A"));
    // Four characters in six UTF-16 units. The first three take four units, so a cut after three
    // units would lose the b.
    field.setText(QStringLiteral("a\U0001F98Ab\U0001F98A"));
    EXPECT_EQ(field.text(), QStringLiteral("a\U0001F98Ab"));
    field.setText(QStringLiteral("\U0001F98A\U0001F98A\U0001F98A\U0001F98A"));
    EXPECT_EQ(field.text(), QStringLiteral("\U0001F98A\U0001F98A\U0001F98A"));
}

TEST(ScreenScaler, FitsTheCameraToNineBySixteen)
{
    struct Case {
        QSize screen;
        bool inMatch;
        QRectF viewport;
        bool sideways = false; ///< the match held sideways, laid out for 16:9
    };
    // A portrait screen wider than 9:16 gets bars at the sides: 1920 * 9 / 16 = 1080, and 1080 /
    // 1200 = 0.9, leaving 0.05 on each side. Sideways the target is 16:9: 2520 x 1080 uses 1920 of
    // its width, while 1440 x 1080 uses 810 of its height, 0.75, with 0.125 above and below.
    const Case cases[] = {
        {{1080, 1920}, false, {0, 0, 1, 1}},
        {{1080, 2340}, false, {0, 0, 1, 1}},
        {{1200, 1920}, false, {0.05, 0, 0.9, 1}},
        {{1920, 1080}, true, {0, 0, 1, 1}, true},
        {{2520, 1080}, true, {(1 - 0.7619047619047619) / 2, 0, 0.7619047619047619, 1}, true},
        {{1440, 1080}, true, {0, 0.125, 1, 0.75}, true},
    };
    for (const Case& c : cases) {
        const QRectF v = ScreenScaler::viewportFor(c.screen, c.inMatch, c.sideways);
        EXPECT_NEAR(v.x(), c.viewport.x(), 1e-9);
        EXPECT_NEAR(v.y(), c.viewport.y(), 1e-9);
        EXPECT_NEAR(v.width(), c.viewport.width(), 1e-9);
        EXPECT_NEAR(v.height(), c.viewport.height(), 1e-9);
    }
    // The same tall screen fills up outside a match but gets bars within one: 0.4615 / 0.5625 is
    // about 0.82 of the height, centred.
    const QRectF tall = ScreenScaler::viewportFor({1080, 2340}, true);
    EXPECT_NEAR(tall.height(), (1080.0 / 2340) / 0.5625, 1e-9);
    EXPECT_NEAR(tall.y(), (1 - tall.height()) / 2, 1e-9);
}

} // namespace
} // namespace vellomar
