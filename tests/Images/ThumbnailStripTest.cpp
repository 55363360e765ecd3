/*
 * Checks strips of single-colour pictures pixel by pixel, so a cell that is one pixel off shows up
 * as a wrong colour. makeThumbnailStrip places pictures in cells of 62 x 100 from left to right,
 * and addTex blends one picture into a strip at a given x.
 */
#include "Images/ThumbnailStrip.h"

#include "Images/PictureError.h"

#include <gtest/gtest.h>

#include <vector>

namespace vellomar {
namespace {

QImage solid(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

TEST(ThumbnailStrip, PutsUpToFivePicturesSideBySide)
{
    const std::vector<QRgb> colours {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    std::vector<QImage> pictures {solid(62, 100, colours[0]), solid(62, 100, colours[1]), solid(62, 100, colours[2])};
    const QImage strip = makeThumbnailStrip(pictures);
    ASSERT_EQ(strip.size(), QSize(186, 100));
    for (int k = 0; k < 3; ++k) {
        // Opposite corners of cell k are read: for k = 1 these are x = 62 and x = 123.
        EXPECT_EQ(strip.pixel(62 * k, 0), colours[k]);
        EXPECT_EQ(strip.pixel(62 * k + 61, 99), colours[k]);
    }

    // Only five of the seven get a cell: 5 * 62 = 310.
    pictures.assign(7, solid(62, 100, qRgb(9, 9, 9)));
    EXPECT_EQ(makeThumbnailStrip(pictures).size(), QSize(310, 100));
    EXPECT_THROW((void)makeThumbnailStrip({}), PictureError);
}

TEST(ThumbnailStrip, ALowPictureCoversTheBottomOfItsCellOnly)
{
    // 31 x 50 is the cell's shape already: it is kept as it is, at the cell's bottom left.
    const QImage strip = makeThumbnailStrip({solid(62, 100, qRgb(255, 0, 0)), solid(31, 50, qRgb(0, 255, 0))});
    ASSERT_EQ(strip.size(), QSize(124, 100));
    // The second cell starts at x = 62, so the picture covers columns 62 to 92 and rows 50 to 99.
    // The row above it and the column to its right stay transparent.
    EXPECT_EQ(strip.pixel(62, 99), qRgb(0, 255, 0));
    EXPECT_EQ(strip.pixel(92, 50), qRgb(0, 255, 0));
    EXPECT_EQ(qAlpha(strip.pixel(62, 49)), 0);
    EXPECT_EQ(qAlpha(strip.pixel(93, 99)), 0);
}

TEST(ThumbnailStrip, BlendsACellByItsAlpha)
{
    QImage strip = solid(4, 2, qRgb(0, 0, 200));
    addTex(strip, solid(2, 2, qRgba(255, 0, 0, 51)), 2); // a fifth of the way
    EXPECT_EQ(strip.pixel(0, 0), qRgb(0, 0, 200));
    // 51 / 255 is 0.2, so red becomes 255 * 0.2 = 51 and blue 200 * 0.8 = 160.
    EXPECT_EQ(qRed(strip.pixel(3, 1)), 51);
    EXPECT_EQ(qBlue(strip.pixel(3, 1)), 160);
    addTex(strip, solid(3, 2, qRgb(1, 2, 3)), 3); // sticks out on the right
    EXPECT_EQ(strip.pixel(3, 0), qRgb(1, 2, 3));
}

} // namespace
} // namespace vellomar
