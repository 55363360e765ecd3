/*
 * Paints sample pictures, each an emoji on a softly blotted gradient, and supplies their captions.
 * Both functions look up the same table by an index that wraps round, so a caption matches its
 * picture when both get the same index. A picture depends only on its index, its size and the
 * installed emoji font, since the random blots are seeded from the index.
 */
#include "presentation/art/DemoPictures.h"

#include <QFont>
#include <QPainter>
#include <QRandomGenerator>

#include <array>

namespace vellomar {

namespace {

// The colours carry no alpha byte; QColor ignores alpha when built from a QRgb and makes them
// opaque.
struct DemoPicture {
    const char* emoji; ///< UTF-8
    const char* caption;
    QRgb top, bottom; ///< the ground's gradient
};

// The position in the table is the picture's index, so reordering the rows changes which picture
// and caption an index gives.
const std::array<DemoPicture, kDemoPictureCount> kPictures {{
    {"\U0001F98A", "Fox", 0xbfe9dc, 0x8fd3c1},
    {"\U0001F419", "Octopus", 0xffe9c7, 0xffc98f},
    {"\U0001F33B", "Sunflower", 0xd7ecff, 0xa8d2ff},
    {"\U0001F989", "Owl", 0xe6dcff, 0xbba6f2},
    {"\U0001F422", "Turtle", 0xd9f5c5, 0xa8e08a},
    {"\U0001F349", "Watermelon", 0xfff4c2, 0xffe07a},
    {"\U0001F680", "Rocket", 0x2a3b73, 0x101a3d},
    {"\U0001F388", "Balloon", 0xe0f4ff, 0xb5e3ff},
    {"\U0001F98B", "Butterfly", 0xfde2f0, 0xf6b2d4},
    {"\U0001F433", "Whale", 0xc9eeff, 0x7fcdf0},
    {"\U0001F335", "Cactus", 0xffe5cc, 0xf7c08c},
    {"\U0001F344", "Mushroom", 0xe3f2d0, 0xb9dd98},
    {"\U0001F41D", "Bee", 0xfff6cf, 0xffe38c},
    {"\U0001F981", "Lion", 0xfde7c8, 0xf3c27e},
    {"\U0001F427", "Penguin", 0xdff3ff, 0xa9d9f5},
    {"\U0001F352", "Cherries", 0xfff0f0, 0xffc9c9},
    {"\u26F5", "Sailboat", 0xd2f0ff, 0x88cdef},
    {"\U0001F308", "Rainbow", 0xeaf6ff, 0xc5e4ff},
    {"\U0001F41E", "Ladybird", 0xe2f5d2, 0xb3e096},
    {"\U0001F99C", "Parrot", 0xfff3d6, 0xffd58f},
    {"\U0001F369", "Doughnut", 0xe6f0ff, 0xbcd2fa},
    {"\U0001F438", "Frog", 0xfff2d9, 0xfcd7a0},
    {"\U0001F3B8", "Guitar", 0xf3e6ff, 0xd5b8f5},
    {"\U0001F319", "Moon", 0x27346b, 0x0e1533},
}};

} // namespace

QString demoPictureCaption(int index)
{
    // An index equal to kDemoPictureCount starts again at the fox. The index must not be negative,
    // as the remainder would be negative too.
    return QString::fromUtf8(kPictures[static_cast<std::size_t>(index % kDemoPictureCount)].caption);
}

QImage paintDemoPicture(int index, QSize size)
{
    const DemoPicture& picture = kPictures[static_cast<std::size_t>(index % kDemoPictureCount)];
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, size.height());
    ground.setColorAt(0, QColor(picture.top));
    ground.setColorAt(1, QColor(picture.bottom));
    // A new QImage has undefined pixels; this opaque fill covers them all.
    p.fillRect(image.rect(), ground);

    // Soft painted blots, so that the ground looks brushed rather than flat.
    QRandomGenerator rnd(static_cast<quint32>(index * 7919 + 17));
    // Seeded with the index before it wraps, so two indices that share a picture still get
    // different blots.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
        const QPointF at(rnd.bounded(size.width() * 1.0), rnd.bounded(size.height() * 1.0));
        // The radius runs from 0.08 to 0.30 of the width: 32 to 120 pixels in a picture 400 wide.
        const qreal r = size.width() * (0.08 + rnd.bounded(0.22));
        QRadialGradient blot(at, r);
        // Odd blots take the gradient's top colour, even ones white. Both stops keep that colour
        // and only the alpha drops, so the edge fades out without a dark rim.
        QColor light = QColor(i % 2 ? picture.top : 0xffffff);
        light.setAlpha(70);
        blot.setColorAt(0, light);
        light.setAlpha(0);
        blot.setColorAt(1, light);
        p.setBrush(blot);
        p.drawEllipse(at, r, r);
    }
    // The emoji's shadow on the ground, then the emoji.
    const QPointF centre(size.width() / 2.0, size.height() * 0.5);
    QRadialGradient shadow(QPointF(centre.x(), centre.y() + size.width() * 0.3), size.width() * 0.3);
    shadow.setColorAt(0, QColor(0, 0, 0, 50));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setBrush(shadow);
    p.drawEllipse(QPointF(centre.x(), centre.y() + size.width() * 0.3), size.width() * 0.32, size.width() * 0.08);

    // Colour emoji are bitmaps: drawn at their own size, then scaled up smoothly.
    constexpr int kGlyph = 120;
    // The canvas is 180 pixels square for a 120-pixel font, which leaves a margin for glyphs that
    // overrun their size.
    QImage glyph(kGlyph * 3 / 2, kGlyph * 3 / 2, QImage::Format_ARGB32_Premultiplied);
    glyph.fill(Qt::transparent);
    {
        // The inner scope ends this painter before the glyph image is read below.
        QPainter g(&glyph);
        QFont font(QStringLiteral("Noto Color Emoji"));
        font.setPixelSize(kGlyph);
        g.setFont(font);
        g.drawText(glyph.rect(), Qt::AlignCenter, QString::fromUtf8(picture.emoji));
    }
    const qreal side = size.width() * 0.95;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Scaling gives a whole number of pixels while the target rectangle may not be whole: a width
    // of 250 gives 237 against 237.5. The smooth transform hint evens out that last step.
    p.drawImage(QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side),
        glyph.scaled(int(side), int(side), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return image;
}

} // namespace vellomar
