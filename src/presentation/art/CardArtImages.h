#pragma once

#include <QPointer>
#include <QQuickImageProvider>

namespace vellomar {

class CardArtLibrary;

/// The card art for the screens' flat images: "image://cards/<key>" draws a key of the library
/// (a back, a face, a registered picture) at the size asked for. The library is not shared with
/// other threads, so images of this provider load synchronously on the window's thread.
class CardArtImages : public QQuickImageProvider {
public:
    explicit CardArtImages(CardArtLibrary& art);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    QPointer<CardArtLibrary> m_art;
};

} // namespace vellomar
