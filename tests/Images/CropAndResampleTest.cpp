#include "Images/PictureError.h"
#include "Images/PictureOrientation.h"
#include "Images/TextureCropAndScale.h"
#include "PictureFixtures.h"

#include <gtest/gtest.h>

#include <vector>

namespace vellomar {
namespace {

using Crop = TextureCropAndScale::Crop;

struct PlanCase {
    QSize source;
    Crop crop;
    int xOffset;
    int yOffset;
    QSize output;
};

TEST(CropAndResample, PlansTheWorkedSlotSizes)
{
    const std::vector<PlanCase> cases {
        {{3024, 4032}, Crop::Width, 258, 0, {523, 841}},
        {{4032, 3024}, Crop::Width, 1075, 0, {523, 841}},
        {{1080, 1920}, Crop::Height, 0, 91, {523, 841}},
        {{523, 841}, Crop::Height, 0, 0, {523, 841}},
        {{400, 300}, Crop::Width, 106, 0, {186, 300}},
        {{200, 600}, Crop::Height, 0, 139, {373, 600}},
    };
    for (const PlanCase& c : cases) {
        const auto plan = TextureCropAndScale::plan(c.source, PictureSizes::slotWidth, PictureSizes::slotHeight);
        SCOPED_TRACE(testing::Message() << c.source.width() << " x " << c.source.height());
        EXPECT_EQ(plan.crop, c.crop);
        EXPECT_EQ(plan.xOffset, c.xOffset);
        EXPECT_EQ(plan.yOffset, c.yOffset);
        EXPECT_EQ(QSize(plan.width, plan.height), c.output);
    }
}

TEST(CropAndResample, SamplesOnlyTheCentredColumnsAndRowsCountedFromTheBottom)
{
    // A 3024 x 4032 photo keeps columns 258 to 2761 and rows 0 to 4028 from the bottom. Everything
    // outside is marked red or blue: one sampled marked pixel shows a shifted or flipped cut.
    QImage photo(3024, 4032, QImage::Format_RGB32);
    photo.fill(qRgb(0, 200, 0));
    for (int y = 0; y < photo.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            if (x < 258 || x > 2761)
                row[x] = qRgb(255, 0, 0);
            else if (y < 4032 - 4029) // rows 4029 to 4031 from the bottom
                row[x] = qRgb(0, 0, 255);
        }
    }
    const QImage slot = TextureCropAndScale::ResampleAndCrop(photo, 523, 841);
    ASSERT_EQ(slot.size(), QSize(523, 841));
    int marked = 0;
    for (int y = 0; y < slot.height(); ++y)
        for (int x = 0; x < slot.width(); ++x)
            marked += qRed(slot.pixel(x, y)) != 0 || qBlue(slot.pixel(x, y)) != 0;
    EXPECT_EQ(marked, 0);
    // The bottom left output pixel is the kept region's bottom left source pixel, unblended.
    EXPECT_EQ(slot.pixel(0, 840), qRgb(0, 200, 0));
}

TEST(CropAndResample, SameShapeAndLowSourcesAreCopiedPixelForPixel)
{
    const QImage card = fixtures::noise(523, 841, 1);
    EXPECT_EQ(TextureCropAndScale::ResampleAndCrop(card, 523, 841), card); // alpha kept too

    const QImage wide = fixtures::noise(400, 300, 2);
    const QImage cut = TextureCropAndScale::ResampleAndCrop(wide, 523, 841);
    EXPECT_EQ(cut, wide.copy(106, 0, 186, 300));
}

TEST(CropAndResample, BlendsNeighboursBilinearlyWhenEnlarging)
{
    // 200 x 600 keeps rows 139 up and widens by 1.865: output column 1 lies 0.536 of the way
    // from source column 0 to column 1.
    QImage stripes(200, 600, QImage::Format_RGB32);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 200; ++x)
            stripes.setPixel(x, y, x % 2 ? qRgb(200, 0, 0) : qRgb(0, 0, 100));
    const QImage out = TextureCropAndScale::ResampleAndCrop(stripes, 523, 841);
    ASSERT_EQ(out.size(), QSize(373, 600));
    EXPECT_EQ(out.pixel(0, 599), qRgb(0, 0, 100));
    EXPECT_EQ(out.pixel(1, 599), qRgb(107, 0, 46)); // 200 x 0.536 and 100 x 0.464, truncated
}

