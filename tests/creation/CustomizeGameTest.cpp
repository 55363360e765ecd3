/*
 * Runs the customize screen in virtual time and checks that choices made on its toggles reach
 * session().game, and that previews played on the card do not replace that game. openWith puts a
 * game in the session before the screen opens, because the screen takes its first state from it.
 * Flip and match styles are picked on a panel that one call opens and another confirms, and the
 * game is compared after the confirming call, whereas speed, turn time and the flags are written
 * as soon as a toggle changes.
 */
#include "CreationFixture.h"
#include "PersistentData/PlayerDataLoader.h"
#include "creation/CardBackPicker.h"
#include "creation/CustomizeGameScript.h"
#include "presentation/art/CardArtLibrary.h"
#include "presentation/cards/Card.h"
#include "presentation/cards/CardStyles.h"
#include "presentation/cards/FlipScript.h"

namespace vellomar::testing {
namespace {

class CustomizeGameTest : public CreationFixture {
protected:
    CustomizeGameScript& openWith(std::optional<Game> stored)
    {
        session().game = stored;
        return open<CustomizeGameScript>("CustomizeGamePortrait");
    }
    static Game storedGame()
    {
        Game g = PrevGameDataLoader::makeGenericGameData("Friday night");
        g.card_flip = 2;
        g.match_animation = 5;
        g.game_speed = 4;
        return g;
    }
    /// Steps until `done` holds; the seconds it took, or -1 after `limit`.
    double until(const std::function<bool()>& done, double limit = 20)
    {
        // Time is measured from this call, not from the pick before it, and at least one frame
        // passes before done is asked. A result of -1 fails every EXPECT_GT and ASSERT_GT it is
        // used in here, so a timeout needs no check of its own.
        const double start = engine().time().count();
        while (engine().time().count() - start < limit) {
            step(1.0 / 60);
            if (done())
                return engine().time().count() - start;
        }
        return -1;
    }
};

TEST_F(CustomizeGameTest, TheStoredGameShowsWithoutAPreview)
{
    loadBuiltInBacks(3);
    Game stored = storedGame();
    stored.player_turn_time = 45;
    stored.password_needed = true;
    stored.extra_turn = true;
    CustomizeGameScript& screen = openWith(stored);
    EXPECT_EQ(screen.currentAnimation()->text(), QStringLiteral("Front Flip"));
    EXPECT_EQ(screen.currentMatchAnimation()->text(), QStringLiteral("Tentacles"));
    EXPECT_TRUE(screen.animToggles()->forCount(2)->isOn());
    EXPECT_TRUE(screen.flipToggleEnabled);
    EXPECT_FALSE(screen.card().card->isActive()) << "the stored style plays no preview";
    EXPECT_FALSE(screen.cardFlipPanel()->isVisible());
    EXPECT_TRUE(screen.playerTurnToggles()->forCount(30)->isOn());
    EXPECT_EQ(game().player_turn_time, 30) << "45 s is no choice: it becomes 30";
    EXPECT_TRUE(screen.privateGame()->isOn());
    EXPECT_EQ(screen.privateGameText()->text(), QStringLiteral("Game will not be searchable by the general public"));
    EXPECT_FALSE(screen.privateGamePopup()->isVisible());
    EXPECT_TRUE(screen.playerCountIncCreator()->isOn());
    EXPECT_EQ(screen.cardBackImage()->source(), CardBackPicker::backSource(-18));
    EXPECT_EQ(screen.card().card->backSource(), CardArtLibrary::backKey(-18));

    screen.privateGame()->setIsOn(false);
    EXPECT_TRUE(screen.privateGamePopup()->isVisible()) << "every change after the first shows the popup";
    EXPECT_EQ(screen.privateGameText()->text(), QStringLiteral("Game will be searchable by the general public"));
    EXPECT_FALSE(game().password_needed);
}

TEST_F(CustomizeGameTest, WithoutAGameATestingGameIsSetUp)
{
    openWith(std::nullopt);
    ASSERT_TRUE(session().game);
    EXPECT_EQ(game().name, "testing");
    EXPECT_EQ(game().card_style, -18);
}

TEST_F(CustomizeGameTest, EveryFlipStylePlaysOnThePreviewAndComesBack)
{
    CustomizeGameScript& screen = openWith(storedGame());
    for (int style = 1; style <= 8; ++style) {
        SCOPED_TRACE(style);
        screen.openFlipStyles();
        EXPECT_EQ(screen.anims()->state(), QStringLiteral("FlyOut"));
        screen.animToggles()->forCount(style)->setIsOn(true);
        if (style == 2) { // already chosen: a pick of the same tile changes nothing
            screen.selectAnimation();
            continue;
        }
        // The checks follow the preview in order: the panel makes way for the card, the card shows
        // its other side, the panel returns, and a moment later the card hides, turned back by
        // then.
        EXPECT_TRUE(screen.card().card->isActive());
        EXPECT_FALSE(screen.cardFlipPanel()->isVisible());
        ASSERT_GT(until([&] { return screen.card().card->flipped; }), 0.6);
        ASSERT_GT(until([&] { return screen.cardFlipPanel()->isVisible(); }), 0);
        EXPECT_GT(until([&] { return !screen.card().card->isActive(); }), 0.25);
        EXPECT_FALSE(screen.card().card->flipped) << "turned back before it hides";
        screen.selectAnimation();
        EXPECT_EQ(game().card_flip, style);
        EXPECT_EQ(screen.currentAnimation()->text(), flipStyleName(style));
        EXPECT_TRUE(screen.showingMain);
    }
    EXPECT_EQ(game().name, "Friday night") << "the previews leave the game being set up alone";
}

TEST_F(CustomizeGameTest, RandomIsChosenWithoutAPreview)
{
    CustomizeGameScript& screen = openWith(storedGame());
    screen.openFlipStyles();
    // 9 stands for random among the flip styles and 13 among the match animations. The number
    // itself is stored in the game, not a style drawn from it.
    screen.animToggles()->forCount(9)->setIsOn(true);
    EXPECT_FALSE(screen.card().card->isActive());
    EXPECT_TRUE(screen.cardFlipPanel()->isVisible());
    screen.selectAnimation();
    EXPECT_EQ(game().card_flip, 9);
    screen.openMatchStyles();
    screen.matchToggles()->forCount(13)->setIsOn(true);
    EXPECT_FALSE(screen.card().card->isActive());
    screen.selectMatchAnim();
    EXPECT_EQ(game().match_animation, 13);
    EXPECT_EQ(screen.currentMatchAnimation()->text(), QStringLiteral("Random"));
}

TEST_F(CustomizeGameTest, EveryMatchAnimationPlaysAndTheCardIsPutBack)
{
    CustomizeGameScript& screen = openWith(storedGame());
    screen.openMatchStyles();
    // The card is already turned by 180 degrees about the y axis when the panel opens, before
    // anything has been picked.
    EXPECT_EQ(screen.card().card->transform().eulerAngles(), QVector3D(0, 180, 0));
    for (int anim = 0; anim <= 12; ++anim) {
        if (anim == 5)
            continue; // the stored one
        SCOPED_TRACE(anim);
        screen.matchToggles()->forCount(anim)->setIsOn(true);
        EXPECT_TRUE(screen.card().card->isActive()) << "the first pick previews too";
        EXPECT_FALSE(screen.cardMatchPanel()->isVisible());
        // The panel returns once the animation is over, and the card is hidden by then. This takes
        // more than 0.6 s, so an animation that ended at once would fail.
        ASSERT_GT(until([&] { return screen.cardMatchPanel()->isVisible(); }), 0.6);
        EXPECT_FALSE(screen.card().card->isActive());
        // The card is put back in two stages: place and size are checked after 1.25 s, the face
        // and the burn value only after 1.5 s more. Both waits also let the next round start on a
        // restored card.
        step(1.25);
        ASSERT_TRUE(screen.card().card) << "a preview never removes its card";
        EXPECT_EQ(screen.card().card->transform().position(), QVector3D(0, 0, 0));
        EXPECT_EQ(screen.card().card->transform().scale(), QVector3D(1, 1, 1));
        step(1.5); // a fade is undone a moment after it ends
        EXPECT_TRUE(screen.card().card->cardFaceImageVisible());
        EXPECT_FLOAT_EQ(screen.card().card->burnProgress(), 1);
    }
    // Confirmed once, after the loop, so only the last of the twelve picks counts.
    screen.selectMatchAnim();
    EXPECT_EQ(game().match_animation, 12);
}

TEST_F(CustomizeGameTest, ConfirmingWithoutAPickKeepsTheStoredAnimation)
{
    CustomizeGameScript& screen = openWith(storedGame());
    screen.openMatchStyles();
    // Nothing was picked, so confirming must not put a default in place of 5.
    screen.selectMatchAnim();
    EXPECT_EQ(game().match_animation, 5);
}

TEST_F(CustomizeGameTest, SpeedTurnTimeAndFlagsAreWrittenIntoTheGame)
{
    CustomizeGameScript& screen = openWith(storedGame());
    screen.gameSpeedToggles()->forCount(2)->setIsOn(true);
    EXPECT_EQ(game().game_speed, 2);
    // The speed reaches the preview card at once as well: choice 2 gives a flip speed of 300.
    EXPECT_FLOAT_EQ(screen.card().flip->speed(), 300);
    screen.playerTurnToggles()->forCount(0)->setIsOn(true);
    EXPECT_EQ(game().player_turn_time, 0);
    screen.myLocationOnly()->setIsOn(true);
    screen.numberCardBacks()->setIsOn(true);
    screen.playerCountIncCreator()->setIsOn(true);
    EXPECT_TRUE(game().limit_by_location);
    EXPECT_TRUE(game().number_card_backs);
    EXPECT_TRUE(game().extra_turn);
}

TEST_F(CustomizeGameTest, CyclingTheBackShowsLoadedBacksOnlyAndKeepsTheChoice)
{
    loadBuiltInBacks(3);
    session().cardStyleSprites.insertOrAssign(300, QImage()); // its picture has not arrived
    CustomizeGameScript& screen = openWith(storedGame());
    std::vector<int> shown;
    // Three backs are loaded and the game starts on -18, so the third click comes round to it and
    // the fourth is at -19 again. 300 would turn up among these if a missing picture were not
    // passed over.
    for (int i = 0; i < 4; ++i) {
        screen.cycleCardClick();
        shown.push_back(screen.currCardBack);
    }
    EXPECT_EQ(shown, (std::vector<int> {-19, -20, -18, -19}));
    EXPECT_EQ(screen.card().card->backSource(), CardArtLibrary::backKey(-19));
    EXPECT_EQ(game().card_style, -19) << "the back tried is the game's";
    EXPECT_EQ(screen.cardBacks()->chosenStyle(), -19) << "and the grid's choice";
}

TEST_F(CustomizeGameTest, EscapeGoesBackOnlyFromTheMainPanel)
{
    CustomizeGameScript& screen = openWith(storedGame());
    screen.openFlipStyles();
    engine().input().queueKey(Input::Key::Back);
    // Leaving takes at most 1.2 s from the main panel, as the second half shows, so 1.5 s without
    // a change of scene proves that the key had no effect here.
    step(1.5);
    EXPECT_EQ(sceneName(), QStringLiteral("CustomizeGamePortrait"));
    screen.selectAnimation();
    engine().input().queueKey(Input::Key::Back);
    step(1.2);
    EXPECT_EQ(sceneName(), QStringLiteral("CreateGamePortrait"));
    EXPECT_TRUE(app->files().prevGame.getPrevGameData()) << "the way back keeps the choices";
}

TEST_F(CustomizeGameTest, NextSavesAndLeavesOnceForThePictures)
{
    CustomizeGameScript& screen = openWith(storedGame());
    screen.gameSpeedToggles()->forCount(3)->setIsOn(true);
    screen.saveOptionsClick();
    // The second click comes before any frame has passed, so the screen itself has to stop it; a
    // single Leave in the history proves that it does.
    screen.saveOptionsClick();
    EXPECT_EQ(screen.anims()->history(), QStringList {QStringLiteral("Leave")});
    // The game is on file before a frame is stepped: saving happens in the click, not on the way
    // out.
    std::optional<Game> saved = app->files().prevGame.getPrevGameData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->game_speed, 3);
    step(1.0 / 30);
    EXPECT_EQ(sceneName(), QStringLiteral("ImagesPortrait"));
}

} // namespace
} // namespace vellomar::testing
