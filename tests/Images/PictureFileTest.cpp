/*
 * Runs pictures made in memory through loading: EXIF and JPEG layout reading, decoding, then the
 * cut to the 523 x 841 slot. Files go through loadSlotPicture, which turns by the file's EXIF
 * value, or loadPluginPicture, which is given the orientation. Bare bytes go through
 * decodePicture, whose result still lies as stored until processDesktopImage turns and cuts it.
 * Input that cannot or may not be decoded must end in a PictureError. JPEG loses detail, so
 * colours are mostly compared with a tolerance.
 */
#include "Images/PictureFile.h"

#include "Images/PictureError.h"
#include "Images/TextureCropAndScale.h"
#include "PictureFixtures.h"

#include <QFile>
#include <QImageWriter>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>

namespace vellomar {
namespace {

using namespace fixtures;

struct PictureFileTest : ::testing::Test {
    QTemporaryDir dir;
};

// Allows each channel to be off by up to 39, so 216 passes for 255 and 215 does not. That absorbs
// JPEG loss, while the quadrant colours stay apart, since two of them differ by 255 in at least
// one channel.
bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) < 40 && std::abs(qGreen(a) - qGreen(b)) < 40
        && std::abs(qBlue(a) - qBlue(b)) < 40;
}

TEST_F(PictureFileTest, ReadsTheOrientationOfEveryExifValueAndTurnsOnlyTheQuarterTurns)
{
    // Only 3, 6 and 8 turn the picture; the mirrored values leave it as stored.
    using O = ExifOrientation;
    // Indexed by the EXIF value less one: value 6 is at index 5, Rotate90.
    const std::array<O, 8> turnFor {
        O::Normal, O::Normal, O::Rotate180, O::Normal, O::Normal, O::Rotate90, O::Normal, O::Rotate270};
    // Twice as wide as high, so a wrong quarter turn fails the size check as well as the colours.
    const QImage stored = quadrants(64, 32);
    const QByteArray jpeg = encoded(stored, "JPG");
    for (int value = 1; value <= 8; ++value) {
        SCOPED_TRACE(value);
        const QByteArray tagged = withExifOrientation(jpeg, value);
        // The reader reports mirrored values as they are; it is loading that ignores them.
        EXPECT_EQ(getImageExifData(tagged), static_cast<ExifOrientation>(value));

        // Each quadrant's centre in the slot picture shows the colour that the turned
        // picture has there.
        const QImage slot = loadSlotPicture(writeFile(dir, QStringLiteral("tagged.jpg"), tagged));
        // Cut from the picture in memory, which never was a JPEG, so the two agree only nearly.
        const QImage reference
            = TextureCropAndScale::ResampleAndCrop(turnedUpright(stored, turnFor[std::size_t(value - 1)]), 523, 841);
        ASSERT_EQ(slot.size(), reference.size());
        for (const QPoint at :
            {QPoint(slot.width() / 4, slot.height() / 4), QPoint(3 * slot.width() / 4, slot.height() / 4),
                QPoint(slot.width() / 4, 3 * slot.height() / 4), QPoint(3 * slot.width() / 4, 3 * slot.height() / 4)})
            EXPECT_TRUE(near(slot.pixel(at), reference.pixel(at))) << at.x() << ", " << at.y();
    }
    EXPECT_EQ(getImageExifData(jpeg), ExifOrientation::Normal);
    EXPECT_EQ(getImageExifData(encoded(stored, "PNG")), ExifOrientation::Normal);
}

