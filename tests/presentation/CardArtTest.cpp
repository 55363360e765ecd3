#include "presentation/art/CardArtLibrary.h"
#include "presentation/art/CardBackArt.h"
#include "presentation/art/CardFaceArt.h"

#include <QGuiApplication>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace vellomar {
namespace {

const QSize kSize(140, 200);

/// Painting text needs the application's fonts: the art tests run inside an off-screen one,
/// made once for the test binary and kept to its end.
class CardArt : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (QCoreApplication::instance())
            return;
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "unit_tests";
        static char* argv[] = {name, nullptr};
        new QGuiApplication(argc, argv); // NOLINT: lives until the process ends
    }
};

/// The share of pixels that differ by more than a little between two images of one size.
double differingShare(const QImage& a, const QImage& b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            if (std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 60)
                ++differing;
        }
    return double(differing) / (a.width() * a.height());
}

TEST_F(CardArt, FaceCodesCoverTheDeckAndRejectTheRest)
{
    std::set<QString> codes;
    for (const Suit suit : {Suit::HEART, Suit::CLUB, Suit::DIAMOND, Suit::SPADE})
        for (int value = 1; value <= 14; ++value) {
            const CardFace face {suit, value};
            const CardFace back = CardFace::fromCode(face.code());
            EXPECT_EQ(back.suit, suit);
            EXPECT_EQ(back.value, value);
            codes.insert(face.code());
        }
    EXPECT_EQ(codes.size(), 56U);
    EXPECT_EQ((CardFace {Suit::HEART, 11}.code()), QStringLiteral("h11"));
    for (const char* bad : {"", "h", "h0", "h15", "x3", "5", "s1x"})
        EXPECT_FALSE(CardFace::fromCode(QString::fromLatin1(bad)).valid()) << bad;
}

TEST_F(CardArt, EveryFaceIsItsOwnAndAcesShareTheirLook)
{
    std::vector<QImage> faces;
    for (const Suit suit : {Suit::HEART, Suit::SPADE})
        for (int value = 1; value <= 13; ++value)
            faces.push_back(paintCardFace({suit, value}, kSize));
    for (std::size_t i = 0; i < faces.size(); ++i)
        for (std::size_t j = i + 1; j < faces.size(); ++j)
            EXPECT_GT(differingShare(faces[i], faces[j]), 0.005) << i << " and " << j;
    EXPECT_EQ(paintCardFace({Suit::CLUB, 1}, kSize), paintCardFace({Suit::CLUB, 14}, kSize));
}

TEST_F(CardArt, ThirtyThreeBacksDifferAndLookTheSameEitherWayUp)
{
    const std::vector<int> ids = builtInBackIds();
    ASSERT_EQ(ids.size(), 33U);
    EXPECT_EQ(ids.front(), -18);
    EXPECT_EQ(ids.back(), -50);
    std::vector<QImage> backs;
    for (const int id : ids) {
        backs.push_back(paintCardBack(id, kSize));
        // The front and back flips turn a card over its horizontal axis.
        // Compared as a viewer sees it, without the rasteriser's sub-pixel leanings.
        auto seen
            = [](const QImage& image) { return image.scaled(35, 50, Qt::IgnoreAspectRatio, Qt::SmoothTransformation); };
        EXPECT_LT(differingShare(seen(backs.back()), seen(backs.back().transformed(QTransform().rotate(180)))), 0.02)
            << id;
    }
    for (std::size_t i = 0; i < backs.size(); ++i)
        for (std::size_t j = i + 1; j < backs.size(); ++j)
            EXPECT_GT(differingShare(backs[i], backs[j]), 0.2) << ids[i] << " and " << ids[j];
    EXPECT_TRUE(paintCardBack(-17, kSize).isNull());
    EXPECT_TRUE(paintCardBack(-51, kSize).isNull());
}

