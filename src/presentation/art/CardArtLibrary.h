#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>

QT_BEGIN_NAMESPACE
class QQuick3DTextureData;
QT_END_NAMESPACE

namespace vellomar {

/// The card art as textures for the 3D view, each drawn once when first asked for and then
/// shared by every card that shows it. The application owns one.
///
/// Keys: "face:h11" (a face of the deck), "back:-18" (a built-in back, or one registered under
/// its id), "photo:<picture>" (a picture laid on a face), "demo:<n>" (a picture of the demo),
/// and the effects' sprites "sprite:spark", "sprite:smoke", "sprite:glow", "shadow".
class CardArtLibrary : public QObject {
    Q_OBJECT

public:
    /// The pixel size of faces, backs and photo layers.
    static constexpr QSize kCardSize {420, 600};

    explicit CardArtLibrary(QObject* parent = nullptr);
    ~CardArtLibrary() override;

    /// A picture that cards may show (a player's photo, a downloaded back), under `key`.
    void registerPicture(const QString& key, const QImage& picture);
    void registerBack(int id, const QImage& back);

    /// The texture of `key`; null for a key that names nothing.
    Q_INVOKABLE QQuick3DTextureData* texture(const QString& key);
    /// The image behind a key, drawn at `size`.
    [[nodiscard]] QImage image(const QString& key, QSize size = kCardSize);

    static QString faceKey(const QString& cardValue) { return QStringLiteral("face:") + cardValue; }
    static QString backKey(int id) { return QStringLiteral("back:") + QString::number(id); }
    static QString photoKey(const QString& picture) { return QStringLiteral("photo:") + picture; }
    static QString demoKey(int index) { return QStringLiteral("demo:") + QString::number(index); }

    [[nodiscard]] int cachedTextures() const { return int(m_textures.size()); }

private:
    [[nodiscard]] QImage picture(const QString& key) const;

    QHash<QString, QImage> m_pictures;
    QHash<QString, QQuick3DTextureData*> m_textures;
};

/// The soft sprites of the effects' particles: a round glow, a spark with a hot core, a puff.
QImage paintSprite(const QString& name, int size);
/// The soft shadow under a card.
QImage paintCardShadow(QSize size);

} // namespace vellomar