TEST_F(PictureFileTest, UnreadableFilesAreErrorsWithoutDecoding)
{
    const QByteArray jpeg = encoded(noise(64, 48, 7, QImage::Format_RGB32), "JPG", 90);
    const QByteArray png = encoded(noise(64, 48, 8), "PNG");
    // The two bytes missing from no-end.jpg are its end marker. The claimed sizes sit on the data
    // of a 64 x 48 picture, so those files are small and only their headers are large.
    const std::vector<std::pair<const char*, QByteArray>> files {
        {"empty.jpg", {}}, {"text.jpg", "not a picture at all"}, {"half.jpg", jpeg.left(jpeg.size() / 2)},
        {"no-end.jpg", jpeg.left(jpeg.size() - 2)}, {"half.png", png.left(png.size() / 2)},
        {"huge.jpg", withClaimedJpegSize(jpeg, 60000, 60000)}, // 3.6 gigapixels
        {"huge.png", withClaimedPngSize(png, 200000, 200000)},
        {"wide.png", withClaimedPngSize(png, 8000, 5000)}, // only a JPEG decodes at a reduced size
        {"line.png", encoded(noise(500, 1, 9), "PNG")}, // too low to cut
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        EXPECT_THROW((void)loadSlotPicture(writeFile(dir, QString::fromLatin1(name), bytes)), PictureError);
    }
    EXPECT_THROW((void)loadSlotPicture(dir.filePath(QStringLiteral("missing.jpg"))), PictureError);

    const QString locked = writeFile(dir, QStringLiteral("locked.jpg"), jpeg);
    QFile::setPermissions(locked, QFileDevice::Permissions());
    if (!QFile(locked).open(QIODevice::ReadOnly)) { // root reads it anyway
        EXPECT_THROW((void)loadSlotPicture(locked), PictureError);
    }

    // A JPEG with data after its end (a phone's motion photo) is whole.
    EXPECT_NO_THROW(
        (void)loadSlotPicture(writeFile(dir, QStringLiteral("trailer.jpg"), jpeg + QByteArray(1000, '\x7f'))));
}

TEST_F(PictureFileTest, CountsTheScansOfAJpegAndRefusesOneWithTooManyAsACostlyDecode)
{
    QByteArray progressive;
    {
        // Uses QImageWriter directly because encoded() has no setting for progressive output. The
        // block ends the writer and its buffer before the bytes are read.
        QBuffer buffer(&progressive);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setProgressiveScanWrite(true);
        ASSERT_TRUE(writer.write(noise(64, 48, 10, QImage::Format_RGB32)));
    }
    const JpegLayout layout = readJpegLayout(progressive);
    EXPECT_TRUE(layout.complete);
    EXPECT_GT(layout.scans, 1);
    EXPECT_EQ(readJpegLayout(encoded(noise(64, 48, 11, QImage::Format_RGB32), "JPG")).scans, 1);
    EXPECT_NO_THROW((void)decodePicture(progressive));

    // The last scan repeated 600 times before the end of the image.
    const qsizetype end = progressive.lastIndexOf("\xff\xd9");
    // Inside scan data JPEG follows an 0xff byte with a zero, so this pair cannot turn up there by
    // chance and the last match is a real scan header.
    const qsizetype lastScan = progressive.lastIndexOf("\xff\xda");
    const QByteArray scan = progressive.mid(lastScan, end - lastScan);
    QByteArray crafted = progressive.left(end);
    for (int i = 0; i < 600; ++i)
        crafted += scan;
    crafted += progressive.mid(end);
    // The original last scan is still in place before its copies, so 600 are added to the count
    // and none replaced.
    EXPECT_EQ(readJpegLayout(crafted).scans, layout.scans + 600);
    EXPECT_THROW((void)decodePicture(crafted), PictureError);
}

TEST_F(PictureFileTest, CameraPhotosTurnByTheCameraNotByTheirFile)
{
    // Stored with EXIF 6, but the camera says UP: the picture is cut as stored.
    const QString path
        = writeFile(dir, QStringLiteral("shot.jpg"), withExifOrientation(encoded(quadrants(64, 32), "JPG"), 6));
    // Camera value 0 means Normal. Had the EXIF 6 been followed, the blue quadrant would be at the
    // top left instead of the red one.
    const QImage slot = loadPluginPicture(path, cameraOrientation(0));
    // 32 x 523 / 841 is 19.9, truncated to 19.
    ASSERT_EQ(slot.size(), QSize(19, 32)); // a low picture keeps its height
    EXPECT_TRUE(near(slot.pixel(2, 4), qRgb(255, 0, 0)));
    EXPECT_TRUE(near(slot.pixel(16, 28), qRgb(255, 255, 255)));
}

