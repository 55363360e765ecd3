/*
 * Answers image requests by working out a card-shaped size, having the library draw the key at it,
 * and stretching what comes back at another size.
 */
#include "presentation/art/CardArtImages.h"

#include "presentation/art/CardArtLibrary.h"

namespace vellomar {

CardArtImages::CardArtImages(CardArtLibrary& art)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_art(&art)
{
}

QImage CardArtImages::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    // A card keeps its shape: the largest card that fits the box asked for.
    QSize wanted = CardArtLibrary::kCardSize;
    if (requestedSize.width() > 0 || requestedSize.height() > 0) {
        const QSize box(requestedSize.width() > 0 ? requestedSize.width() : 1 << 14,
            requestedSize.height() > 0 ? requestedSize.height() : 1 << 14);
        // A request of 210 by 0 makes a box of 210 by 16384, which gives a card of 210 by 300.
        wanted = wanted.scaled(box, Qt::KeepAspectRatio);
    }
    QImage image = m_art ? m_art->image(id, wanted) : QImage();
    // Some keys, such as sprites, are drawn at a size of their own.
    if (!image.isNull() && image.size() != wanted)
        image = image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (size)
        *size = image.size();
    return image;
}

} // namespace vellomar
