/*
 * Plays the card decorations frame by frame in virtual time: enlarging a photo, the spinning
 * showcase, falling cards and the hopping pointer. Each test adds a script to the fixture's scene,
 * sets its public fields and steps the engine, then compares times and positions with values
 * worked out from the speeds. Since time moves in whole frames, the tolerances on times are a
 * frame or two wide.
 */
#include "CardFixture.h"
#include "engine/Widgets.h"
#include "presentation/cards/RevealCard.h"
#include "presentation/cards/RotateCard.h"

namespace vellomar::testing {
namespace {

using CardDecorTest = CardFixture;

TEST_F(CardDecorTest, RevealedCardComesUpInTheTimeItsSpeedGivesOneAtATime)
{
    // Game speed and the seconds a move should take. The times fit 1.2 divided by the speed: 4
    // gives 0.3 and 1 gives 1.2. Speed 0 cannot be divided by and is expected to take as long as
    // speed 4.
    for (const auto& [speed, expected] : std::vector<std::pair<int, double>> {{4, 0.3}, {1, 1.2}, {0, 0.3}}) {
        setGame(speed, 24);
        Dialog captions, buttons;
        Label text;
        CardObject a = matchCard({-2, 0, 0});
        CardObject b = matchCard({2, 0, 0});
        auto& upA = scene->add<RevealCard>(session, *a.card);
        auto& upB = scene->add<RevealCard>(session, *b.card);
        for (RevealCard* r : {&upA, &upB}) {
            r->ppScript = &table;
            r->init(-45, &captions, &buttons, &text, QStringLiteral("A fox"));
        }
        frame(1.0 / 60);
        EXPECT_NEAR(upA.moveTime(), expected, 1e-6);

        upA.onMouseDown(); // before the photo has faded in: it still moves
        const double took = runUntil(60, [&] { return upA.enlarged(); });
        EXPECT_NEAR(took, expected, 2.0 / 60);
        EXPECT_TRUE(captions.isVisible());
        EXPECT_FALSE(buttons.isVisible());
        EXPECT_EQ(text.text(), QStringLiteral("A fox"));
        // The depth given to init(), 15 units in front of the fixture's camera at z = -60.
        EXPECT_NEAR(a.card->transform().position().z(), -45, 1e-3);

        upB.onMouseDown(); // another card while one is up: ignored
        // At speed 1 half a second is too short to finish enlarging, so there it is the unmoved
        // position below that proves the click was ignored.
        runFor(60, 0.5);
        EXPECT_FALSE(upB.enlarged());
        EXPECT_EQ(b.card->transform().position(), QVector3D(2, 0, 0));

        upA.onMouseDown();
        // Waits for the move to end as well, because the position is then compared exactly.
        runUntil(60, [&] { return !upA.enlarged() && !upA.transforming(); });
        EXPECT_EQ(a.card->transform().position(), QVector3D(-2, 0, 0));
        EXPECT_FALSE(captions.isVisible());
        EXPECT_TRUE(buttons.isVisible());
        upB.onMouseDown();
        // runUntil() gives -1 on a timeout, so a positive time means the second card did come up.
        EXPECT_GT(runUntil(60, [&] { return upB.enlarged(); }), 0);
        a.card->destroy();
        b.card->destroy();
        frame(1.0 / 60);
    }
}

TEST_F(CardDecorTest, ShowcaseChangesItsLooksOncePerPassAndWaitsForFaces)
{
    CardObject made = matchCard();
    auto& spin = scene->add<RotateCard>(*made.card);
    spin.rotateSpeed = 90;
    frame(1.0 / 60);
    runFor(60, 1);
    EXPECT_EQ(spin.axis(), 0) << "no faces: it does not move";

    spin.cardFaces = {QStringLiteral("face:h1"), QStringLiteral("face:s2")};
    spin.backs = {QStringLiteral("back:-20")};
    int faceChanges = 0, backChanges = 0;
    QString face = made.card->faceSource(), back = made.card->backSource();
    // Starts from an empty face, with `face` emptied to match, so the first face drawn counts as a
    // change.
    made.card->setCardFace({});
    face = {};
    // 480 frames of 1.5 degrees make 720 degrees.
    for (int i = 0; i < 60 * 8; ++i) { // two full turns at 90 degrees a second
        frame(1.0 / 60);
        if (made.card->faceSource() != face) {
            ++faceChanges;
            face = made.card->faceSource();
        }
        if (made.card->backSource() != back) {
            ++backChanges;
            back = made.card->backSource();
        }
    }
    EXPECT_LE(faceChanges, 3); // once a pass through the face's window, and a repeat may draw the same face
    EXPECT_GE(faceChanges, 1);
    // With one back to choose from, drawing it again on the second turn is no change.
    EXPECT_EQ(backChanges, 1);
    // The angle adds up past 360 instead of wrapping, and the second spent without faces added
    // nothing to it.
    EXPECT_NEAR(made.card->transform().eulerAngles().y(), 720, 0.1);
}

TEST_F(CardDecorTest, RandomAxisAdvancesEveryFrameInsideAWindow)
{
    CardObject made = matchCard();
    auto& spin = scene->add<RotateCard>(*made.card);
    spin.cardFaces = {QStringLiteral("face:h1")};
    spin.random = true;
    spin.rotate_Y = false;
    spin.rotate_X = true;
    spin.rotateSpeed = 60;
    frame(1.0 / 60); // 1 degree: inside the window, X -> Y
    EXPECT_TRUE(spin.rotate_Y);
    frame(1.0 / 60); // still inside: Y -> Z
    EXPECT_TRUE(spin.rotate_Z);
    runFor(60, 1);
    EXPECT_TRUE(spin.rotate_Z || spin.rotate_X || spin.rotate_Y);
}

TEST_F(CardDecorTest, FallingCardRespawnsBetweenOnceAndTwiceItsTime)
{
    CardObject made = matchCard();
    auto& fall = scene->add<CardFall>(*made.card);
    fall.origin = {0, 10, 0};
    fall.distance = 2;
    fall.respawnTime = 3;
    frame(1.0 / 60);
    EXPECT_LE(fall.timeLeft(), 3);
    const double first = runUntil(60, [&] { return fall.falling(); });
    EXPECT_LE(first, 3 + 1e-6);
    // The card starts within `distance` (2) of its origin; the extra 0.1 allows for falling
    // already begun in this frame.
    EXPECT_LE((made.card->transform().position() - QVector3D(0, 10, 0)).length(), 2.1F);
    for (int drop = 0; drop < 5; ++drop) {
        const float wait = fall.timeLeft();
        EXPECT_GE(wait, 3 - 0.02F);
        EXPECT_LE(wait, 6);
        const QVector3D start = made.card->transform().position();
        runFor(60, 0.5);
        EXPECT_LT(made.card->transform().position().y(), start.y() - 1) << "gravity takes it";
        // Runs out the rest of the wait. The extra 0.02 s is a little more than one frame, so the
        // next round reads the wait of a new drop.
        runFor(60, wait - 0.5 + 0.02);
    }
}

TEST_F(CardDecorTest, PointerHopsBetweenItsEndsAndItsTop)
{
    struct Case {
        PointerMoveDirection direction;
        QVector3D atEnds, atTop;
    };
    // The pointer is placed at (100, 50) each time. LEFT, RIGHT and UP rest there and turn 30
    // units away, LEFT towards larger x and RIGHT towards smaller. DOWN rests 5 further along y,
    // at 55, and turns at 80.
    for (const Case& c : std::vector<Case> {{PointerMoveDirection::LEFT, {100, 50, 0}, {130, 50, 0}},
             {PointerMoveDirection::RIGHT, {100, 50, 0}, {70, 50, 0}},
             {PointerMoveDirection::UP, {100, 50, 0}, {100, 20, 0}},
             {PointerMoveDirection::DOWN, {100, 55, 0}, {100, 80, 0}}}) {
        auto& hop = scene->add<PointMovement>();
        hop.moveDirection = c.direction;
        hop.transform()->setPosition({100, 50, 0});
        // 40 frames a second is the same 0.025 s step as below, so the steps count from the frame
        // in which set-up ended.
        runUntil(40, [&] { return hop.setUpDone(); });
        auto steps = [&](int n) {
            for (int i = 0; i < n; ++i)
                frame(0.025);
        };
        steps(16); // half of a 0.8 s hop
        EXPECT_LT((hop.transform()->position() - c.atTop).length(), 0.05F) << int(c.direction);
        steps(16);
        EXPECT_LT((hop.transform()->position() - c.atEnds).length(), 0.05F) << int(c.direction);
        steps(17); // the next hop: the hop restarts at 0 in the frame after it ends
        EXPECT_LT((hop.transform()->position() - c.atTop).length(), 0.05F) << int(c.direction);
        hop.destroy();
    }
}

} // namespace
} // namespace vellomar::testing