TEST_F(PictureFileTest, AJpegTooLargeToDecodeWholeIsDecodedAtAReducedSize)
{
    // 33.6 megapixels: over the whole-decode limit, so the decoder halves it.
    QImage photo(8200, 4100, QImage::Format_RGB32);
    photo.fill(qRgb(30, 90, 200));
    for (int y = 0; y < photo.height(); ++y)
        std::fill_n(reinterpret_cast<QRgb*>(photo.scanLine(y)), 4100, qRgb(220, 40, 20)); // left half
    const QByteArray jpeg = withExifOrientation(encoded(photo, "JPG", 80), 6);
    // Frees about 134 MB of pixels (8200 x 4100 x 4 bytes) before the decoder needs its own.
    photo = QImage();

    const ImageTexture2DWithOrientation loaded = decodePicture(jpeg);
    EXPECT_EQ(loaded.reduction, 2);
    // Both sides are halved but not swapped: the texture lies as stored, and the turn is only
    // noted in `orientation`.
    EXPECT_EQ(loaded.texture.size(), QSize(4100, 2050));
    EXPECT_EQ(loaded.orientation, ExifOrientation::Rotate90);

    // Turned clockwise, the left half is on top.
    const QImage slot = processDesktopImage(loaded);
    ASSERT_EQ(slot.size(), QSize(523, 841));
    // Rows 100 and 740 lie well to either side of the middle row, 420, where the colours meet.
    EXPECT_TRUE(near(slot.pixel(261, 100), qRgb(220, 40, 20)));
    EXPECT_TRUE(near(slot.pixel(261, 740), qRgb(30, 90, 200)));
}

struct LargePhotoCase {
    const char* name;
    QSize size;
    JpegKind kind;
    // The factor by which each side is divided when decoding.
    int reduction;
};

TEST_F(PictureFileTest, TodaysLargestPhotosLoadBaselineOrProgressive)
{
    const QByteArray small = flatJpeg(64, 48, JpegKind::Progressive);
    // One scan even when progressive, so the large cases below are judged by their size and not by
    // their number of scans.
    ASSERT_EQ(readJpegLayout(small).scans, 1);
    ASSERT_EQ(decodePicture(small).texture.pixel(10, 10), qRgb(128, 128, 128)); // the fixture is a real JPEG

    // At half size even the 140 MP photos would keep 35 megapixels, more than the 33.6 that are
    // already too many to decode whole. At a quarter, 20000 x 15000 becomes 5000 x 3750, under 19
    // megapixels.
    const std::vector<LargePhotoCase> cases {
        {"200 MP phone photo", {16320, 12240}, JpegKind::Baseline, 4},
        {"300 MP", {20000, 15000}, JpegKind::Baseline, 4},
        {"140 MP progressive", {14000, 10000}, JpegKind::Progressive, 4},
        {"140 MP grey", {10000, 14000}, JpegKind::BaselineGrey, 4},
    };
    for (const LargePhotoCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ImageTexture2DWithOrientation loaded = decodePicture(flatJpeg(c.size.width(), c.size.height(), c.kind));
        EXPECT_EQ(loaded.reduction, c.reduction);
        const QImage slot = processDesktopImage(loaded);
        ASSERT_EQ(slot.size(), QSize(523, 841));
        // The photo is flat grey, so the centre must be 128 however it was reduced and cut; one
        // level is left for rounding.
        EXPECT_NEAR(qRed(slot.pixel(261, 420)), 128, 1);
    }
}

TEST_F(PictureFileTest, AHeaderBeyondThreeHundredMegapixelsIsRefusedBeforeDecoding)
{
    // A whole photo just beyond the cap, and a few bytes that claim the largest size a JPEG can.
    EXPECT_THROW((void)decodePicture(flatJpeg(20000, 15001)), PictureError);
    // 65535 x 65535 is about 4.29 billion pixels, more than a signed 32-bit integer holds, so the
    // count needs a wider type.
    EXPECT_THROW((void)decodePicture(withClaimedJpegSize(flatJpeg(64, 48), 65535, 65535)), PictureError);
}

TEST_F(PictureFileTest, SlotPicturesRoundTripThroughTheUploadJpeg)
{
    const QImage slot = quadrants(523, 841);
    const Bytes jpeg = encodeUploadJpeg(slot);
    // Stops here on a short result, as the next lines index into it.
    ASSERT_GT(jpeg.size(), 2U);
    // 0xff 0xd8 is the marker that starts a JPEG.
    EXPECT_EQ(jpeg[0], 0xff);
    EXPECT_EQ(jpeg[1], 0xd8);
    const QImage back = decodeUploadJpeg(jpeg);
    ASSERT_EQ(back.size(), slot.size());
    EXPECT_TRUE(near(back.pixel(100, 100), qRgb(255, 0, 0)));
    // Bytes that are no picture give a null image here, where decodePicture would throw, so
    // callers have to check for it.
    EXPECT_TRUE(decodeUploadJpeg(Bytes {1, 2, 3}).isNull());
}

} // namespace
} // namespace vellomar