TEST(CropAndResample, TooLowToCutIsAnErrorButOnePixelWideIsNot)
{
    EXPECT_THROW((void)TextureCropAndScale::ResampleAndCrop(fixtures::noise(1000, 1, 3), 523, 841), PictureError);
    EXPECT_THROW((void)TextureCropAndScale::ResampleAndCrop(QImage(), 523, 841), PictureError);
    // Turned upright, a one pixel wide picture is one pixel high.
    EXPECT_THROW(
        (void)TextureCropAndScale::ResampleAndCrop(fixtures::noise(1, 1000, 4), 523, 841, ExifOrientation::Rotate90),
        PictureError);

    QImage column(1, 1000, QImage::Format_RGB32);
    for (int y = 0; y < 1000; ++y)
        column.setPixel(0, y, qRgb(y % 256, 0, 0));
    const QImage out = TextureCropAndScale::ResampleAndCrop(column, 523, 841);
    ASSERT_EQ(out.size(), QSize(523, 841));
    for (int x = 0; x < out.width(); ++x)
        ASSERT_EQ(out.pixel(x, 420), out.pixel(0, 420)); // every column is the one source column
}

TEST(CropAndResample, GreyPicturesAreCutWhereTheyLieLikeTheirColourForm)
{
    const QImage grey = fixtures::noise(90, 70, 6, QImage::Format_Grayscale8);
    const QImage colour = grey.convertToFormat(QImage::Format_RGB32);
    for (ExifOrientation turn : {ExifOrientation::Normal, ExifOrientation::Rotate90, ExifOrientation::Transverse})
        EXPECT_EQ(TextureCropAndScale::ResampleAndCrop(grey, 31, 47, turn),
            TextureCropAndScale::ResampleAndCrop(colour, 31, 47, turn));
}

struct LetterboxCase {
    QSize source;
    QSize target;
    QRect picture; // where the source lands, top-left origin as QImage counts
};

TEST(Letterbox, FitsTheWholeSourceCentredBetweenBarsOfTheBackground)
{
    const std::vector<LetterboxCase> cases {
        {{1000, 500}, {500, 500}, {0, 125, 500, 250}}, // wide: bars above and below
        {{100, 400}, {200, 200}, {75, 0, 50, 200}}, // tall: bars left and right
        {{10, 10}, {40, 20}, {10, 0, 20, 20}}, // enlarged
        {{3, 1000}, {523, 841}, {260, 0, 2, 841}}, // the narrow side truncated, the long side exact
        {{841, 523}, {523, 841}, {0, 258, 523, 325}},
    };
    const QRgb inside = qRgb(0, 200, 0);
    const QColor background(255, 0, 255);
    for (const LetterboxCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.source.width() << " x " << c.source.height());
        QImage source(c.source, QImage::Format_RGB32);
        source.fill(inside);
        const QImage out
            = TextureCropAndScale::ResampleAndLetterbox(source, c.target.width(), c.target.height(), background);
        ASSERT_EQ(out.size(), c.target);
        EXPECT_FALSE(out.hasAlphaChannel());
        // Inside, the weights' rounding may truncate a level away; the bars are exact.
        const auto isInside = [&](QRgb p) { return qRed(p) == 0 && qBlue(p) == 0 && qGreen(p) >= qGreen(inside) - 1; };
        int wrong = 0;
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x)
                wrong += c.picture.contains(x, y) ? !isInside(out.pixel(x, y)) : out.pixel(x, y) != background.rgb();
        EXPECT_EQ(wrong, 0);
    }
}

