/*
 * Covers the way from a tap to the compared pair, the conditions that drop a tap, and the values a
 * card takes from the game and the screen. An accepted tap raises flags in table.state and logs
 * its calls in table.calls; the frames that follow turn the card and bring firstCardShown, or
 * secondCardShown and then compareCards. cardTransforming is shared by all cards and blocks taps
 * while it is set, so a test has to run frames until it clears before another tap counts.
 */
#include "CardFixture.h"

namespace vellomar::testing {
namespace {

using CardTapTest = CardFixture;

TEST_F(CardTapTest, TapStartsTheFlipAndTheTurnHandsBothCardsToTheTable)
{
    setGame(3, 24); // t = 4/3/3 s for match cards
    CardObject first = matchCard({-2, 3, 0});
    CardObject second = matchCard({2, 3, 0});
    const double t = 4.0 / 3 / 3;
    EXPECT_NEAR(first.open->timeForCardFlipBack(), t, 1e-6);

    first.open->onMouseDown();
    EXPECT_TRUE(table.state.isCardClicked);
    EXPECT_TRUE(table.state.firstCardClicked);
    EXPECT_TRUE(table.state.cardTransforming);
    EXPECT_TRUE(first.card->clicked);
    ASSERT_EQ(table.calls.size(), 2U);
    // Only the start of each call is compared, so what follows it in the text is left open. The
    // order matters: flipCardCall comes before cardClicked.
    EXPECT_EQ(table.calls[0].substr(0, 12), "flipCardCall");
    EXPECT_EQ(table.calls[1].substr(0, 15), "cardClicked h11");

    // Taps while the first card is on its way are ignored.
    second.open->onMouseDown();
    first.open->onMouseDown();
    EXPECT_EQ(table.calls.size(), 2U);

    const double held = runUntil(60, [&] { return first.open->holdingCard(); });
    ASSERT_GT(held, 0);
    // The photo overlay fades in after t, over t/2.
    runFor(60, t * 0.9);
    EXPECT_EQ(first.card->imageFadeAlpha(), 0);
    runFor(60, t * 0.7);
    EXPECT_NEAR(first.card->imageFadeAlpha(), 1, 1e-6);
    runUntil(60, [&] { return table.timeOf("firstCardShown") > 0; });
    EXPECT_EQ(table.state.firstCard, first.card);
    // The second tap would be dropped if it came before this flag clears.
    runUntil(60, [&] { return !table.state.cardTransforming; });

    second.open->onMouseDown();
    EXPECT_TRUE(table.state.stopPlayerTimeout);
    runUntil(60, [&] { return table.timeOf("secondCardShown") > 0; });
    EXPECT_EQ(table.state.secondCard, second.card);
    const double shown = table.timeOf("secondCardShown");
    runUntil(60, [&] { return !table.calls.empty() && table.calls.back() == "waitForCardToTurn"; });
    // At t = 0.444 s the comparison is due 2.333 s after the second card is shown, and
    // waitForCardToTurn another 1.444 s later. Two frames of slack cover the steps in which each
    // event is noticed.
    EXPECT_NEAR(table.timeOf("compareCards") - shown, 3 * t + 1, 2.0 / 60);
    EXPECT_NEAR(engine.time().count() - table.timeOf("compareCards"), t + 1, 2.0 / 60);
}

// Each condition is set alone and undone before the next, so every tap meets exactly one reason to
// be ignored. One check at the end is enough, since a call from any of the taps would still be in
// the list.
TEST_F(CardTapTest, GuardsIgnoreTapsSilently)
{
    CardObject made = matchCard();
    table.allowClicks = false;
    made.open->onMouseDown();
    table.allowClicks = true;
    table.state.cardTransforming = true;
    made.open->onMouseDown();
    table.state.cardTransforming = false;
    made.card->flipped = true;
    made.open->onMouseDown();
    made.card->flipped = false;
    made.open->ppScript = nullptr;
    made.open->onMouseDown();
    EXPECT_TRUE(table.calls.empty());
    EXPECT_FALSE(made.flip->getRotate());
}

TEST_F(CardTapTest, TapOnACardDealtThisFrameWaitsUntilTheCardCanTurn)
{
    // Dealt in the frame of the tap, as a refused flip's card comes back: not started yet.
    CardObject fresh = makeCard(*scene, session, stage);
    fresh.card->cardValue = QStringLiteral("h11");
    fresh.open->ppScript = &table;
    fresh.flip->table = &table;
    table.state.cardList.emplace_back(fresh.card);
    fresh.open->onMouseDown();
    EXPECT_TRUE(table.calls.empty()) << "the server hears of no card that cannot turn";
    EXPECT_FALSE(table.state.isCardClicked);
    // A refused tap must leave the flags down: a raised cardTransforming would also block the tap
    // after the next frame.
    EXPECT_FALSE(table.state.cardTransforming);

    frame(1.0 / 60);
    fresh.open->onMouseDown();
    EXPECT_EQ(table.calls.size(), 2U);
    EXPECT_GT(runUntil(60, [&] { return fresh.card->flipped; }), 0) << "the tap taken turns the card";
}

TEST_F(CardTapTest, TheTurningFlagBelongsToTheCardOnItsWayAndGoesWithIt)
{
    CardObject tapped = matchCard({-2, 3, 0});
    CardObject other = matchCard({2, 3, 0});
    tapped.open->onMouseDown();
    ASSERT_TRUE(table.state.cardTransforming);
    table.state.isCardClicked = false; // as after the flip's answer, so that only the flag guards

    // A card dealt while the first is on its way, as a refused flip's card comes back, starts
    // without opening the taps.
    matchCard({0, -3, 0});
    EXPECT_TRUE(table.state.cardTransforming) << "a fresh card's start cleared another card's flag";
    other.open->onMouseDown();
    EXPECT_FALSE(other.card->clicked);

    // The card on its way is taken away: the other cards may turn.
    tapped.card->destroy();
    frame(1.0 / 60);
    frame(1.0 / 60);
    // If the flag outlived its card, taps on the others would stay blocked with no turn left to
    // end it.
    EXPECT_FALSE(table.state.cardTransforming);
    other.open->onMouseDown();
    EXPECT_TRUE(other.card->clicked);
}

TEST_F(CardTapTest, HoldUnitFollowsTheGameSpeedAndTheWholeStepFormOfPreviews)
{
    struct Case {
        int speed;
        double atStart; ///< from the game's speed when the card starts
        double wholeStep; ///< from setTimeForCardFlipBack
    };
    // The start value is 4 / speed / 3 and the preview value drops the fraction of 4 / speed
    // first. They part only at speed 3: 4/3/3 = 0.444 against 1/3. Speeds 0 and -5 count as speed
    // 4.
    for (const Case& c : std::vector<Case> {{1, 4.0 / 3, 4.0 / 3}, {2, 2.0 / 3, 2.0 / 3}, {3, 4.0 / 9, 1.0 / 3},
             {4, 1.0 / 3, 1.0 / 3}, {0, 1.0 / 3, 1.0 / 3}, {-5, 1.0 / 3, 1.0 / 3}}) {
        setGame(c.speed, 24);
        CardObject made = matchCard();
        EXPECT_NEAR(made.open->timeForCardFlipBack(), c.atStart, 1e-6) << c.speed;
        made.open->setTimeForCardFlipBack(c.speed);
        EXPECT_NEAR(made.open->timeForCardFlipBack(), c.wholeStep, 1e-6) << c.speed;
    }
}

TEST_F(CardTapTest, CloseUpCameraComesFromTheTablesByCountAndScreenShape)
{
    // Game and viewport are set before each card is made, as the card picks its camera place from
    // them. Heights of 2340 and 1920 over a width of 1080 give ratios of 2.17 and 1.78, one on
    // each side of the switch. A count of 7 has no entry and leaves the zero vector.
    setGame(4, 6);
    stage.setViewport({1080, 2340}); // twice as tall as wide: the nearer close-up
    CardObject tall = matchCard();
    EXPECT_EQ(tall.flip->cameraLocation, QVector3D(0, -0.8F, -40));
    stage.setViewport({1080, 1920});
    CardObject normal = matchCard();
    EXPECT_EQ(normal.flip->cameraLocation, QVector3D(0, -0.8F, -45));
    setGame(4, 7);
    CardObject unknown = matchCard();
    EXPECT_EQ(unknown.flip->cameraLocation, QVector3D(0, 0, 0));
}

TEST_F(CardTapTest, StartRotateFlipsWithoutServerCallAndWithoutCompareWhenAlone)
{
    CardObject made = matchCard();
    // Without ppScript a tap would be ignored, but startRotate does not go through that check and
    // turns the card anyway.
    made.open->ppScript = nullptr;
    made.open->startRotate();
    runFor(60, 6);
    EXPECT_TRUE(table.calls.empty());
    EXPECT_TRUE(made.card->flipped);
    EXPECT_FALSE(made.open->holdingCard());
}

TEST_F(CardTapTest, RayPicksTheNearestActiveCard)
{
    CardObject left = matchCard({-2, 0, 0});
    CardObject right = matchCard({2, 0, 0});
    const QVector3D eye {0, 0, -45};
    // rayHit answers for one card at a time: above 0 is a hit, below 0 a miss.
    auto hit = [&](Card& card, QVector3D at) { return card.rayHit(eye, (at - eye).normalized()); };
    EXPECT_GT(hit(*left.card, {-2, 2, 0}), 0);
    EXPECT_LT(hit(*right.card, {-2, 2, 0}), 0);
    EXPECT_LT(hit(*left.card, {-2, 2.6F, 0}), 0); // above the card's top edge
    right.card->transform().setEulerAngles({0, 180, 0});
    // The point lies 1.7 to the side of the centre, so a card turned by 180 degrees must still be
    // hit across its width.
    EXPECT_GT(hit(*right.card, {3.7F, 0, 0}), 0);
    right.card->setActive(false);
    // The ray goes straight at the card's centre, so only the inactive state can make it miss.
    EXPECT_LT(hit(*right.card, {2, 0, 0}), 0);
}

} // namespace
} // namespace vellomar::testing
