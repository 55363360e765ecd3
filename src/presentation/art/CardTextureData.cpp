#include "presentation/art/CardTextureData.h"

#include "presentation/art/CardArtLibrary.h"

namespace vellomar {

namespace {
/// What a texture holds before its art exists: one clear pixel, so that nothing shows.
const QByteArray kClearPixel(4, '\0');
} // namespace

CardTextureData::CardTextureData(QQuick3DObject* parent)
    : QQuick3DTextureData(parent)
{
    setFormat(QQuick3DTextureData::RGBA8);
    setSize({1, 1});
    setHasTransparency(true);
    setTextureData(kClearPixel);
}

void CardTextureData::setLibrary(CardArtLibrary* library)
{
    if (m_library == library)
        return;
    disconnect(m_watch);
    m_library = library;
    if (m_library)
        m_watch = connect(m_library, &CardArtLibrary::artChanged, this, [this](const QString& key) {
            if (key == m_key)
                reload();
        });
    emit libraryChanged();
    reload();
}

void CardTextureData::setKey(const QString& key)
{
    if (m_key == key)
        return;
    m_key = key;
    emit keyChanged();
    reload();
}

void CardTextureData::reload()
{
    const CardArtLibrary::Pixels pixels = m_library ? m_library->pixels(m_key) : CardArtLibrary::Pixels {};
    const bool found = !pixels.rgba.isEmpty();
    if (found) {
        setSize(pixels.size);
        setHasTransparency(pixels.transparent);
        setTextureData(pixels.rgba);
    } else {
        setSize({1, 1});
        setHasTransparency(true);
        setTextureData(kClearPixel);
    }
    if (found != m_loaded) {
        m_loaded = found;
        emit loadedChanged();
    }
}

} // namespace vellomar
