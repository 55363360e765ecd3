// Laying the table: the cards of the grid, their faces, numbers and backs, and the deal's pace.

#include "match/Table.h"

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "presentation/art/CardArtLibrary.h"
#include "presentation/cards/Card.h"
#include "presentation/cards/CardStage.h"
#include "presentation/cards/FlipScript.h"
#include "session/Session.h"

#include <gtest/gtest.h>

#include <array>

namespace vellomar {
namespace {

// The stage is given the art library's address, so the library is declared before it. The table
// belongs to the scene and is held here as a plain pointer, valid while that scene is loaded. A
// dealtAt of -1 means that no deal has finished yet.
struct TableTest : ::testing::Test {
    Engine engine {3};
    Session session;
    CardArtLibrary art;
    CardStage stage {&art};
    Table* table = nullptr;
    std::vector<QImage> savedBacks;
    double dealtAt = -1;

    TableTest()
    {
        // The factory runs when the scene is loaded, and that is what sets the table pointer; the
        // load below must therefore come before any test body uses it.
        engine.registerScene("VazaRezuPortrait", [this](Scene& scene) {
            table = &scene.add<Table>(
                session, stage, art, nullptr, [this](const QImage& back) { savedBacks.push_back(back); });
            table->onDealt = [this] { dealtAt = engine.time().count(); };
        });
        engine.loadSceneNow("VazaRezuPortrait");
    }
    // Members are destroyed in reverse order, which would take the stage, the library and the
    // session away before the engine. Clearing the scenes here lets the table go while what it
    // refers to still exists.
    ~TableTest() override { engine.clearScenes(); }

