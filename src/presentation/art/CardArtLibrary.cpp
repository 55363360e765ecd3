#include "presentation/art/CardArtLibrary.h"

#include "presentation/art/CardBackArt.h"
#include "presentation/art/CardFaceArt.h"
#include "presentation/art/DemoPictures.h"
#include "presentation/art/PixelMemory.h"
#include "presentation/theme/Backdrops.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <algorithm>
#include <array>

namespace vellomar {

namespace {
constexpr int kSpriteSize = 128;
const QSize kDemoPictureSize(523, 841);
const QSize kPhoneScreenSize(330, 804);
/// How long after pixels are let go their memory goes back to the system: the textures made of
/// them are taken down on the render thread within a frame or two.
constexpr int kGiveBackAfterMs = 500;
/// The art that is not kept once no texture shows it. Backs, sprites and screens are few and
/// shown again and again: they stay.
constexpr std::array kLetGoKinds {QLatin1String("face:"), QLatin1String("photo:"), QLatin1String("label:")};
} // namespace

CardArtLibrary::CardArtLibrary(QObject* parent)
    : QObject(parent)
{
    m_giveBack.setSingleShot(true);
    m_giveBack.setInterval(kGiveBackAfterMs);
    connect(&m_giveBack, &QTimer::timeout, this, [] { returnFreedPixelsToTheSystem(); });
}

CardArtLibrary::~CardArtLibrary() = default;

void CardArtLibrary::registerPicture(const QString& key, const QImage& picture)
{
    // Kept no larger than a card's layer needs: a phone's photo would hold many times the
    // memory of the texture made from it. The copy made of an opaque picture keeps three bytes
    // a pixel; a small picture stays shared with its owner's.
    QImage kept = picture;
    if (picture.width() > kCardSize.width() && picture.height() > kCardSize.height()) {
        kept = picture.scaled(kCardSize, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        if (!kept.hasAlphaChannel())
            kept.convertTo(QImage::Format_RGB888);
    }
    m_pictures.insert(key, kept);
    forget(photoKey(key));
    forget(key);
}

void CardArtLibrary::removePicture(const QString& key)
{
    if (m_pictures.remove(key) == 0)
        return;
    m_pixels.remove(photoKey(key));
    m_pixels.remove(key);
    m_giveBack.start();
}

void CardArtLibrary::registerBack(int id, const QImage& back)
{
    // A built-in back is painted here at the size each texture asks for; the screens hold only
    // small copies of it for their pickers, which would make every card that shows it soft.
    if (isBuiltInBack(id))
        return;
    m_pictures.insert(backKey(id), back);
    forget(backKey(id));
}

void CardArtLibrary::forget(const QString& key)
{
    if (m_pixels.remove(key) > 0)
        emit artChanged(key);
}

QImage CardArtLibrary::picture(const QString& key) const
{
    if (key.startsWith(QLatin1String("demo:")))
        return paintDemoPicture(key.mid(5).toInt(), kDemoPictureSize);
    return m_pictures.value(key);
}

QImage CardArtLibrary::image(const QString& key, QSize size)
{
    const int colon = int(key.indexOf(QLatin1Char(':')));
    const QString kind = colon < 0 ? key : key.left(colon);
    const QString name = colon < 0 ? QString() : key.mid(colon + 1);
    if (kind == QLatin1String("face")) {
        const CardFace face = CardFace::fromCode(name);
        return face.valid() ? paintCardFace(face, size) : QImage();
    }
    if (kind == QLatin1String("back")) {
        const int id = name.toInt();
        if (m_pictures.contains(key))
            return m_pictures.value(key).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return paintCardBack(id, size);
    }
    if (kind == QLatin1String("photo")) {
        const QImage source = picture(name);
        return source.isNull() ? QImage() : paintPhotoLayer(source, size);
    }
    if (kind == QLatin1String("sprite"))
        return paintSprite(name, kSpriteSize);
    if (kind == QLatin1String("phone"))
        return paintBackdrop(name, kPhoneScreenSize);
    if (kind == QLatin1String("label"))
        return paintCardNumber(name);
    if (kind == QLatin1String("shadow"))
        return paintCardShadow(QSize(size.width() / 3, size.height() / 3));
    return picture(key);
}

CardArtLibrary::Pixels CardArtLibrary::pixels(const QString& key)
{
    if (key.isEmpty())
        return {};
    if (const auto cached = m_pixels.constFind(key); cached != m_pixels.constEnd())
        return *cached;
    QImage rgba = image(key);
    if (rgba.isNull())
        return {};
    // The renderer reads rows from the bottom up. Turned in place, so that the drawing and
    // the bytes kept are the only two copies ever made.
    rgba.convertTo(QImage::Format_RGBA8888);
    rgba.mirror();
    Pixels made {.rgba = QByteArray(reinterpret_cast<const char*>(rgba.constBits()), rgba.sizeInBytes()),
        .size = rgba.size(),
        .transparent = rgba.hasAlphaChannel()};
    m_pixels.insert(key, made);
    return made;
}

CardArtLibrary::Pixels CardArtLibrary::hold(const QString& key)
{
    Pixels held = pixels(key);
    if (!held.rgba.isEmpty())
        m_holders[key] += 1;
    return held;
}

void CardArtLibrary::letGo(const QString& key)
{
    const auto holders = m_holders.find(key);
    if (holders == m_holders.end() || --*holders > 0)
        return;
    m_holders.erase(holders);
    if (std::ranges::any_of(kLetGoKinds, [&key](QLatin1String kind) { return key.startsWith(kind); })
        && m_pixels.remove(key) > 0)
        m_giveBack.start();
}

QImage paintSprite(const QString& name, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(size / 2.0, size / 2.0);
    if (name == QLatin1String("smoke")) {
        // A puff: overlapping soft blobs, so that it is not a perfect disc.
        QRandomGenerator rnd(99);
        for (int i = 0; i < 9; ++i) {
            const QPointF at
                = c + QPointF(rnd.bounded(size * 0.36) - size * 0.18, rnd.bounded(size * 0.36) - size * 0.18);
            QRadialGradient g(at, size * 0.3);
            g.setColorAt(0, QColor(255, 255, 255, 90));
            g.setColorAt(1, QColor(255, 255, 255, 0));
            p.setBrush(g);
            p.setPen(Qt::NoPen);
            p.drawEllipse(at, size * 0.3, size * 0.3);
        }
        return image;
    }
    QRadialGradient g(c, size / 2.0);
    if (name == QLatin1String("spark")) {
        g.setColorAt(0, QColor(255, 255, 255, 255));
        g.setColorAt(0.12, QColor(255, 255, 255, 230));
        g.setColorAt(0.3, QColor(255, 255, 255, 70));
        g.setColorAt(1, QColor(255, 255, 255, 0));
    } else { // glow
        g.setColorAt(0, QColor(255, 255, 255, 200));
        g.setColorAt(0.5, QColor(255, 255, 255, 60));
        g.setColorAt(1, QColor(255, 255, 255, 0));
    }
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, size / 2.0, size / 2.0);
    if (name == QLatin1String("spark")) {
        // Four thin rays, as a spark catches the eye.
        p.setPen(QPen(QColor(255, 255, 255, 150), size / 40.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(c.x(), size * 0.08), QPointF(c.x(), size * 0.92));
        p.drawLine(QPointF(size * 0.08, c.y()), QPointF(size * 0.92, c.y()));
    }
    return image;
}

QImage paintCardNumber(const QString& text)
{
    // Twice as wide as high, the pill centred: a number of any length fits the same plate.
    // A card shows it at most some 170 pixels wide, in the close-up of a small table.
    constexpr int kHeight = 96;
    QImage image(kHeight * 2, kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Inter"));
    font.setBold(true);
    font.setPixelSize(kHeight * 72 / 128);
    p.setFont(font);
    const int textWidth = p.fontMetrics().horizontalAdvance(text);
    const qreal inset = 4;
    const qreal width
        = std::min<qreal>(image.width() - 2 * inset, std::max<qreal>(kHeight - 2 * inset, textWidth + 44));
    const QRectF pill((image.width() - width) / 2, inset, width, kHeight - 2 * inset);
    p.setPen(QPen(QColor(0, 0, 0, 0x33), 3));
    p.setBrush(QColor(0xfd, 0xfb, 0xf6, 0xe6));
    p.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    p.setPen(QColor(0x27, 0x32, 0x4d));
    p.drawText(pill, Qt::AlignCenter, text);
    return image;
}

QImage paintCardShadow(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A rounded card's shape, blurred by drawing it in widening, fading rings.
    const QRectF inner(size.width() * 0.16, size.height() * 0.13, size.width() * 0.68, size.height() * 0.74);
    for (int ring = 12; ring >= 0; --ring) {
        const qreal grow = ring * size.width() * 0.012;
        QPainterPath path;
        path.addRoundedRect(
            inner.adjusted(-grow, -grow, grow, grow), size.width() * 0.06 + grow, size.width() * 0.06 + grow);
        p.fillPath(path, QColor(0, 0, 0, 20));
    }
    return image;
}

} // namespace vellomar
