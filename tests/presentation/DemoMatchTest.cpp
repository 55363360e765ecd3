// The waiting room's demo in virtual time: its cycle's length at each speed, the share of
// pairs, what a cycle leaves behind, and the stop at the deal.

#include "engine/Engine.h"
#include "lobby/Showcase.h"
#include "presentation/art/CardArtLibrary.h"
#include "presentation/art/CardBackArt.h"
#include "presentation/cards/Card.h"
#include "presentation/cards/CardStage.h"
#include "presentation/cards/OpenCard.h"
#include "presentation/demo/CardGameSimulation.h"
#include "session/Session.h"

#include <gtest/gtest.h>

namespace vellomar::testing {
namespace {

class DemoMatchTest : public ::testing::Test {
protected:
    Engine engine {11};
    Session session;
    CardArtLibrary art;
    CardStage stage {&art};
    CardGameSimulation* demo = nullptr;

    void start(int speed, int matchAnimation = 10)
    {
        Game game;
        game.card_count = 24;
        game.game_speed = speed;
        game.card_flip = 1;
        game.match_animation = matchAnimation;
        game.number_card_backs = true;
        game.pics_required = true;
        session.game = game;
        stage.camera()->setPosition({0, -1.5F, -74});
        engine.registerScene(
            "VazaRezuPortrait", [this](Scene& scene) { demo = &scene.add<CardGameSimulation>(session, stage, art); });
        engine.loadSceneNow("VazaRezuPortrait");
    }
    void run(double seconds)
    {
        for (int i = 0; i < int(seconds * 30); ++i)
            engine.step(Seconds(1.0 / 30));
    }
    [[nodiscard]] Card* firstCard() const
    {
        return demo->cardObjects().empty() ? nullptr : demo->cardObjects().front().card.data();
    }
    /// Runs until the next cycle deals its cards; the time it took, or -1.
    double untilNextCycle(double limit = 60)
    {
        const double from = engine.time().count();
        bool ended = false;
        while (engine.time().count() - from < limit) {
            engine.step(Seconds(1.0 / 30));
            ended = ended || !demo->isGoing();
            if (ended && demo->isGoing())
                return engine.time().count() - from;
        }
        return -1;
    }
};

// One cycle lasts 2 s, the first card's 20/g/3 + 4 s, the hand's 2 s, the second card's
// 20/g/3 + 4 s and 9/g/3 s, and 3 s more after a pair.
TEST_F(DemoMatchTest, ACycleLastsAsLongAsItsSpeedSays)
{
    struct Case {
        int speed;
        double hold, tail;
    };
    for (const Case c : {Case {1, 10.667, 3}, Case {2, 7.333, 1.5}, Case {3, 6.222, 1}, Case {4, 5.667, 0.75}}) {
        SCOPED_TRACE(c.speed);
        start(c.speed);
        run(0.1);
        ASSERT_EQ(demo->cardObjects().size(), 2U);
        for (int cycle = 0; cycle < 3; ++cycle) {
            const bool pair = demo->matches;
            const double expected = 2 + c.hold + 2 + c.hold + c.tail + (pair ? 3 : 0);
            EXPECT_NEAR(untilNextCycle(), expected, 0.1) << "pair " << pair;
        }
    }
}

TEST_F(DemoMatchTest, AboutThreeCyclesInTenDealAPairAndACycleLeavesNoCardNamed)
{
    start(4, 13);
    run(0.1);
    int pairs = 0;
    constexpr int kCycles = 120;
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        const std::vector<DemoCard> cards = demo->cardObjects();
        ASSERT_EQ(cards.size(), 2U);
        ASSERT_TRUE(cards[0].card && cards[1].card);
        EXPECT_FALSE(demo->turnState().firstCard);
        EXPECT_FALSE(demo->turnState().secondCard);
        EXPECT_EQ(cards[0].card->label(), QStringLiteral("1"));
        EXPECT_EQ(cards[1].card->label(), QStringLiteral("2"));
        if (demo->matches) {
            ++pairs;
            EXPECT_EQ(cards[0].card->cardValue, cards[1].card->cardValue);
            EXPECT_EQ(cards[0].card->pictureSource(), cards[1].card->pictureSource());
        }
        ASSERT_GT(untilNextCycle(), 0);
        run(0.1);
        // The last cycle's cards are gone.
        for (const DemoCard& made : cards)
            EXPECT_FALSE(made.card);
    }
    EXPECT_GT(pairs, kCycles * 15 / 100);
    EXPECT_LT(pairs, kCycles * 45 / 100);
}

// The deal stops the demo where it stands, even in the middle of a flip: its cards go still
// and no longer reach a screen, no further cycle starts, and the showcase card kept across
// scenes is hidden.
TEST_F(DemoMatchTest, StoppingMidFlipDetachesTheCardsAndEndsTheCycles)
{
    auto& showcase = engine.persistentScene().add<Showcase>(art);
    showcase.setShown(true);
    session.threeDCardGlobal = &showcase;
    start(4);
    run(2.3);
    ASSERT_TRUE(demo->isGoing());
    const std::vector<DemoCard> cards = demo->cardObjects();
    ASSERT_TRUE(cards[0].card && cards[1].card);
    demo->stop();
    const QVector3D where = cards[0].card->transform().position();
    run(40);
    EXPECT_FALSE(demo->isGoing());
    EXPECT_EQ(demo->cardObjects().size(), 2U);
    EXPECT_EQ(firstCard(), cards[0].card);
    for (const DemoCard& made : cards) {
        EXPECT_FALSE(made.card->isActive());
        EXPECT_EQ(made.open->ppScript, nullptr);
    }
    EXPECT_EQ(cards[0].card->transform().position(), where);
    EXPECT_FALSE(demo->turnState().firstCard);
    EXPECT_FALSE(showcase.shown());
    EXPECT_FALSE(showcase.card().isActive());
}

// The game's back shows on the demo's cards as the art's own painting at the card's full size
// when it is a built-in one: the small copy the pickers hold would leave it soft on every card
// for the rest of the run. A back of the player's own is the picture registered for it.
TEST_F(DemoMatchTest, ABuiltInBackStaysSharpAndAPlayersOwnBackIsItsPicture)
{
    QImage pickerCopy(140, 200, QImage::Format_RGB32);
    pickerCopy.fill(QColor(200, 40, 40));
    struct Case {
        int style;
        QImage shown;
    };
    const Case cases[] {{-20, paintCardBack(-20, CardArtLibrary::kCardSize)},
        {57, pickerCopy.scaled(CardArtLibrary::kCardSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        session.cardStyles.insertOrAssign(c.style, pickerCopy);
        start(4);
        session.game->card_style = c.style;
        run(0.1);
        ASSERT_NE(firstCard(), nullptr);
        EXPECT_EQ(firstCard()->backSource(), CardArtLibrary::backKey(c.style));
        EXPECT_EQ(art.image(CardArtLibrary::backKey(c.style)).convertToFormat(QImage::Format_RGB32),
            c.shown.convertToFormat(QImage::Format_RGB32));
    }
}

} // namespace
} // namespace vellomar::testing
