/*
 * Tests how a theme number becomes a look and how that look reaches the widgets of a screen.
 * ThemeHandler, a scene component, picks the signed-in user's theme or the screen's own, updates
 * the shared ThemeLook and restyles widgets by their tags. ChangeTheme repeats this for a preview
 * and also covers row templates that lie outside the screen. The later tests leave the handler
 * aside and check the themes as data: readable colours, and backdrops and widget sprites that can
 * really be painted. Scenes need one engine step after loading before their look is checked.
 */
#include "UtilsClasses/widgets/TextResizer.h"
#include "UtilsClasses/widgets/Toggles.h"
#include "engine/Engine.h"
#include "engine/Widgets.h"
#include "presentation/theme/Backdrops.h"
#include "presentation/theme/ThemeHandler.h"
#include "presentation/theme/Themes.h"
#include "presentation/theme/WidgetArt.h"
#include "session/Session.h"

#include <QSet>
#include <gtest/gtest.h>

#include <cmath>

namespace vellomar {
namespace {

struct ThemeTest : ::testing::Test {
    const double canvasScale = 1;
    Engine engine {1};
    Session session;
    ThemeLook look;
    // Points into the scene opened last and is set again each time a screen is opened.
    ThemeHandler* handler = nullptr;

    /// Opens a screen whose handler shows `showTheme` while no one is signed in.
    void openScreen(int showTheme)
    {
        // showTheme is captured by value because the builder is kept by the engine and runs after
        // this call's arguments could be gone.
        engine.registerScene("Screen", [this, showTheme](Scene& scene) {
            handler = &scene.add<ThemeHandler>(session, look);
            handler->setShowTheme(showTheme);
        });
        engine.loadSceneNow("Screen");
        // One frame lets the handler do its first pass.
        engine.step(1.0s / 60);
    }
    void signIn(int theme)
    {
        // Both parts are needed: the user says that someone is signed in, the settings say which
        // theme to show.
        session.user = UserData {};
        session.settingsUser = UserSettings {};
        session.settingsUser->theme = theme;
    }
};

TEST_F(ThemeTest, AScreenShowsTheUsersThemeOrItsOwnWhileNoOneIsSignedIn)
{
    openScreen(3);
    EXPECT_EQ(look.current().name, "scifi");

    signIn(2);
    // Asks for theme 3 again, but the signed-in user's 2 wins over it.
    openScreen(3);
    EXPECT_EQ(look.current().name, "wood");
}

TEST_F(ThemeTest, APreviewRestylesTheShowingScreenAndTheUsersThemeComesBack)
{
    signIn(2);
    openScreen(0);
    int restyled = 0;
    // Connected after the screen is open, so the change made by opening is not counted.
    QObject::connect(&look, &ThemeLook::changed, [&restyled] { ++restyled; });
    // A preview leaves the user's settings alone, so the stored number, still 2, is enough to go
    // back.
    handler->ChangeTheme(1);
    EXPECT_EQ(look.current(), cartoonTheme());
    handler->ChangeTheme(session.settingsUser->theme);
    EXPECT_EQ(look.current(), woodTheme());
    // One signal for each ChangeTheme, with no extra one in between.
    EXPECT_EQ(restyled, 2);
}

/// A screen's tagged widgets, as a controller holds them.
class TaggedScreen : public Component {
    Q_OBJECT
    WIDGET(Label, header)
    WIDGET(Label, plainText)
    WIDGET(Button, ready)
    WIDGET(Button, backArrow)
    WIDGET(ImageWidget, popup)
    WIDGET(ImageWidget, hiddenPopup)
    WIDGET(ImageWidget, mark)
    WIDGET(ImageWidget, camera)
    WIDGET(Toggle, countToggle)

public:
    // The class uses Q_OBJECT inside a .cpp, which is why ThemeTest.moc is included at the end of
    // the file.
    explicit TaggedScreen(Scene& scene)
        : Component(scene)
    {
        // The tag decides what the theme gives a widget, not its member name. plainText gets none,
        // to show that untagged widgets are passed over.
        m_header.setTag(QStringLiteral("TextHeader"));
        m_ready.setTag(QStringLiteral("ReadyButton"));
        m_backArrow.setTag(QStringLiteral("BackArrow"));
        m_popup.setTag(QStringLiteral("PopupPanel"));
        m_hiddenPopup.setTag(QStringLiteral("PopupPanel"));
        // Shares its tag with popup, so being hidden is the only reason for it to be skipped.
        m_hiddenPopup.setVisible(false);
        m_mark.setTag(QStringLiteral("ToggleSecondary"));
        m_camera.setTag(QStringLiteral("CameraOn"));
        m_countToggle.setTag(QStringLiteral("Toggle"));
        icon.setParent(&m_backArrow);
        icon.setTag(QStringLiteral("Icon"));
    }
    // A QObject deletes the children it still has when it is destroyed. The icon is a member and
    // not allocated with new, so it leaves its parent first.
    ~TaggedScreen() override { icon.setParent(nullptr); }

