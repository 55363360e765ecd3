#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>

#include <functional>

namespace vellomar {

/// The game's own art, drawn by code when first asked for and cached by id and size. QML asks
/// for "image://art/<kind>/<name>"; each kind registers a painter. "image://art/tinted/AARRGGBB/<id>"
/// is the art of "<id>" multiplied by a colour.
class ArtProvider : public QQuickImageProvider {
public:
    /// Draws `name` at `size` (the requested size, or the painter's own when empty).
    using Painter = std::function<QImage(const QString& name, QSize size)>;

    ArtProvider();
    void addKind(const QString& kind, Painter painter);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    /// `art` with every channel multiplied by `tint`'s (alpha too).
    [[nodiscard]] static QImage tinted(const QImage& art, QRgb tint);

private:
    QMutex m_lock; // the scene graph may ask from its own thread
    QHash<QString, Painter> m_painters;
    QHash<QString, QImage> m_cache;
};

} // namespace vellomar
