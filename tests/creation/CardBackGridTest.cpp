/*
 * Opens a scene that holds nothing but the card back grid and compares its tiles with the backs in
 * the session. The tiles come from what is loaded when the grid opens, so a test that wants tiles
 * fills the session first and calls openGrid after.
 */
#include "creation/CardBackGrid.h"

#include "CreationFixture.h"
#include "PersistentData/PlayerDataLoader.h"

namespace vellomar::testing {
namespace {

class CardBackGridTest : public CreationFixture {
protected:
    CardBackGrid& openGrid()
    {
        engine().registerScene(
            QStringLiteral("BackGrid"), [this](Scene& scene) { scene.add<CardBackGrid>(session(), app->cardArt()); });
        return open<CardBackGrid>("BackGrid");
    }
    static std::vector<int> shownIds(CardBackGrid& grid)
    {
        std::vector<int> ids;
        for (QObject* tile : grid.property("tiles").value<QList<QObject*>>())
            ids.push_back(qobject_cast<CardBackTile*>(tile)->styleId());
        return ids;
    }
};

TEST_F(CardBackGridTest, EveryLoadedBackOnceNewestFirstWithTheGamesBackOn)
{
    loadBuiltInBacks(3); // -18, -19, -20
    for (int id = 100; id < 140; ++id) // more than the options screen's grid takes
        session().cardStyleSprites.insertOrAssign(id, paintCardBack(-30, {70, 100}));
    session().cardStyleSprites.insertOrAssign(200, QImage()); // a back whose picture is missing
    signIn(true);
    Game game = PrevGameDataLoader::makeGenericGameData("Friday night");
    game.card_style = -19;
    session().game = game;

    CardBackGrid& grid = openGrid();
    const std::vector<int> shown = shownIds(grid);
    // 3 built-in backs and 40 more make 43; id 200 has no image and is left out. -18 comes last
    // although -20 is the smaller number, so the order is not simply by falling id.
    ASSERT_EQ(shown.size(), 43U) << "no limit, no tile for a missing picture, no \"none\" tile";
    EXPECT_EQ(shown.front(), 139);
    EXPECT_EQ(shown.back(), -18);
    for (const auto& [id, tile] : grid.backList())
        EXPECT_EQ(tile->toggle()->isOn(), id == -19) << id;

    // Picking another back is the group's affair; the game keeps its back, and backs loaded
    // later get no tile.
    grid.backList().front().second->toggle()->setIsOn(true);
    EXPECT_FALSE(grid.backList()[1].second->toggle()->isOn());
    session().cardStyleSprites.insertOrAssign(300, paintCardBack(-30, {70, 100}));
    step(3.5);
    // game is the copy made before the screen opened, so this proves that the session still has
    // -19.
    EXPECT_EQ(game.card_style, session().game->card_style);
    EXPECT_EQ(grid.backList().size(), 43U);
}

TEST_F(CardBackGridTest, TheCellsFollowTheGridsWidth)
{
    CardBackGrid& grid = openGrid();
    EXPECT_TRUE(shownIds(grid).empty()) << "nothing loaded on the first frame";
    grid.setGridWidth(300);
    EXPECT_DOUBLE_EQ(grid.property("cellWidth").toDouble(), 150);
    EXPECT_DOUBLE_EQ(grid.property("cellHeight").toDouble(), 180);
    grid.setGridWidth(420);
    // From 180 at a width of 300 the height goes to 240 at 420; growing in proportion it would be
    // 252.
    EXPECT_DOUBLE_EQ(grid.property("cellHeight").toDouble(), 240);
}

} // namespace
} // namespace vellomar::testing