    /// A grid of `count` cards in pairs of hearts and spades, in cell order.
    void setGrid(int count, bool numbers = true)
    {
        session.game = Game {.id = 3, .card_count = count, .creator = 1, .number_card_backs = numbers};
        const TableShape shape = tableShape(count);
        CardGrid grid;
        // Neighbours share a face: cards 0 and 1 are hearts 2, cards 2 and 3 spades 3. The values
        // wrap after twelve pairs, so card 24 is hearts 2 again and big grids hold the same face
        // more than once.
        for (int i = 0; i < count; ++i)
            grid.grid.push_back(CardData {.id = i + 1,
                .row = i / shape.cols,
                .col = i % shape.cols,
                .value = 2 + (i / 2) % 12,
                .suit = i % 4 < 2 ? Suit::HEART : Suit::SPADE});
        session.grid = grid;
    }
    void run(double seconds)
    {
        const double end = engine.time().count() + seconds;
        // The small margin absorbs the rounding of many added sixtieths, which could otherwise
        // cost one step too many.
        while (engine.time().count() < end - 1e-9)
            engine.step(1.0s / 60);
    }
};

TEST_F(TableTest, FiftySixCardsAreLaidInEightRowsOfSevenWithTheirNumbers)
{
    setGrid(56);
    // No engine step follows, so the checks see the moment at which all cards exist but none has
    // moved. That is why they are still at the spawn point while originalLocation already holds
    // their cell.
    table->run(table->layCardsDown(false));
    ASSERT_EQ(table->cardList().size(), 56U);
    const Card& first = *table->cardList()[0];
    // With seven columns, index 7 is the first card of the second row.
    const Card& below = *table->cardList()[7];
    EXPECT_EQ(first.cardLabel.toStdString(), "1");
    EXPECT_EQ(first.label().toStdString(), "1");
    EXPECT_EQ(below.row, 1);
    EXPECT_EQ(below.cardLabel.toStdString(), "8");
    EXPECT_FLOAT_EQ(below.originalLocation.y() - first.originalLocation.y(), -3.08F);
    EXPECT_EQ(first.cardValue.toStdString(), "h2");
    EXPECT_EQ(first.faceSource().toStdString(), "face:h2");
    EXPECT_EQ(first.transform().position(), kSpawnPoint) << "cards wait at the spawn point";
}

TEST_F(TableTest, TheDealOfTwentyFourCardsSettlesAfterFivePointSixSeconds)
{
    setGrid(24, false);
    ASSERT_TRUE(table->setupCamera(true));
    EXPECT_EQ(stage.cameraPosition(), QVector3D(0, -1.5F, -74));
    const double start = engine.time().count();
    table->run(table->layCardsDown(false));
    // Seven seconds outlast the expected 0.2 + 24 * 0.1 + 3 = 5.6. The tolerance of 0.05 allows
    // for three frames of a sixtieth each.
    run(7);
    EXPECT_NEAR(dealtAt - start, 0.2 + 24 * 0.1 + 3, 0.05);
    EXPECT_TRUE(table->cardList()[0]->label().isEmpty()) << "no numbers on the backs";
    const float depth = closeUpDepth(-74, table->grid(), table->cardWidth(), table->cardHeight());
    EXPECT_LT(depth, 0);
    for (const QPointer<Card>& card : table->cardList())
        EXPECT_NEAR((card->transform().position() - card->originalLocation).length(), 0, 0.05F);
}

TEST_F(TableTest, CellsOfNoCardAndFoundPairsAreNotLaid)
{
    setGrid(12);
    // The partners of these two cells, at 1 and 4, are still laid, so 12 - 2 = 10 cards remain.
    session.grid->grid[0].suit = Suit::NONE; // "7": no card of the deck
    session.grid->grid[5].match_found = true;
    table->run(table->layCardsDown(false));
    EXPECT_EQ(table->cardList().size(), 10U);
}

TEST_F(TableTest, TheBackIsTheCreatorsChoiceOrTheGamesOwn)
{
    setGrid(6);
    session.isCreator = true;
    session.selectedCardBack = -19;
    session.cardBack = QImage(8, 8, QImage::Format_RGB32);
    table->run(table->layCardsDown(false));
    EXPECT_EQ(table->cardList()[0]->backSource().toStdString(), "back:-19");
    EXPECT_TRUE(savedBacks.empty());

    // The cards have to go before the table is laid again in the same scene, so that index 0 is a
    // card of the new deal.
    table->clearCards();
    session.isCreator = false;
    session.selectedCardBack = 0;
    table->run(table->layCardsDown(false));
    EXPECT_EQ(savedBacks.size(), 1U) << "a joiner keeps the game's back";
    EXPECT_EQ(table->cardList()[0]->backSource().toStdString(), "back:0");

    // No back came: nothing is saved and a built-in back shows.
    table->clearCards();
    // A null image stands for a back that never arrived. The count of saved backs stays at the 1
    // from the deal before.
    session.cardBack = QImage();
    table->run(table->layCardsDown(false));
    EXPECT_EQ(savedBacks.size(), 1U);
    EXPECT_EQ(table->cardList()[0]->backSource().toStdString(), "back:-18");
}

TEST_F(TableTest, TheMatchsPicturesLeaveTheArtLibraryWithItsScene)
{
    // The library lives for the whole run; a long evening of matches must not pile up in it.
    QImage photo(523, 841, QImage::Format_RGB32);
    photo.fill(Qt::red);
    table->setPictures({{7, photo}, {8, photo}});
    ASSERT_FALSE(art.image("game-7").isNull());
    // The image and its pixels are looked up under different keys, so both are checked here and
    // again once the scene has gone.
    ASSERT_FALSE(art.pixels(CardArtLibrary::photoKey("game-7")).rgba.isEmpty());

    table->setPictures({{8, photo}}); // the pictures of a game that is dealt again
    EXPECT_TRUE(art.image("game-7").isNull());
    EXPECT_FALSE(art.image("game-8").isNull());

    engine.registerScene("StartScreenPortrait", [](Scene&) {});
    // Loading another scene ends the table's, so the table pointer must not be used from here on.
    engine.loadSceneNow("StartScreenPortrait");
    EXPECT_TRUE(art.image("game-8").isNull());
    EXPECT_TRUE(art.pixels(CardArtLibrary::photoKey("game-8")).rgba.isEmpty());
}

TEST_F(TableTest, TheCameraAndTheFloorStandByCountAndOrientation)
{
    // Upright the floor stays under the table; sideways it goes along with the camera.
    struct Case {
        int cards;
        float portraitY, portraitZ, landscapeX, landscapeZ;
    };
    const std::array<Case, 8> cases {{{6, -1.5F, -73, 11, -66}, {12, -1.4F, -66, 10, -59},
        {20, -1.3F, -61.5F, 9, -54.5F}, {24, -1.5F, -74, 11, -66}, {30, -1.5F, -74, 11, -66},
        {42, -1.5F, -67.5F, 10, -59}, {48, -1.4F, -75, 11.5F, -68}, {56, -1.7F, -78.5F, 11.5F, -68}}};
    for (const Case& c : cases) {
        setGrid(c.cards);
        ASSERT_TRUE(table->setupCamera(true)) << c.cards;
        EXPECT_EQ(stage.cameraPosition(), QVector3D(0, c.portraitY, c.portraitZ)) << c.cards;
        EXPECT_EQ(stage.floor()->position(), QVector3D(0, 0, 10)) << c.cards;
    }
    // A second pass over the same counts, after the upright one, also shows that the floor leaves
    // the place under the table and takes the camera's sideways shift.
    for (const Case& c : cases) {
        setGrid(c.cards);
        ASSERT_TRUE(table->setupCamera(false)) << c.cards;
        EXPECT_EQ(stage.cameraPosition(), QVector3D(c.landscapeX, 0, c.landscapeZ)) << c.cards;
        EXPECT_EQ(stage.floor()->position(), QVector3D(c.landscapeX, 0, 10)) << c.cards;
    }
}

TEST_F(TableTest, ACountOutsideTheTablePlacesNoCamera)
{
    setGrid(24);
    // The grid still holds 24 cards; the count in the game is what picks the camera's place. The
    // odd camera position set next would reveal a move, which a default position might hide.
    session.game->card_count = 7;
    stage.camera()->setPosition({1, 2, 3});
    EXPECT_FALSE(table->setupCamera(true));
    EXPECT_EQ(stage.cameraPosition(), QVector3D(1, 2, 3));
    EXPECT_FALSE(table->setupCamera(false));
    EXPECT_EQ(stage.floor()->position(), QVector3D(0, 0, 10)) << "nor a floor place";
}

} // namespace
} // namespace vellomar