TEST(Letterbox, KeepsPixelsAtScaleOneAndRefusesWhatShrinksToNothing)
{
    // Same width: no resampling, the rows counted from the bottom land between equal bars.
    const QImage photo = fixtures::noise(40, 30, 7, QImage::Format_RGB32);
    const QImage out = TextureCropAndScale::ResampleAndLetterbox(photo, 40, 50, Qt::black);
    EXPECT_EQ(out.copy(0, 10, 40, 30), photo);

    // A transparent background keeps its alpha, as does a source with alpha.
    EXPECT_EQ(qAlpha(TextureCropAndScale::ResampleAndLetterbox(photo, 40, 50, Qt::transparent).pixel(0, 0)), 0);
    const QImage translucent = fixtures::noise(20, 20, 8);
    EXPECT_EQ(TextureCropAndScale::ResampleAndLetterbox(translucent, 20, 20, Qt::black), translucent);

    EXPECT_THROW( // 100 x 0
        (void)TextureCropAndScale::ResampleAndLetterbox(fixtures::noise(1000, 1, 9), 100, 100, Qt::black),
        PictureError);
    EXPECT_THROW((void)TextureCropAndScale::ResampleAndLetterbox(QImage(), 40, 50, Qt::black), PictureError);
}

struct TurnCase {
    ExifOrientation orientation;
    QSize size;
    std::vector<char> pixels; // upright, row by row from the top
};

TEST(CropAndResample, TurnsEachOfTheEightOrientationsUpright)
{
    // Stored:  a b c
    //          d e f
    const std::vector<char> letters {'a', 'b', 'c', 'd', 'e', 'f'};
    QImage stored(3, 2, QImage::Format_RGB32);
    for (int i = 0; i < 6; ++i)
        stored.setPixel(i % 3, i / 3, qRgb(letters[i], 0, 0));

    const std::vector<TurnCase> cases {
        {ExifOrientation::Normal, {3, 2}, {'a', 'b', 'c', 'd', 'e', 'f'}},
        {ExifOrientation::MirrorHorizontal, {3, 2}, {'c', 'b', 'a', 'f', 'e', 'd'}},
        {ExifOrientation::Rotate180, {3, 2}, {'f', 'e', 'd', 'c', 'b', 'a'}},
        {ExifOrientation::MirrorVertical, {3, 2}, {'d', 'e', 'f', 'a', 'b', 'c'}},
        {ExifOrientation::Transpose, {2, 3}, {'a', 'd', 'b', 'e', 'c', 'f'}},
        {ExifOrientation::Rotate90, {2, 3}, {'d', 'a', 'e', 'b', 'f', 'c'}},
        {ExifOrientation::Transverse, {2, 3}, {'f', 'c', 'e', 'b', 'd', 'a'}},
        {ExifOrientation::Rotate270, {2, 3}, {'c', 'f', 'b', 'e', 'a', 'd'}},
    };
    const QImage big = fixtures::noise(37, 23, 5, QImage::Format_RGB32);
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(exifOrientationName(c.orientation));
        const QImage upright = turnedUpright(stored, c.orientation);
        ASSERT_EQ(upright.size(), c.size);
        std::vector<char> seen;
        for (int y = 0; y < upright.height(); ++y)
            for (int x = 0; x < upright.width(); ++x)
                seen.push_back(static_cast<char>(qRed(upright.pixel(x, y))));
        EXPECT_EQ(seen, c.pixels);

        // Sampling through the turn gives the pixels of cutting the upright copy.
        EXPECT_EQ(TextureCropAndScale::ResampleAndCrop(big, 7, 11, c.orientation),
            TextureCropAndScale::ResampleAndCrop(turnedUpright(big, c.orientation), 7, 11));
    }
}

TEST(CropAndResample, PluginValuesTurnAsEachPluginMeansThem)
{
    using O = ExifOrientation;
    // UP, DOWN, LEFT, RIGHT, then the mirrored ones, which stay as they are.
    const std::vector<O> camera {
        O::Normal, O::Rotate180, O::Rotate270, O::Rotate90, O::Normal, O::Normal, O::Normal, O::Normal};
    const std::vector<O> gallery {
        O::Normal, O::Rotate180, O::Rotate90, O::Rotate270, O::Normal, O::Normal, O::Normal, O::Normal};
    for (int value = 0; value < 8; ++value) {
        EXPECT_EQ(cameraOrientation(value), camera[value]) << value;
        EXPECT_EQ(secondGalleryOrientation(value), gallery[value]) << value;
    }
}

} // namespace
} // namespace vellomar