    ImageWidget icon; ///< the back arrow's icon, a child of the button
};

struct TaggedThemeTest : ThemeTest {
    // These three pointers are filled by the scene builder and belong to the scene.
    TaggedScreen* screen = nullptr;
    CountToggle* count = nullptr;

    TextResizer* group = nullptr; ///< brings the screen's header to one size with others

    void openTaggedScreen()
    {
        engine.registerScene("Tagged", [this](Scene& scene) {
            handler = &scene.add<ThemeHandler>(session, look);
            // The screen comes before the toggle and the resizer, because both are built on its
            // widgets.
            screen = &scene.add<TaggedScreen>();
            count = &scene.add<CountToggle>(screen->countToggle(), 2);
            group = &scene.add<TextResizer>(std::vector<Label*> {screen->header()}, canvasScale);
        });
        engine.loadSceneNow("Tagged");
        engine.step(1.0s / 60);
    }
};

TEST_F(TaggedThemeTest, ThePassGivesEachShownTaggedWidgetItsThemesLook)
{
    signIn(3);
    openTaggedScreen();
    const Theme scifi = sciFiTheme();
    EXPECT_EQ(screen->header()->fontFamily(), scifi.textFont);
    EXPECT_TRUE(screen->plainText()->fontFamily().isEmpty()) << "untagged texts keep the body font";
    // The buttons array is indexed by the number of the tag.
    EXPECT_EQ(screen->ready()->sprite(), scifi.buttons[int(ButtonTag::ReadyButton)].def);
    EXPECT_TRUE(screen->ready()->spriteSwap());
    EXPECT_EQ(screen->ready()->pressedSprite(), scifi.buttons[int(ButtonTag::ReadyButton)].pressed);
    EXPECT_EQ(screen->icon.source(), scifi.buttons[int(ButtonTag::BackArrow)].icon);
    EXPECT_EQ(screen->popup()->source(), scifi.popupPanelBackground);
    EXPECT_TRUE(screen->hiddenPopup()->source().isEmpty()) << "hidden widgets keep their look";
    EXPECT_EQ(screen->camera()->source(), scifi.cameraGalleryToggle.defaultInner);
    // CountToggle keeps its own copies of the toggle sprites, so the pass has to replace those and
    // also redraw the image on show.
    EXPECT_EQ(count->defaultOuter, scifi.toggle.defaultOuter);
    EXPECT_EQ(count->outer()->source(), scifi.toggle.defaultOuter) << "the toggle is redrawn";
    // No theme call is made here: the sprites stored by the pass serve for later changes of state.
    screen->countToggle()->setIsOn(true);
    EXPECT_EQ(count->outer()->source(), scifi.toggle.selectedOuter);

    // A widget shown later takes the user's theme when asked, by its tag.
    screen->hiddenPopup()->setTag(QStringLiteral("SecondaryButton"));
    handler->applyThemeToInactive(*screen->hiddenPopup());
    EXPECT_EQ(screen->hiddenPopup()->source(), scifi.buttons[int(ButtonTag::SecondaryButton)].def);
}

TEST_F(TaggedThemeTest, AHeaderBroughtToOneSizeIsMeasuredAgainInTheNewFont)
{
    openTaggedScreen();
    // Put by hand into the state of a group that has already settled on size 18 in the old font.
    group->sizeChanged = true;
    group->hasReset = true;
    group->newSize = 18;
    handler->ChangeTheme(3);
    EXPECT_EQ(screen->header()->fontFamily(), sciFiTheme().textFont);
    EXPECT_FALSE(group->hasReset);
    // The size found for the old font is thrown away and the search starts over from 1000.
    EXPECT_EQ(group->newSize, 1000);
    // A quarter of a second of frames, enough for the group to take up the change.
    for (int i = 0; i < 15; ++i)
        engine.step(1.0s / 60);
    EXPECT_FALSE(group->sizeChanged);
}

TEST_F(TaggedThemeTest, SecondaryMarksShowOnlyWhereTheThemeHasAnInnerMark)
{
    // The test rests on this difference between the two themes, so it stops here if the themes
    // change.
    ASSERT_TRUE(cartoonTheme().toggle.defaultInner.isEmpty());
    ASSERT_FALSE(woodTheme().toggle.defaultInner.isEmpty());
    openTaggedScreen();
    handler->ChangeTheme(1);
    // The mark stays in place and is only made transparent through its tint, which lets the next
    // theme bring it back.
    EXPECT_EQ(screen->mark()->tint().alpha(), 0);
    handler->ChangeTheme(2);
    EXPECT_EQ(screen->mark()->tint().alpha(), 255);
    // QColor::rgb() does not carry the alpha, so this compares the colour alone.
    EXPECT_EQ(screen->mark()->tint().rgb(), QColor(Qt::white).rgb()) << "the colour is kept";
}

TEST_F(TaggedThemeTest, WithoutAUserAWidgetShownLaterIsLeftAsItIs)
{
    openTaggedScreen();
    screen->hiddenPopup()->setTag(QStringLiteral("ReadyButton"));
    // The tag is one that the pass knows, so only the missing user can explain why the sprite
    // stays empty.
    handler->applyThemeToInactive(*screen->hiddenPopup());
    EXPECT_TRUE(screen->hiddenPopup()->source().isEmpty());
}

/// A template: a hidden root with children on several levels.
struct RowTemplate {
    ImageWidget root;
    Label name; // a direct child with a text
    ImageWidget box; // a child...
    Label grandchild; // ...whose own child is a header on the second level
    ImageWidget deep; // the third level: an image...
    Label greatGrandchild; // ...and a header

