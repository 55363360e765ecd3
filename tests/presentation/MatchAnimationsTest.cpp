/*
 * Plays the removal animations of matched cards on a test stage and checks what is heard, when the
 * card and its effect go, and that nothing is left behind. Most tests turn a card face up first,
 * because removing a face-down card only takes it off the table's list. removeCard covers the
 * whole removal including list and sound, while runRemoveAnim is called where only the animation
 * matters. Time moves only through runFor and runUntil, which step the engine at a given frame
 * rate.
 */
#include "CardFixture.h"
#include "presentation/cards/CardStyles.h"

#include <optional>

namespace vellomar::testing {
namespace {

struct MatchCase {
    int anim;
    std::string sound; ///< the card sound asked for: playSound...
    // In seconds of engine time; 0 means the card goes at once, while its effect plays on.
    double removedAfter; ///< when the card goes, from the start
    // Empty for animations that the card plays on itself, without a separate effect object.
    std::optional<CardEffectKind> effect;
    // Counted from the start too, not from the card's removal, and read only when there is an
    // effect.
    double effectGoneAfter; ///< when its effect copy goes
};

// Removal times and clean-up of every animation, as each plays them.
const std::vector<MatchCase> kCases {
    {0, "GlassBreaking", 0, CardEffectKind::MeshBurst, 2.5},
    {1, "Explosion", 0, CardEffectKind::Teleport, 1.5},
    {2, "BurnAway", 1, std::nullopt, 0},
    {3, "Splode", 0.5, CardEffectKind::Splode, 2.0},
    {4, "Sparkler", 0.5, CardEffectKind::Sparkler, 2.0},
    {5, "Sparkler", 0.5, CardEffectKind::Tentacles, 2.0},
    {6, "Abducted", 2, CardEffectKind::Ascend, 2.0},
    {7, "Aurora", 2, CardEffectKind::Aurora, 2.0},
    {8, "Tornado", 3, CardEffectKind::Tornado, 3.0},
    {9, "Abducted", 3, CardEffectKind::Abducted, 3.0},
    {10, "FadeAway", 2, std::nullopt, 0},
    {11, "FlyUp", 1, std::nullopt, 0},
    {12, "PowerDown", 1.0 / 3, std::nullopt, 0},
    {-1, "GlassBreaking", 0, CardEffectKind::MeshBurst, 2.5},
    {13, "GlassBreaking", 0, CardEffectKind::MeshBurst, 2.5},
};

class MatchAnimationsTest : public CardFixture {
protected:
    /// A card lying face up at its grid place.
    CardObject faceUpCard()
    {
        CardObject made = matchCard();
        made.open->startRotate();
        // Waits for both: the card shows its face and the table no longer holds a click in
        // progress.
        runUntil(60, [&] { return made.card->flipped && !table.state.isCardClicked; });
        // Drops what was recorded so far, so that a test can expect exactly the sounds of its own
        // removal.
        sounds.matches.clear();
        return made;
    }
};

TEST_F(MatchAnimationsTest, EveryAnimationRemovesItsCardOnTimeAndCleansUp)
{
    // 15 cases at three frame rates; timings must come from elapsed time and not from a number of
    // frames.
    for (const double fps : {30.0, 60.0, 144.0})
        for (const MatchCase& c : kCases) {
            SCOPED_TRACE(::testing::Message() << "animation " << c.anim << " at " << fps << " fps");
            CardObject made = faceUpCard();
            // QPointer turns null when the card is destroyed, so the checks below can ask about a
            // card that may be gone.
            QPointer<Card> card = made.card;
            const double start = engine.time().count();
            made.close->removeCard(c.anim);
            ASSERT_EQ(sounds.matches.size(), 1U);
            EXPECT_EQ(sounds.matches[0], c.sound);
            // The card leaves the list at the call, even when its animation runs for seconds more.
            EXPECT_TRUE(table.state.cardList.empty());
            ASSERT_EQ(stage.effects().size(), c.effect ? 1 : 0);
            QPointer<CardEffect> effect = c.effect ? stage.effects().front() : nullptr;
            if (effect) {
                EXPECT_EQ(effect->kind(), *c.effect);
            }

            // Gone means destroyed or merely inactive, whichever comes first. The 10 bounds the
            // wait if neither happens.
            const double removed = runUntil(
                fps, [&] { return !card || !card->isActive(); }, 10);
            // Allows three frames plus a millisecond: about 0.101 s at 30 fps but only 0.022 s at
            // 144.
            EXPECT_NEAR(removed, c.removedAfter, 3 / fps + 1e-3);
            if (effect) {
                // This wait begins when the card went, so the check below uses the time since the
                // start. For animation 4 the card goes at 0.5 and the effect at 2.0, making `gone`
                // about 1.5.
                const double gone = runUntil(
                    fps, [&] { return !effect; }, 10);
                EXPECT_NEAR(engine.time().count() - start, c.effectGoneAfter, 3 / fps + 1e-3) << gone;
            }
            // A card that was only inactive above gets a few more frames in which to be destroyed.
            runFor(fps, 0.1);
            EXPECT_FALSE(card) << "the card and its companions are destroyed";
            EXPECT_TRUE(stage.cards().isEmpty());
            EXPECT_TRUE(stage.effects().isEmpty());
            EXPECT_EQ(engine.tweens().isTweening(nullptr), false);
        }
}

TEST_F(MatchAnimationsTest, EffectOutlivesItsCard)
{
    CardObject made = faceUpCard();
    made.close->removeCard(3);
    // Animation 3 removes its card at 0.5 s and its effect at 2.0 s, so 0.6 s falls between the
    // two and 2.1 s after both.
    runFor(60, 0.6);
    ASSERT_EQ(stage.effects().size(), 1);
    EXPECT_TRUE(stage.cards().isEmpty());
    runFor(60, 1.5);
    EXPECT_TRUE(stage.effects().isEmpty());
}

TEST_F(MatchAnimationsTest, RemovingAFaceDownCardOnlyTakesItOffTheList)
{
    // Left face down on purpose: faceUpCard is not used here.
    CardObject made = matchCard();
    made.close->removeCard(11);
    EXPECT_TRUE(table.state.cardList.empty());
    EXPECT_TRUE(sounds.matches.empty());
    runFor(60, 2);
    // Animation 11 would have removed a face-up card after 1 s; after 2 s this one has neither
    // gone nor moved.
    EXPECT_TRUE(made.card->isActive());
    EXPECT_EQ(made.card->transform().position(), QVector3D(2, 3, 0));
}

TEST_F(MatchAnimationsTest, ShrinkEndsAtNothingAfterAThirdOfASecond)
{
    CardObject made = faceUpCard();
    QPointer<Card> card = made.card;
    made.close->runRemoveAnim(12);
    // Just before the end at 1/3 s: the card must still have some size, and 0.05 s later it must
    // be gone.
    runFor(60, 0.3);
    ASSERT_TRUE(card);
    EXPECT_GT(card->transform().scale().x(), 0);
    runFor(60, 0.05);
    // By now the card may be destroyed already, so the pointer is tested before it is used.
    EXPECT_FALSE(card && card->isActive());
}

TEST_F(MatchAnimationsTest, BurnBurnsTheFaceDownToNothing)
{
    CardObject made = faceUpCard();
    QPointer<Card> card = made.card;
    made.close->runRemoveAnim(2);
    EXPECT_TRUE(card->burningFaceVisible());
    EXPECT_FALSE(card->cardFaceImageVisible());
    runFor(60, 0.5);
    // The burn lasts 1 s, so half a second in it stands at one half, give or take about two
    // frames.
    EXPECT_NEAR(card->burnProgress(), 0.5F, 0.03F);
}

TEST_F(MatchAnimationsTest, TornadoStandsBetweenTheCardsFootAndTheCamera)
{
    CardObject made = faceUpCard();
    made.close->runRemoveAnim(8);
    ASSERT_EQ(stage.effects().size(), 1);
    const QVector3D at = stage.effects().front()->transform()->position();
    // Two units of depth towards the camera from a quarter height below the card's centre.
    EXPECT_NEAR(at.z(), -2, 1e-4);
    const QVector3D bottom {2, 3 - 1.25F, 0};
    const QVector3D towards = (stage.cameraPosition() - bottom).normalized();
    // The cross product of two unit vectors is zero when they lie on one line, so the effect
    // stands on the line from the card's foot to the camera. It would be zero on the opposite side
    // as well; the z check above settles the side.
    EXPECT_LT(QVector3D::crossProduct((at - bottom).normalized(), towards).length(), 1e-4F);
}

TEST_F(MatchAnimationsTest, TurnBackRestartsFromTheTopWhenCalledTwice)
{
    CardObject made = faceUpCard();
    made.close->closeCard();
    runFor(60, 0.2);
    made.close->closeCard();
    // Measured from the second call. Had the first turn simply gone on, only about 0.1 s would be
    // left, not 0.3.
    const double took = runUntil(60, [&] { return !made.card->flipped; });
    EXPECT_NEAR(took, 0.3, 2.0 / 60);
    made.close->closeCard(); // face down: left alone
    EXPECT_FALSE(made.close->needToClose());
}

TEST_F(MatchAnimationsTest, PreviewResetsBringTheCardBack)
{
    // A preview card plays its animation face down, so it stays for its screen to reset.
    CardObject made = matchCard();
    made.close->runRemoveAnim(10);
    // The fade takes 2 s, so it is complete here and the face is at alpha 0.
    runFor(60, 2.1);
    ASSERT_TRUE(made.card->isActive());
    EXPECT_EQ(made.card->faceFadeAlpha(), 0);
    made.close->resetRemoveVars();
    made.close->resetBurn();
    made.close->resetFadeForPreview();
    // The face returns over time and not at the reset calls, so the state is checked only after
    // this run.
    runFor(60, 1.6);
    EXPECT_EQ(made.card->faceFadeAlpha(), 1);
    EXPECT_TRUE(made.card->cardFaceImageVisible());
    EXPECT_FALSE(made.card->cardFaceImageFadeVisible());
    EXPECT_TRUE(made.card->imageVisible());
}

} // namespace
} // namespace vellomar::testing