// The two halves of a back meet across its middle: a plain stripe there reads as a misprint,
// the more so on a card as large as the customise screen's preview.
TEST_F(CardArt, NoBackHasAPlainStripeWhereItsHalvesMeet)
{
    const QSize size(350, 500);
    for (const int id : builtInBackIds()) {
        const QImage back = paintCardBack(id, size);
        int plainRows = 0;
        for (int y = size.height() / 2 - 8; y <= size.height() / 2 + 8; ++y) {
            // Inside the inner frame: the panel less its margin, frame and a little more.
            int darkest = 255;
            int lightest = 0;
            for (int x = 40; x < size.width() - 40; ++x) {
                const int grey = qGray(back.pixel(x, y));
                darkest = std::min(darkest, grey);
                lightest = std::max(lightest, grey);
            }
            plainRows += lightest - darkest <= 6 ? 1 : 0;
        }
        EXPECT_EQ(plainRows, 0) << id;
    }
}

TEST_F(CardArt, PhotoFillsTheFaceUnstretchedAndLeavesTheIndicesClear)
{
    // A wide picture with a round spot in its middle.
    QImage photo(800, 400, QImage::Format_ARGB32_Premultiplied);
    photo.fill(Qt::white);
    {
        QPainter p(&photo);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(400, 200), 60, 60);
    }
    const QSize size(350, 500);
    const QImage layer = paintPhotoLayer(photo, size);
    EXPECT_EQ(qAlpha(layer.pixel(20, 30)), 0) << "top-left index";
    EXPECT_EQ(qAlpha(layer.pixel(size.width() - 20, size.height() - 30)), 0) << "bottom-right index";
    EXPECT_EQ(qAlpha(layer.pixel(size.width() - 40, 60)), 255) << "the picture reaches the corner without an index";

    int left = size.width(), right = 0, top = size.height(), bottom = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (qAlpha(layer.pixel(x, y)) == 255 && qGray(layer.pixel(x, y)) < 60) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_LT(left, right);
    EXPECT_NEAR(double(right - left) / (bottom - top), 1.0, 0.05) << "the spot stays round";
    EXPECT_NEAR((left + right) / 2.0, size.width() / 2.0, 3) << "cropped about the middle";
    // Filling a tall face from a wide picture keeps its full height: the spot grows with it.
    EXPECT_NEAR(bottom - top, 120.0 * (size.height() - 2 * 34 * 0.5) / 400, 6);
}

TEST_F(CardArt, TheLibraryKeepsAFaceOrPhotoOnlyWhileATextureShowsItAndBacksAlways)
{
    CardArtLibrary art;
    QImage photo(800, 1200, QImage::Format_RGB32);
    photo.fill(QColor(30, 120, 200));
    art.registerPicture(QStringLiteral("p1"), photo);

    for (const QString& key : {QStringLiteral("face:h11"), QStringLiteral("photo:p1"), QStringLiteral("label:7")}) {
        SCOPED_TRACE(key.toStdString());
        const CardArtLibrary::Pixels first = art.hold(key);
        const CardArtLibrary::Pixels second = art.hold(key); // the other card of the pair
        ASSERT_FALSE(first.rgba.isEmpty());
        EXPECT_TRUE(first.rgba.isSharedWith(second.rgba)) << "one copy for every texture";
        art.letGo(key);
        EXPECT_TRUE(art.pixels(key).rgba.isSharedWith(first.rgba)) << "still shown by one texture";
        art.letGo(key);
        const CardArtLibrary::Pixels again = art.hold(key);
        EXPECT_FALSE(again.rgba.isSharedWith(first.rgba)) << "drawn again once nothing showed it";
        EXPECT_EQ(again.rgba, first.rgba);
        art.letGo(key);
    }

    const CardArtLibrary::Pixels back = art.hold(QStringLiteral("back:-21"));
    art.letGo(QStringLiteral("back:-21"));
    EXPECT_TRUE(art.pixels(QStringLiteral("back:-21")).rgba.isSharedWith(back.rgba)) << "backs stay";
    art.letGo(QStringLiteral("face:s3")); // never held: nothing happens
    EXPECT_TRUE(art.hold(QStringLiteral("face:nothing")).rgba.isEmpty());
}

} // namespace
} // namespace vellomar
