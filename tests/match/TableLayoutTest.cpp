// The table's shape, places and numbers for every card count, and the close-up depth.

#include "match/TableLayout.h"

#include <gtest/gtest.h>

namespace vellomar {
namespace {

// Rows times columns must give the card count, or the grid would have cells without a card. In
// each case the two spacings keep the ratio 3 to 4, for example 2.31 to 3.08.
TEST(TableLayout, EveryCardCountHasItsShapeAndSpacing)
{
    struct Case {
        int cards, rows, cols;
        float offsetX, offsetY;
    };
    for (const Case c : {Case {6, 3, 2, 6, 8}, Case {12, 4, 3, 4.05F, 5.4F}, Case {20, 5, 4, 3, 4},
             Case {24, 6, 4, 3, 4}, Case {30, 6, 5, 3, 4}, Case {42, 7, 6, 2.31F, 3.08F}, Case {48, 8, 6, 2.31F, 3.08F},
             Case {56, 8, 7, 2.31F, 3.08F}}) {
        const TableShape shape = tableShape(c.cards);
        EXPECT_EQ(shape.rows * shape.cols, c.cards);
        EXPECT_EQ(shape.rows, c.rows) << c.cards;
        EXPECT_FLOAT_EQ(shape.offsetX, c.offsetX) << c.cards;
        EXPECT_FLOAT_EQ(shape.offsetY, c.offsetY) << c.cards;
        EXPECT_TRUE(cameraPlace(shape, true)) << c.cards;
    }
}

TEST(TableLayout, AnUnknownCountIsFourBySixUnscaledWithoutACameraPlace)
{
    // The fallback shape has 24 cells for 7 cards, so the shape alone does not reveal a bad count.
    // The empty result of cameraPlace does, in both orientations.
    const TableShape shape = tableShape(7);
    EXPECT_EQ(shape.rows, 4);
    EXPECT_EQ(shape.cols, 6);
    EXPECT_EQ(shape.scale, QVector3D(1, 1, 1));
    EXPECT_FALSE(cameraPlace(shape, true));
    EXPECT_FALSE(cameraPlace(shape, false));
}

TEST(TableLayout, TheCameraStandsByOrientation)
{
    const TableShape six = tableShape(6);
    EXPECT_EQ(*cameraPlace(six, true), QVector3D(0, -1.5F, -73));
    EXPECT_EQ(*cameraPlace(six, false), QVector3D(11, 0, -66));
    // The floor shares the camera's sideways shift of 11, which keeps it behind the table.
    EXPECT_EQ(landscapeFloorPlace(six), QVector3D(11, 0, 10));
}

TEST(TableLayout, TheGridIsCentredAndNumberedAlongEachRow)
{
    const TableShape shape = tableShape(56);
    const QVector3D first = gridPlace(shape, 0, 0);
    const QVector3D last = gridPlace(shape, shape.cols - 1, shape.rows - 1);
    EXPECT_FLOAT_EQ(first.x(), -last.x());
    EXPECT_FLOAT_EQ(first.y(), -last.y());
    // Seven columns put the middle one at 0 and the first three spacings to its left, at -6.93. A
    // number is row times columns plus column plus 1: row 7, column 6 gives 49 + 6 + 1 = 56.
    EXPECT_FLOAT_EQ(first.x(), -2.31F * 3);
    EXPECT_EQ(cardNumber(0, 0, shape.cols).toStdString(), "1");
    EXPECT_EQ(cardNumber(0, 1, shape.cols).toStdString(), "8");
    EXPECT_EQ(cardNumber(6, 7, shape.cols).toStdString(), "56");
}

TEST(TableLayout, TheBoundsGrowOnlyOutwardFromTheOrigin)
{
    GridBounds bounds;
    // Places are card centres, so half the size is added: -3 - 1 = -4 on the left and 4 + 1.5 =
    // 5.5 at the top.
    bounds.widen({-3, 4, 0}, 2, 3);
    bounds.widen({3, -4, 0}, 2, 3);
    EXPECT_FLOAT_EQ(bounds.left, -4);
    EXPECT_FLOAT_EQ(bounds.right, 4);
    EXPECT_FLOAT_EQ(bounds.top, 5.5F);
    EXPECT_FLOAT_EQ(bounds.bottom, -5.5F);
    bounds.widen({-1, 1, 0}, 2, 3);
    EXPECT_FLOAT_EQ(bounds.left, -4) << "an inner card leaves the bounds";
}

TEST(TableLayout, ATurnedCardComesAsNearAsTheGridSeenThereAllows)
{
    // A grid 20 by 30 seen from -60 shrinks linearly to the camera: the card of 2 by 3 fits it
    // down to a tenth of the way, at depth -54; the search goes in whole steps from -30.
    const GridBounds grid {.left = -10, .right = 10, .top = 15, .bottom = -15};
    // At -54 the grid looks 20 * 6 / 60 = 2 wide, exactly the card, which is not enough. At -53 it
    // is 2.33 wide and 3.5 high, so the card of 2 by 3 fits.
    const float depth = closeUpDepth(-60, grid, 2, 3);
    EXPECT_FLOAT_EQ(depth, -53);
    EXPECT_GT(std::abs((-60 - depth) / -60) * 20, 2) << "still no larger than the grid there";

    EXPECT_EQ(closeUpDepth(0, grid, 2, 3), 0) << "a camera on the table";
    // At -30 the grid looks 10 wide, so a card of 30 fails at the first depth tried and the answer
    // is 0.
    EXPECT_EQ(closeUpDepth(-60, grid, 30, 3), 0) << "a card wider than the grid at half-way";
}

} // namespace
} // namespace vellomar
