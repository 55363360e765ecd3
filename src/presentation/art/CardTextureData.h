#pragma once

#include "presentation/art/CardArtLibrary.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QtQuick3D/QQuick3DTextureData>

namespace vellomar {

/// One key of the card art as a texture of a 3D view: `Texture { textureData: CardTextureData
/// { library: ...; key: "face:h11" } }`. The view owns it, so it goes with the view's scene and
/// its renderer; the pixels are the library's, shared. It takes new art when the library draws
/// the key again, and shows nothing for a key that names no art (yet).
class CardTextureData : public QQuick3DTextureData {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vellomar::CardArtLibrary* library READ library WRITE setLibrary NOTIFY libraryChanged)
    Q_PROPERTY(QString key READ key WRITE setKey NOTIFY keyChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)

public:
    explicit CardTextureData(QQuick3DObject* parent = nullptr);
    ~CardTextureData() override;

    [[nodiscard]] CardArtLibrary* library() const { return m_library; }
    void setLibrary(CardArtLibrary* library);
    [[nodiscard]] QString key() const { return m_key; }
    void setKey(const QString& key);
    /// Whether the key's art is shown.
    [[nodiscard]] bool loaded() const { return m_loaded; }

signals:
    void libraryChanged();
    void keyChanged();
    void loadedChanged();

private:
    void reload();

    QPointer<CardArtLibrary> m_library;
    QMetaObject::Connection m_watch;
    QString m_key;
    QString m_held; ///< the key whose pixels this texture holds in the library, if any
    bool m_loaded = false;
};

} // namespace vellomar
