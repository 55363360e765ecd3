/*
 * Checks how dark a card's shadow is and where it falls, when the shadow mesh changes, and how the
 * arms of the tentacle effect grow and draw back. shadowOf() answers for one card without a
 * CardShadows object, while rebuild() works on the cards of a stage and raises the revision when
 * their shadows differ. The beads come from a static function that takes an age, so that test
 * needs no stage and can look at moments in any order.
 */
#include "presentation/effects/CardShadows.h"

#include "CardFixture.h"
#include "presentation/effects/TentacleBeads.h"

#include <algorithm>

namespace vellomar::testing {
namespace {

using CardShadowsTest = CardFixture;

TEST_F(CardShadowsTest, AShadowGoesWithItsCardAndMovesOffAsTheCardRises)
{
    CardObject made = matchCard({0, 0, 0});
    Card& card = *made.card;
    const CardShadows::Shadow resting = CardShadows::shadowOf(card);
    EXPECT_NEAR(resting.darkness, 0.65, 1e-6);
    EXPECT_NEAR(resting.centre.x(), card.transform().rendererPosition().x() + 0.18, 1e-5);

    card.transform().setPosition({0, 0, -10}); // towards the camera
    const CardShadows::Shadow lifted = CardShadows::shadowOf(card);
    // A risen card's shadow moves right and down and gets paler.
    EXPECT_GT(lifted.centre.x(), resting.centre.x());
    EXPECT_LT(lifted.centre.y(), resting.centre.y());
    EXPECT_LT(lifted.darkness, resting.darkness);
    card.transform().setPosition({0, 0, 0});

    struct Case {
        const char* state;
        std::function<void(Card&)> set;
        float darkness;
    };
    // A card without a shadow is expected to report darkness 0; the partial cases are fractions of
    // the resting 0.65.
    const std::vector<Case> cases {
        {"hidden mesh", [](Card& c) { c.setMeshVisible(false); }, 0},
        {"inactive", [](Card& c) { c.setActive(false); }, 0},
        {"standing, away from a table", [](Card& c) { c.castsShadow = false; }, 0},
        {"half burnt",
            [](Card& c) {
                c.setBurningFace(true);
                c.setBurnProgress(0.5F);
            },
            0},
        {"three quarters left to burn",
            [](Card& c) {
                // The shadow is gone at progress 0.5, so 0.75 is halfway from there to a whole
                // card: half of 0.65 is 0.325.
                c.setBurningFace(true);
                c.setBurnProgress(0.75F);
            },
            0.325F},
        {"face up, fading",
            [](Card& c) {
                c.flipped = true;
                c.setCardFaceImage(false);
                c.setCardFaceImageFade(true);
                // Here the fade scales the darkness directly: 0.5 of 0.65 is 0.325.
                c.setFaceFadeAlpha(0.5F);
            },
            0.325F},
    };
    for (const Case& c : cases) {
        // A new card for each case, so one state does not carry over into the next.
        CardObject other = matchCard({0, 0, 0});
        c.set(*other.card);
        EXPECT_NEAR(CardShadows::shadowOf(*other.card).darkness, c.darkness, 1e-5) << c.state;
    }
}

TEST_F(CardShadowsTest, TheMeshChangesOnlyWhenAShadowDoes)
{
    CardObject first = matchCard({-2, 0, 0});
    CardObject second = matchCard({2, 0, 0});
    CardShadows shadows;
    shadows.setStage(&stage);
    shadows.rebuild();
    EXPECT_EQ(shadows.shadowCount(), 2);
    // Compared relative to this value, so the number of rebuilds before it does not matter.
    const int revision = shadows.revision();
    // A step that sets a card where it already is: a table at rest draws nothing new.
    first.card->transform().setPosition({-2, 0, 0});
    shadows.rebuild();
    EXPECT_EQ(shadows.revision(), revision);
    second.card->setMeshVisible(false);
    shadows.rebuild();
    EXPECT_EQ(shadows.shadowCount(), 1);
    EXPECT_EQ(shadows.revision(), revision + 1);
}

TEST(TentacleBeads, ArmsReachUpFromBelowHoldThenDrawBackWhereTheyCameFrom)
{
    // The last bead of the first arm; bead 0 is its root.
    auto tip = [](float age) { return TentacleBeads::bead(0, TentacleBeads::kBeadsPerArm - 1, age, 3); };
    EXPECT_EQ(tip(0).radius, 0) << "nothing has grown yet";
    EXPECT_GT(TentacleBeads::bead(0, 0, 0.05F, 3).radius, 0) << "the roots come first";
    EXPECT_GT(tip(0.5F).radius, 0);
    EXPECT_GT(tip(0.5F).position.y(), TentacleBeads::bead(0, 0, 0.5F, 3).position.y()) << "the tips reach up";
    // The reach of an arm: the highest of its beads that shows.
    auto top = [](float age) {
        // Stays at this value if no bead shows. The check that the arm is still over its card at
        // 1.2 would then fail, so it also proves that something is visible.
        float highest = -1e9F;
        for (int bead = 0; bead < TentacleBeads::kBeadsPerArm; ++bead)
            if (const TentacleBeads::Bead b = TentacleBeads::bead(0, bead, age, 3); b.radius > 0)
                highest = std::max(highest, b.position.y());
        return highest;
    };
    EXPECT_LT(top(1.2F), top(0.55F) - 2) << "they draw back with their catch";
    EXPECT_GT(top(1.2F), TentacleBeads::bead(0, 0, 0.55F, 3).position.y() - 2)
        << "over their own card, not down across the cards below";
    for (int bead = 0; bead < TentacleBeads::kBeadsPerArm; ++bead)
        EXPECT_EQ(TentacleBeads::bead(0, bead, 1.85F, 3).radius, 0) << "gone once drawn back, bead " << bead;
    // The beads thin towards the tip and darken nowhere to black.
    EXPECT_LT(tip(0.5F).radius, TentacleBeads::bead(0, 0, 0.5F, 3).radius);
    // The value of a colour in HSV, its brightness, runs from 0 for black to 1.
    EXPECT_GT(tip(0.5F).color.valueF(), 0.3);
}

} // namespace
} // namespace vellomar::testing
