#include "CardFixture.h"
#include "presentation/cards/CardStyles.h"

#include <cmath>

namespace vellomar::testing {
namespace {

/// The close-up point of a match card at depth -45 under the fixture's camera.
const QVector3D kCloseUp {0, -1.2F * 45 / 60, -45};

/// How long an approach at `rate` takes at `fps` from 45 units away until the card is within
/// 1 of the close-up depth: each frame closes rate / fps of the gap.
double approachTime(double rate, double fps)
{
    return std::ceil(std::log(45.0) / -std::log(1 - rate / fps)) / fps;
}

/// How long a style takes from its start to lying face up in the close-up, at flip speed s.
double expectedFlip(int style, double s, double fps)
{
    const double approach12 = approachTime(12, fps);
    const double approach10 = approachTime(10, fps);
    switch (normalisedFlipStyle(style)) {
    case 2:
    case 3:
        return 180 / s + 1 + 180 / s;
    case 4:
        return 2 + 90 / s;
    case 5:
        return std::max(720 / s, approach10) + 1 + 180 / s;
    case 6:
        return 2.5 + 90 / s;
    case 7:
    case 8:
        return 1.5 + 2.7 + 90 / s;
    default:
        return approach12 + 1 + 180 / s;
    }
}

bool faceUp(const Transform& t)
{
    const QQuaternion expected = Transform::tableRotation({0, 180, 0});
    return std::abs(QQuaternion::dotProduct(t.rotation(), expected)) > 0.9999F;
}

bool faceDown(const Transform& t)
{
    return std::abs(t.rotation().scalar()) > 0.9999F;
}

using FlipStylesTest = CardFixture;

// Every style at every speed and frame rate takes its time, lands face up in the close-up,
// returns face up to exactly its grid place, and turns back face down. Speeds and styles out of
// range play as speed 4 and style 0.
TEST_F(FlipStylesTest, EveryStyleAtEverySpeedAndFrameRateEndsInPlaceOnTime)
{
    const QVector3D place {2, 3, 0};
    for (const double fps : {30.0, 60.0, 144.0})
        for (const int speed : {1, 2, 3, 4, 0, 9})
            for (const int style : {0, 1, 2, 3, 4, 5, 6, 7, 8, -3, 42}) {
                SCOPED_TRACE(
                    ::testing::Message() << "style " << style << " speed " << speed << " at " << fps << " fps");
                setGame(speed, 24);
                session.game->number_card_backs = true;
                CardObject made = matchCard(place);
                made.card->setLabel(made.card->cardLabel);
                const double s = 150.0 * normalisedGameSpeed(speed);
                const double t = 4.0 / normalisedGameSpeed(speed) / 3.0;
                const double tolerance = 5 / fps + 1e-3;
                table.state.flipAnimation = style;

                made.open->startRotate();
                EXPECT_TRUE(made.card->label().isEmpty());
                const double flip = runUntil(fps, [&] { return made.card->flipped; });
                EXPECT_NEAR(flip, expectedFlip(style, s, fps), tolerance);
                EXPECT_TRUE(faceUp(made.card->transform()));
                EXPECT_LT((made.card->transform().position() - kCloseUp).length(), 0.1F);
                EXPECT_TRUE(made.card->meshVisible());
                EXPECT_FALSE(made.card->cardDisperse()->enabled());

                const double back = runUntil(fps, [&] { return !table.state.isCardClicked; });
                EXPECT_NEAR(back, 3.5 * t + 180 / s, tolerance);
                EXPECT_EQ(made.card->transform().position(), place);
                EXPECT_TRUE(faceUp(made.card->transform()));
                EXPECT_TRUE(made.card->flipped);

                made.close->closeCard();
                const double turn = runUntil(fps, [&] { return !made.card->flipped; });
                EXPECT_NEAR(turn, 0.3, tolerance);
                EXPECT_EQ(made.card->transform().position(), place);
                EXPECT_TRUE(faceDown(made.card->transform()));
                EXPECT_EQ(made.card->label(), QStringLiteral("7"));

                made.card->destroy();
                frame(1.0 / fps);
                table.state = {};
            }
}

// An approach and the deal's fly-in close rate x dt of the gap in each step: a fixed share of it a
// second, the same in a long frame, which the engine cuts into steps of 1/30 s.
TEST_F(FlipStylesTest, ApproachAndFlyInCloseRateTimesTheStepOfTheGap)
{
    struct Case {
        const char* what;
        double rate;
        double frame;
        int steps;
    };
    const std::vector<Case> cases {{"approach at 60 fps", 12, 1.0 / 60, 1}, {"approach in a long frame", 12, 0.2, 6},
        {"fly-in at 60 fps", 5, 1.0 / 60, 1}, {"fly-in in a long frame", 5, 0.2, 6}};
    const QVector3D place {2, 3, 0};
    const QVector3D dealtFrom {-20, -20, -2};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CardObject made = matchCard(place);
        const bool flyIn = c.rate == 5;
        QVector3D target = kCloseUp;
        if (flyIn) {
            made.card->transform().setPosition(dealtFrom);
            made.flip->setFlyIn(true);
            target = place;
        } else {
            made.flip->setAnimation(2); // the approach runs in every phase of this style
            made.flip->setRotate(true);
        }
        const QVector3D before = made.card->transform().position();
        engine.advance(Seconds(c.frame));
        const double share = std::pow(1 - c.rate * c.frame / c.steps, c.steps);
        const QVector3D expected = target + (before - target) * static_cast<float>(share);
        EXPECT_LT((made.card->transform().position() - expected).length(), 1e-3F)
            << made.card->transform().position().z() << " against " << expected.z();
        made.card->destroy();
        frame(1.0 / 60);
        table.state = {};
    }
}

TEST_F(FlipStylesTest, RandomStyleDrawsOneToSevenAtEachFlip)
{
    CardObject made = matchCard();
    std::vector<int> seen(kFlipStyleCount, 0);
    for (int i = 0; i < 400; ++i) {
        made.flip->setAnimation(static_cast<int>(FlipStyle::Random));
        ++seen[static_cast<std::size_t>(made.flip->currentFlip())];
    }
    EXPECT_EQ(seen[0], 0);
    EXPECT_EQ(seen[8], 0);
    EXPECT_EQ(seen[9], 0);
    for (int style = 1; style <= 7; ++style)
        EXPECT_GT(seen[static_cast<std::size_t>(style)], 20) << style;
}

TEST_F(FlipStylesTest, EachStyleStartsItsOwnSoundOnlyOnAFaceDownCard)
{
    const std::vector<std::pair<int, std::string>> cases {{0, "EnlargeThenTurn"}, {3, "EnlargeThenTurn"},
        {4, "EarlyCelebration"}, {5, "Helicopter"}, {6, "Teleporter"}, {7, "Crumble"}, {8, "Vaporize"}};
    for (const auto& [style, sound] : cases) {
        CardObject made = matchCard();
        sounds.flips.clear();
        made.flip->setAnimation(style);
        made.flip->setRotate(true);
        made.flip->setRotate(true); // a second start plays again but does not restart the style
        ASSERT_EQ(sounds.flips.size(), 2U);
        EXPECT_EQ(sounds.flips[0], sound) << style;
        runUntil(60, [&] { return made.card->flipped; });
        sounds.flips.clear();
        made.flip->setRotate(true); // the way back is silent
        EXPECT_TRUE(sounds.flips.empty());
        made.card->destroy();
        frame(1.0 / 60);
    }
}

TEST_F(FlipStylesTest, HelicopterHoldsOnlyAfterTwoTurnsEvenWhenArrivedEarlier)
{
    setGame(1, 24);
    CardObject made = matchCard();
    made.flip->setAnimation(5);
    made.flip->setRotate(true);
    runFor(60, 4.0); // arrived long ago; 720 degrees at 150 per second take 4.8 s
    EXPECT_EQ(made.flip->animPhase(), 0);
    EXPECT_FALSE(made.card->flipped);
    runFor(60, 2.0); // 4.8 s of turns and the 1 s hold are over; the 1.2 s turn runs
    EXPECT_EQ(made.flip->animPhase(), 1);
}

TEST_F(FlipStylesTest, CrumbleScattersThenGathersAtTheCloseUp)
{
    CardObject made = matchCard();
    made.flip->setAnimation(7);
    made.flip->setRotate(true);
    frame(1.0 / 60);
    ASSERT_TRUE(made.card->cardDisperse()->enabled());
    EXPECT_FALSE(made.card->cardDisperse()->gathering());
    runFor(60, 0.6);
    EXPECT_GT(made.card->cardDisperse()->progress(), 0.4F);
    runFor(60, 1.0);
    EXPECT_FALSE(made.card->meshVisible());
    EXPECT_TRUE(made.card->cardDisperse()->gathering());
    EXPECT_EQ(made.card->transform().position(), kCloseUp);
    runUntil(60, [&] { return made.card->flipped; });
    EXPECT_TRUE(made.card->meshVisible());
    EXPECT_FALSE(made.card->cardDisperse()->enabled());
}

TEST_F(FlipStylesTest, TeleporterAndEarlyCelebrationLeaveTheirEffectsBehind)
{
    CardObject made = matchCard();
    table.state.flipAnimation = 6;
    made.open->startRotate();
    frame(1.0 / 60);
    ASSERT_EQ(stage.effects().size(), 1);
    EXPECT_EQ(stage.effects().front()->kind(), CardEffectKind::Teleport);
    EXPECT_EQ(stage.effects().front()->transform()->position(), QVector3D(2, 3, -2));
    EXPECT_EQ(made.card->transform().position(), kCloseUp - QVector3D(0, 20, 0));
    runFor(60, 2.6);
    EXPECT_TRUE(stage.effects().isEmpty());

    runUntil(60, [&] { return !table.state.isCardClicked; });
    made.close->closeCard();
    runFor(60, 0.5);
    made.flip->setAnimation(4);
    made.flip->setRotate(true);
    frame(1.0 / 60);
    ASSERT_EQ(stage.effects().size(), 1);
    EXPECT_EQ(stage.effects().front()->kind(), CardEffectKind::MeshBurst);
    runFor(60, 2.6);
    EXPECT_TRUE(stage.effects().isEmpty());
}

TEST_F(FlipStylesTest, PreviewCardHoldsOnceHalfwayToItsEndPoint)
{
    CardObject made = makeCard(*scene, session, stage);
    made.open->previewer = true;
    made.flip->customizeScreen = true;
    made.flip->setCustomizeScreen();
    frame(1.0 / 60);
    made.open->setCustomizeMode();
    EXPECT_EQ(session.game->card_count, 24);
    EXPECT_EQ(session.game->game_speed, 4);
    EXPECT_EQ(made.flip->speed(), 600);
    made.flip->setAnimation(0);
    made.flip->setRotate(true);
    // E = (0, 0, -100) / 3; the hold starts once z <= (E.z + 1) / 2.
    const double arrive = runUntil(60, [&] { return made.card->transform().position().z() <= (-100.0F / 3 + 1) / 2; });
    ASSERT_GT(arrive, 0);
    const double flip = runUntil(60, [&] { return made.card->flipped; });
    EXPECT_NEAR(flip, 1 + 180.0 / 600, 4.0 / 60);
    runUntil(60, [&] { return made.flip->getMoveCardBack(); });
    EXPECT_TRUE(made.flip->getMoveCardBack()); // without a table the preview screen clears it
}

TEST_F(FlipStylesTest, FlyInEndsOnTheGridPlaceAtAnyFrameRate)
{
    for (const double fps : {30.0, 144.0}) {
        CardObject made = matchCard({4, -6, 0});
        made.card->transform().setPosition({-20, -20, -2});
        made.open->startFlyIn();
        const double took = runUntil(fps, [&] { return !made.flip->getFlyIn(); });
        EXPECT_NEAR(took, std::log(24.0 / 0.05) / 5, 3 / fps);
        EXPECT_EQ(made.card->transform().position(), QVector3D(4, -6, 0));
        made.card->destroy();
    }
}

} // namespace
} // namespace vellomar::testing
