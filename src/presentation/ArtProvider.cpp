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
    if (painter)
        image = painter(id.mid(id.indexOf(QLatin1Char('/')) + 1), requestedSize);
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
