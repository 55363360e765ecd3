#include "UtilsClasses/widgets/TextResizer.h"
#include "engine/Engine.h"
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
    Label header; // outlives the scenes that hold it
    const double canvasScale = 1;
    Engine engine {1};
    Session session;
    ThemeLook look;
    ThemeHandler* handler = nullptr;

    /// Opens a screen whose handler shows `showTheme` while no one is signed in.
    void openScreen(int showTheme)
    {
        engine.registerScene("Screen", [this, showTheme](Scene& scene) {
            handler = &scene.add<ThemeHandler>(session, look);
            handler->setShowTheme(showTheme);
        });
        engine.loadSceneNow("Screen");
        engine.step(1.0s / 60);
    }
    void signIn(int theme)
    {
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
    openScreen(3);
    EXPECT_EQ(look.current().name, "wood");
}

TEST_F(ThemeTest, APreviewRestylesTheShowingScreenAndTheUsersThemeComesBack)
{
    signIn(2);
    openScreen(0);
    int restyled = 0;
    QObject::connect(&look, &ThemeLook::changed, [&restyled] { ++restyled; });
    handler->ChangeTheme(1);
    EXPECT_EQ(look.current(), cartoonTheme());
    handler->ChangeTheme(session.settingsUser->theme);
    EXPECT_EQ(look.current(), woodTheme());
    EXPECT_EQ(restyled, 2);
}

TEST_F(ThemeTest, TextsBroughtToOneSizeAreMeasuredAgainInTheNewFonts)
{
    TextResizer* group = nullptr;
    engine.registerScene("Screen", [&](Scene& scene) {
        handler = &scene.add<ThemeHandler>(session, look);
        group = &scene.add<TextResizer>(std::vector<Label*> {&header}, canvasScale);
    });
    engine.loadSceneNow("Screen");
    engine.step(1.0s / 60);
    group->sizeChanged = true;
    group->hasReset = true;
    group->newSize = 18;
    handler->ChangeTheme(3);
    EXPECT_FALSE(group->hasReset);
    EXPECT_EQ(group->newSize, 1000);
    for (int i = 0; i < 15; ++i)
        engine.step(1.0s / 60);
    EXPECT_FALSE(group->sizeChanged);
}

TEST_F(ThemeTest, ANumberOutsideTheFourGivesStone)
{
    for (const int number : {0, -1, 4, 99})
        EXPECT_EQ(ThemeHandler::getTheme(number), stoneTheme()) << number;
    EXPECT_EQ(ThemeHandler::getTheme(1).name, "cartoon");
    EXPECT_EQ(ThemeHandler::getTheme(2).name, "wood");
    EXPECT_EQ(ThemeHandler::getTheme(3).name, "scifi");
}

double luminance(const QColor& c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(ThemeTest, EveryThemeKeepsItsTextReadable)
{
    for (int number = 0; number < 4; ++number) {
        const Theme theme = themeByNumber(number);
        SCOPED_TRACE(theme.name.toStdString());
        EXPECT_EQ(theme.number, number);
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
        ASSERT_TRUE(theme.backdrop.startsWith(prefix));
        const QImage image = paintBackdrop(theme.backdrop.mid(prefix.size()), QSize(270, 480));
        ASSERT_EQ(image.size(), QSize(270, 480));
        // Painted, not a flat fill or a missing picture.
        EXPECT_NE(image.pixel(135, 5), image.pixel(135, 475));
        QSet<QRgb> colours;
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
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                opaque += qAlpha(image.pixel(x, y)) > 200;
        return double(opaque) / (image.width() * image.height());
    };
    for (const char* theme : {"stone", "cartoon", "wood", "scifi"}) {
        SCOPED_TRACE(theme);
        const auto art = [theme](const char* part) {
            return paintWidgetArt(
                QStringLiteral("%1/%2/2").arg(QLatin1String(theme), QLatin1String(part)), QSize(320, 96));
        };
        for (const auto& [off, on] :
            {std::pair {"button", "buttonDown"}, {"accent", "accentDown"}, {"tile", "tileOn"}, {"track", "trackOn"}}) {
            const QImage a = art(off), b = art(on);
            ASSERT_EQ(a.size(), QSize(320, 96));
            EXPECT_GT(opaqueShare(a), 0.7) << off;
            EXPECT_NE(a, b) << off << " and " << on << " look the same";
        }
        EXPECT_NE(art("button"), art("accent"));
    }
    EXPECT_TRUE(paintWidgetArt(QStringLiteral("stone/nothing/1"), QSize(10, 10)).isNull());
}

} // namespace
} // namespace vellomar
