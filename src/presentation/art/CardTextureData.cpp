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

CardTextureData::~CardTextureData()
{
    if (m_library && !m_held.isEmpty())
        m_library->letGo(m_held);
}

void CardTextureData::setLibrary(CardArtLibrary* library)
{
    if (m_library == library)
        return;
    disconnect(m_watch);
    if (m_library && !m_held.isEmpty())
        m_library->letGo(m_held);
    m_held.clear();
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
    // The new key is held before the old one is let go, so that art drawn again for the same
    // key is not thrown away in between.
    const CardArtLibrary::Pixels pixels = m_library ? m_library->hold(m_key) : CardArtLibrary::Pixels {};
    const bool found = !pixels.rgba.isEmpty();
    if (m_library && !m_held.isEmpty())
        m_library->letGo(m_held);
    m_held = found ? m_key : QString();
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
