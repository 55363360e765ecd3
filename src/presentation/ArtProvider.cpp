/*
 * Serves QML images by splitting an id at its first slash into a kind, which picks the painter,
 * and a name for that painter to draw. requestImage looks in the cache, paints on a miss and
 * stores the result. The constructor registers the first kinds, and the tinted one calls back into
 * requestImage for the art that it colours.
 */
#include "presentation/ArtProvider.h"

#include "presentation/theme/Backdrops.h"
#include "presentation/theme/WidgetArt.h"

#include <QMutexLocker>

namespace vellomar {

ArtProvider::ArtProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
    addKind(QStringLiteral("backdrop"), &paintBackdrop);
    addKind(QStringLiteral("widget"), &paintWidgetArt);
    // "tinted/AARRGGBB/<art id>": another piece of art with its colours and alpha multiplied by
    // the colour, as an item template's tint asks.
    addKind(QStringLiteral("tinted"), [this](const QString& name, QSize size) {
        const qsizetype slash = name.indexOf(QLatin1Char('/'));
        bool valid = false;
        // Without the two alpha digits, ff0000 reads as alpha 0 and the art comes out fully clear.
        const QRgb tint = name.left(slash).toUInt(&valid, 16);
        if (slash < 0 || !valid)
            return QImage();
        return tinted(requestImage(name.mid(slash + 1), nullptr, size), tint);
    });
}

QImage ArtProvider::tinted(const QImage& art, QRgb tint)
{
    QImage image = art.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int red = qRed(tint);
    const int green = qGreen(tint);
    const int blue = qBlue(tint);
    const int alpha = qAlpha(tint);
    // Premultiplied channels scale by the colour and by the alpha alike.
    const auto scale
        = [](int value, int factor, int alphaFactor) { return value * factor * alphaFactor / (255 * 255); };
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            // A premultiplied red of 200 under a tint with red 128 and alpha 128 becomes 200 * 128
            // * 128 / 65025 = 50. The alpha channel passes 255 as its factor, so that only the
            // tint's alpha scales it.
            line[x] = qRgba(scale(qRed(pixel), red, alpha), scale(qGreen(pixel), green, alpha),
                scale(qBlue(pixel), blue, alpha), scale(qAlpha(pixel), 255, alpha));
        }
    }
    return image;
}

void ArtProvider::addKind(const QString& kind, Painter painter)
{
    QMutexLocker lock(&m_lock);
    m_painters.insert(kind, painter);
}

QImage ArtProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const QString key = id + QLatin1Char('@') + QString::number(requestedSize.width()) + QLatin1Char('x')
        + QString::number(requestedSize.height());
    Painter painter;
    {
        QMutexLocker lock(&m_lock);
        if (const auto cached = m_cache.constFind(key); cached != m_cache.constEnd()) {
            if (size)
                *size = cached->size();
            return *cached;
        }
        const qsizetype slash = id.indexOf(QLatin1Char('/'));
        painter = m_painters.value(slash < 0 ? id : id.left(slash));
    }
    QImage image;
    // Runs without the lock: the tinted painter enters requestImage again and would deadlock on
    // the mutex, which is not recursive. An id without a slash is both kind and name, as indexOf
    // gives -1 and mid starts at 0.
    if (painter)
        image = painter(id.mid(id.indexOf(QLatin1Char('/')) + 1), requestedSize);
    // An unknown kind or a failed painter gives one clear pixel, which is cached like other art.
    if (image.isNull()) {
        image = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    {
        QMutexLocker lock(&m_lock);
        m_cache.insert(key, image);
    }
    if (size)
        *size = image.size();
    return image;
}

} // namespace vellomar