    RowTemplate()
    {
        // Hidden like the template it stands for, so styling it must not depend on visibility.
        root.setVisible(false);
        // Builds root > name and root > box > grandchild, with deep and greatGrandchild side by
        // side under grandchild. The levels matter, as the tests count how far down each walk
        // reaches.
        for (auto [child, parent] : std::initializer_list<std::pair<QObject*, QObject*>> {{&name, &root}, {&box, &root},
                 {&grandchild, &box}, {&deep, &grandchild}, {&greatGrandchild, &grandchild}})
            child->setParent(parent);
        // The three labels carry the same tag on levels 1, 2 and 3, so whichever stays unstyled
        // shows where a walk did not go.
        for (Widget* header : std::initializer_list<Widget*> {&name, &grandchild, &greatGrandchild})
            header->setTag(QStringLiteral("TextHeader"));
    }
    ~RowTemplate()
    {
        // Undoes the parent links from the bottom up. The widgets are members, so no parent may be
        // left to delete them.
        for (QObject* child : std::initializer_list<QObject*> {&greatGrandchild, &deep, &grandchild, &box, &name})
            child->setParent(nullptr);
    }
};

TEST_F(TaggedThemeTest, ChangeThemeRestylesTheTemplatesAndTheUsersThemeComesBack)
{
    // One tree of the same shape for each kind of template, so differences in the result come from
    // how the handler walks each kind.
    RowTemplate search, player, small, slot;
    // Only the picture slot has tagged images, one on the first level and one on the third.
    slot.box.setTag(QStringLiteral("ImageBox"));
    slot.deep.setTag(QStringLiteral("PicBorder"));
    signIn(2);
    openTaggedScreen();
    // Templates are handed over by pointer to their roots; the handler finds the rest through the
    // parent links.
    handler->templates.gameSearchRow = &search.root;
    handler->templates.playerRow = &player.root;
    handler->templates.playerRowSmall = &small.root;
    handler->templates.picSlotWithCaption = &slot.root;
    EXPECT_TRUE(search.root.source().isEmpty()) << "the pass at the start leaves the templates";

    handler->ChangeTheme(1);
    const Theme cartoon = cartoonTheme();
    EXPECT_EQ(search.root.source(), cartoon.scrollItemBackground);
    // The header walk reaches children and every second level below, not the grandchildren.
    EXPECT_EQ(search.name.fontFamily(), cartoon.textFont);
    // The grandchild sits on level 2 and is skipped, while name on level 1 and greatGrandchild on
    // level 3 are styled.
    EXPECT_TRUE(search.grandchild.fontFamily().isEmpty());
    EXPECT_EQ(search.greatGrandchild.fontFamily(), cartoon.textFont);
    // A row's direct texts only.
    EXPECT_EQ(player.name.fontFamily(), cartoon.textFont);
    EXPECT_TRUE(player.grandchild.fontFamily().isEmpty());
    EXPECT_EQ(small.root.tint(), QColor(255, 255, 225, 220));
    // A picture slot, at every depth.
    EXPECT_EQ(slot.box.source(), cartoon.imageBox);
    EXPECT_EQ(slot.deep.source(), cartoon.picBorder);
    EXPECT_EQ(slot.greatGrandchild.fontFamily(), cartoon.textFont);
    EXPECT_EQ(screen->popup()->source(), cartoon.popupPanelBackground);

    // Going back takes a full second restyling: each template and the shown widgets must lose the
    // cartoon look again.
    handler->ChangeTheme(session.settingsUser->theme);
    const Theme wood = woodTheme();
    EXPECT_EQ(search.root.source(), wood.scrollItemBackground);
    EXPECT_EQ(search.greatGrandchild.fontFamily(), wood.textFont);
    EXPECT_EQ(slot.deep.source(), wood.picBorder);
    EXPECT_EQ(screen->header()->fontFamily(), wood.textFont);
    EXPECT_EQ(screen->popup()->source(), wood.popupPanelBackground);
}

TEST_F(ThemeTest, ANumberOutsideTheFourGivesStone)
{
    // 0 is stone's own number; -1, 4 and 99 lie outside the range on both sides and fall back to
    // it.
    for (const int number : {0, -1, 4, 99})
        EXPECT_EQ(ThemeHandler::getTheme(number), stoneTheme()) << number;
    EXPECT_EQ(ThemeHandler::getTheme(1).name, "cartoon");
    EXPECT_EQ(ThemeHandler::getTheme(2).name, "wood");
    EXPECT_EQ(ThemeHandler::getTheme(3).name, "scifi");
}

double luminance(const QColor& c)
{
    // Turns an sRGB channel from 0 to 1 into linear light, with a straight part near black. A
    // channel of 0.5 gives about 0.21, so mid values are much darker than their number suggests.
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    // Green weighs most and blue least, as the eye sees them. The weights add up to 1, so white
    // gives 1 and black 0.
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour always goes on top, so the order of the arguments does not matter. Equal
    // colours give 1, and black on white gives 1.05 / 0.05 = 21. The 0.05 also keeps black from
    // dividing by zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(ThemeTest, EveryThemeKeepsItsTextReadable)
{
    for (int number = 0; number < 4; ++number) {
        const Theme theme = themeByNumber(number);
        SCOPED_TRACE(theme.name.toStdString());
        // A theme must carry the same number it is looked up by.
        EXPECT_EQ(theme.number, number);
        // 4.5 is the contrast that the WCAG guidelines ask for normal-sized text at level AA.
        EXPECT_GE(contrast(theme.text, theme.panel), 4.5);
        EXPECT_GE(contrast(theme.text, theme.panelRaised), 4.5);
        EXPECT_GE(contrast(theme.textDim, theme.panel), 4.5);
        EXPECT_GE(contrast(theme.onAccent, theme.accent), 4.5);
        EXPECT_GE(contrast(theme.danger, theme.panel), 4.5);
        EXPECT_FALSE(theme.backdrop.isEmpty());
    }
}

} // namespace
} // namespace vellomar

namespace vellomar {
namespace {

TEST(BackdropTest, EveryThemePaintsItsBackdropAtTheAskedSize)
{
    for (int number = 0; number < 4; ++number) {
        const Theme theme = themeByNumber(number);
        SCOPED_TRACE(theme.name.toStdString());
        const QString prefix = QStringLiteral("image://art/backdrop/");
        // Stops the test if the prefix is missing, since the mid() below would then cut into the
        // name itself.
        ASSERT_TRUE(theme.backdrop.startsWith(prefix));
        const QImage image = paintBackdrop(theme.backdrop.mid(prefix.size()), QSize(270, 480));
        ASSERT_EQ(image.size(), QSize(270, 480));
        // Painted, not a flat fill or a missing picture.
        EXPECT_NE(image.pixel(135, 5), image.pixel(135, 475));
        QSet<QRgb> colours;
        // Every fourth pixel each way gives 120 * 68 = 8160 samples, plenty to find more than 100
        // colours without reading the whole image.
        for (int y = 0; y < 480; y += 4)
            for (int x = 0; x < 270; x += 4)
                colours.insert(image.pixel(x, y));
        EXPECT_GT(colours.size(), 100);
    }
}

} // namespace
} // namespace vellomar

namespace vellomar {
namespace {

TEST(WidgetArtTest, EveryThemePaintsEachPartAtItsSizeAndEachStateLooksItsOwn)
{
    const auto opaqueShare = [](const QImage& image) {
        int opaque = 0;
        // Counts pixels that are nearly or fully opaque; the comparison adds 1 or 0. Soft edges
        // and shadows are left out.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                opaque += qAlpha(image.pixel(x, y)) > 200;
        return double(opaque) / (image.width() * image.height());
    };
    for (const char* theme : {"stone", "cartoon", "wood", "scifi"}) {
        SCOPED_TRACE(theme);
        const auto art = [theme](const char* part) {
            // The name is built as theme/part/number, the form that paintWidgetArt takes once the
            // image address prefix is removed.
            return paintWidgetArt(
                QStringLiteral("%1/%2/2").arg(QLatin1String(theme), QLatin1String(part)), QSize(320, 96));
        };
        // Each pair holds a part and its pressed or switched-on form. Naming std::pair in the
        // first entry fixes the type for the rest.
        for (const auto& [off, on] :
            {std::pair {"button", "buttonDown"}, {"accent", "accentDown"}, {"tile", "tileOn"}, {"track", "trackOn"}}) {
            const QImage a = art(off), b = art(on);
            ASSERT_EQ(a.size(), QSize(320, 96));
            // More than 0.7 of 320 * 96 = 30720 pixels must be solid, so a part fills its box and
            // is not just an outline.
            EXPECT_GT(opaqueShare(a), 0.7) << off;
            EXPECT_NE(a, b) << off << " and " << on << " look the same";
        }
        EXPECT_NE(art("button"), art("accent"));
    }
    // An unknown part gives a null image and not a blank one, which is what lets the next test
    // tell a sprite that cannot be painted.
    EXPECT_TRUE(paintWidgetArt(QStringLiteral("stone/nothing/1"), QSize(10, 10)).isNull());
}

TEST(WidgetArtTest, EverySpriteThatAThemeGivesIsPainted)
{
    for (int number = 0; number < 4; ++number) {
        const Theme t = themeByNumber(number);
        SCOPED_TRACE(t.name.toStdString());
        // toggle.defaultInner is left out, because a theme may have no inner mark, as cartoon
        // does.
        QStringList sprites {t.InputPanel, t.inputBoxBackground, t.popupPanelBackground, t.popupPanelBackground2,
            t.popupHeaderBackground, t.modalPanel, t.scrollWindow, t.scrollItemBackground, t.switchNo, t.switchYes,
            t.suitButton, t.footerBackground, t.imageBox, t.imageDescBox, t.pleaseWaitBack, t.playerTurnBox,
            t.scrollbarBackground, t.scrollbarHandle, t.backwardArrow, t.forwardArrow, t.picBorder,
            t.toggle.defaultOuter, t.toggle.selectedInner, t.toggle.selectedOuter, t.cameraGalleryToggle.defaultInner,
            t.cameraGalleryToggle.defaultOuter, t.cameraGalleryToggle.selectedInner,
            t.cameraGalleryToggle.selectedOuter};
        // A button setup added to or dropped from a theme shows up here before its sprites are
        // looked at.
        ASSERT_EQ(t.buttons.size(), 9U);
        for (const ButtonSetup& setup : t.buttons) {
            sprites << setup.def << setup.pressed;
            // Buttons without an icon would add an entry that names no picture.
            if (setup.hasIcon)
                sprites << setup.icon;
        }
        const QString prefix = QStringLiteral("image://art/widget/");
        for (const QString& sprite : sprites) {
            // The theme's name is part of the prefix, so a sprite borrowed from another theme
            // fails here as well as a malformed one.
            ASSERT_TRUE(sprite.startsWith(prefix + t.name + "/")) << sprite.toStdString();
            EXPECT_FALSE(paintWidgetArt(sprite.mid(prefix.size()), QSize(120, 60)).isNull()) << sprite.toStdString();
        }
        // Both arrows could be painted and still be the same picture, so they are compared with
        // each other.
        EXPECT_NE(paintWidgetArt(t.backwardArrow.mid(prefix.size()), QSize(64, 64)),
            paintWidgetArt(t.forwardArrow.mid(prefix.size()), QSize(64, 64)));
        EXPECT_EQ(t.textFont, t.headingFont);
    }
}

} // namespace
} // namespace vellomar

#include "ThemeTest.moc"
