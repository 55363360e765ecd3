// The picked theme on the new-game screens, reached as a player reaches them: a theme saved in
// the main screen's settings, then Create Game, the card backs of the options, the picture
// slots with captions and without, a saved set and its pictures' grid, and the wait while the
// pictures go. Whatever is made from the run's templates wears that theme; before any pick it
// keeps the kit's own look.

#include "DataStructs/Records.h"
#include "Images/PictureFile.h"
#include "app/Application.h"
#include "app/ScreenItems.h"
#include "presentation/theme/Themes.h"
#include "support/AppWindowTest.h"

#include <QFont>
#include <QImage>
#include <QQuickItem>
#include <QUrl>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <set>
#include <string>

namespace vellomar::testing {
namespace {

using Sprites = std::set<std::string>;

/// The theme's widget sprites that shown images under `item` draw, without their pixel density.
Sprites spritesDrawn(QQuickItem* item)
{
    Sprites drawn;
    if (!item || !item->isVisible() || item->opacity() == 0)
        return drawn;
    if (item->inherits("QQuickImage")) {
        const QString source = item->property("source").toUrl().toString();
        if (source.startsWith(QLatin1String("image://art/widget/")))
            drawn.insert(source.left(source.lastIndexOf(QLatin1Char('/'))).toStdString());
    }
    for (QQuickItem* child : item->childItems())
        drawn.merge(spritesDrawn(child));
    return drawn;
}

/// The font of the shown text under `item` that reads `text`; empty when there is none.
std::string fontOf(QQuickItem* item, const QString& text)
{
    std::string family;
    screenItems::walk(item, [&](QQuickItem* each) {
        if (each->inherits("QQuickText") && screenItems::shown(each) && each->property("text").toString() == text)
            family = each->property("font").value<QFont>().family().toStdString();
        return family.empty();
    });
    return family;
}

/// The kit's own painting of a part in the player's theme, stone.
std::string kit(const char* part)
{
    return "image://art/widget/stone/" + std::string(part);
}

/// What the player picks in the settings before creating a game: nothing, or a theme.
struct Pick {
    const char* name; ///< the theme's tile in the settings, or null for no pick
    Theme theme;
};

void PrintTo(const Pick& pick, std::ostream* out)
{
    *out << (pick.name ? pick.name : "no pick");
}

/// What each thing made from a template draws after `pick`.
struct Looks {
    Sprites picture, caption, picked, unpicked, load, remove, tile, wait;
    std::string captionFont, setNameFont;
};

Looks looksAfter(const Pick& pick)
{
    const std::string body = stoneTheme().bodyFont.toStdString();
    if (!pick.name)
        return {.picture = {},
            .caption = {},
            .picked = {kit("tileOn")},
            .unpicked = {kit("tile")},
            .load = {kit("button")},
            .remove = {kit("button")},
            .tile = {},
            .wait = {},
            .captionFont = body,
            .setNameFont = body};
    const Theme& t = pick.theme;
    const auto s = [](const QString& sprite) { return sprite.toStdString(); };
    Sprites unpicked {s(t.toggle.defaultOuter)};
    if (!t.toggle.defaultInner.isEmpty())
        unpicked.insert(s(t.toggle.defaultInner));
    return {.picture = {s(t.picBorder), s(t.imageBox)},
        .caption = {s(t.imageDescBox), s(t.InputPanel)},
        .picked = {s(t.toggle.defaultOuter)},
        .unpicked = unpicked,
        .load = {s(t.buttons[int(ButtonTag::ReadyButton)].def)},
        .remove = {s(t.buttons[int(ButtonTag::SecondaryButton)].def)},
        .tile = {s(t.picBorder), s(t.imageBox)},
        .wait = {s(t.pleaseWaitBack)},
        .captionFont = s(t.textFont),
        .setNameFont = s(t.textFont)};
}

struct ThemedCreationTest : AppWindowTest, ::testing::WithParamInterface<Pick> {
    void SetUp() override
    {
        // The settings are taken; the game is never answered, so Next waits on the picture screen.
        app = machine.makeApplication([](Scheduler& scheduler) -> std::unique_ptr<HttpClient> {
            CannedNetwork::Answers answers = CannedNetwork::mainScreen();
            answers.emplace_back("/update/", "{}");
            return std::make_unique<CannedNetwork>(scheduler, std::move(answers));
        });
        signIn(UserData {.id = 12, .login_name = "Ruth", .friend_code = "KX4-2PQ"});
        // A set saved in an earlier game.
        std::vector<Picture> pictures;
        for (const char* caption : {"The old mill", "Ducks", "Hay bales"}) {
            QImage picture(523, 841, QImage::Format_RGB32);
            picture.fill(QColor::fromHsv(40 + int(pictures.size()) * 90, 140, 230));
            pictures.push_back({"", caption, encodeUploadJpeg(picture)});
        }
        QImage strip(186, 100, QImage::Format_RGB32);
        strip.fill(QColor(120, 170, 210));
        app->files().imagesPresets.save(pictures, strip, "Valley walk");
    }
    QString sceneName() { return app->engine().activeScene()->name(); }
    /// A file name for the screenshots of this pick.
    static QString shot(const char* what, const Pick& pick)
    {
        return QStringLiteral("%1-%2.png")
            .arg(QLatin1String(what), pick.name ? pick.theme.name : QStringLiteral("kit"));
    }
};

TEST_P(ThemedCreationTest, WhatTheNewGameScreensMakeFromTemplatesWearsThePickedTheme)
{
    WarningGuard guard;
    const Pick pick = GetParam();
    const Looks want = looksAfter(pick);
    WindowDriver driver = showMainScreen();
    if (pick.name) {
        ASSERT_TRUE(pickTheme(driver, pick.name)) << names(driver);
    }

    // The options: the card backs, the newest picked.
    ASSERT_TRUE(driver.click(QStringLiteral("Create Game")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Skip to the game's options"))) << names(driver);
    ASSERT_TRUE(driver.click(QStringLiteral("Skip to the game's options")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Choose the card back"), 8000)) << names(driver);
    driver.settle(800);
    ASSERT_TRUE(driver.click(QStringLiteral("Choose the card back")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Card back 50"))) << names(driver);
    ASSERT_TRUE(driver.click(QStringLiteral("Card back 50")));
    driver.settle(400);
    EXPECT_EQ(spritesDrawn(driver.find(QStringLiteral("Card back 50"))), want.picked);
    EXPECT_EQ(spritesDrawn(driver.find(QStringLiteral("Card back 49"))), want.unpicked);
    driver.save(shot("creation-card-backs", pick));
    ASSERT_TRUE(driver.click(QStringLiteral("Choose")));
    EXPECT_EQ(app->session().game->card_style, -50);
    driver.settle(500);
    ASSERT_TRUE(driver.click(QStringLiteral("Players 3"))); // two slots, fewer than the set's pictures

    // The slots, in a game with captions and then in one without (the same slots, their captions
    // switched off), which keeps the pictures.
    ASSERT_TRUE(app->session().game->descriptions);
    for (const bool captions : {true, false}) {
        SCOPED_TRACE(captions ? "captions" : "no captions");
        if (!captions) {
            ASSERT_TRUE(driver.click(QStringLiteral("Back")));
            ASSERT_TRUE(driver.waitFor(QStringLiteral("Captions"), 8000)) << names(driver);
            driver.settle(800);
            ASSERT_TRUE(driver.click(QStringLiteral("Captions")));
            ASSERT_FALSE(app->session().game->descriptions);
        }
        ASSERT_TRUE(driver.click(QStringLiteral("Next")));
        ASSERT_TRUE(driver.waitUntil([&] { return sceneName() == QStringLiteral("ImagesPortrait"); }, 5000));
        ASSERT_TRUE(driver.waitFor(QStringLiteral("Picture 1"))) << names(driver);
        driver.settle(2800); // the slots come in
        for (const char* slot : {"Picture 1", "Picture 2"})
            EXPECT_EQ(spritesDrawn(driver.find(QString::fromLatin1(slot))), want.picture) << slot;
        EXPECT_EQ(spritesDrawn(driver.find(QStringLiteral("Caption 1"))), want.caption);
        if (!captions)
            break;

        // A saved set, its pictures chosen in the grid for the two slots.
        ASSERT_TRUE(driver.click(QStringLiteral("Load set")));
        ASSERT_TRUE(driver.waitFor(QStringLiteral("Load set Valley walk"))) << names(driver);
        driver.settle(400);
        EXPECT_EQ(spritesDrawn(driver.find(QStringLiteral("Load set Valley walk"))), want.load);
        EXPECT_EQ(spritesDrawn(driver.find(QStringLiteral("Delete set Valley walk"))), want.remove);
        EXPECT_EQ(fontOf(window->quickWindow()->contentItem(), QStringLiteral("Valley walk")), want.setNameFont);
        driver.save(shot("pictures-set-list", pick));
        ASSERT_TRUE(driver.click(QStringLiteral("Load set Valley walk")));
        ASSERT_TRUE(driver.waitFor(QStringLiteral("Set picture 3"))) << names(driver);
        driver.settle(400);
        ASSERT_TRUE(driver.click(QStringLiteral("Set picture 1")));
        ASSERT_TRUE(driver.click(QStringLiteral("Set picture 2")));
        for (const char* tile : {"Set picture 1", "Set picture 3"})
            EXPECT_EQ(spritesDrawn(driver.find(QString::fromLatin1(tile))), want.tile) << tile;
        driver.save(shot("pictures-set-grid", pick));
        ASSERT_TRUE(driver.click(QStringLiteral("Use chosen")));
        ASSERT_TRUE(driver.click(QStringLiteral("Close pictures of the set")));
        ASSERT_TRUE(driver.waitFor(QStringLiteral("Next"))) << names(driver);
        driver.settle(500);
        EXPECT_EQ(fontOf(driver.find(QStringLiteral("Caption 2")), QStringLiteral("Ducks")), want.captionFont);
        driver.save(shot("pictures-slots", pick));
    }
    driver.save(shot("pictures-slots-no-captions", pick));

    // Next, while the game is set up.
    ASSERT_TRUE(driver.click(QStringLiteral("Next")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("Sending your pictures…"))) << names(driver);
    driver.settle(400);
    EXPECT_EQ(spritesDrawn(driver.find(QStringLiteral("Sending your pictures…"))->parentItem()), want.wait);
    driver.save(shot("pictures-please-wait", pick));
    EXPECT_TRUE(guard.warnings().isEmpty()) << guard.warnings().join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Picks, ThemedCreationTest,
    ::testing::Values(Pick {nullptr, stoneTheme()}, Pick {"Cartoon", cartoonTheme()}, Pick {"Sci-fi", sciFiTheme()}),
    [](const ::testing::TestParamInfo<Pick>& param) {
        return param.param.name ? param.param.theme.name.toStdString() : std::string("NoPick");
    });

} // namespace
} // namespace vellomar::testing
