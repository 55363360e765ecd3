#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace vellomar {

/// The card art as pixels for the 3D views, each drawn once when first asked for and then
/// shared by every card and every view that shows it. The application owns one.
///
/// The library holds pixels only: each view makes its own texture objects over them
/// (CardTextureData), so that the renderer's objects live and die with the view that uploads
/// them, whichever of the library and the window goes first.
///
/// Keys: "face:h11" (a face of the deck), "back:-18" (a built-in back, or one registered under
/// its id), "photo:<picture>" (a picture laid on a face), "demo:<n>" (a picture of the demo),
/// the number on a back "label:12", a phone screen "phone:wood", and the effects' sprites "sprite:spark",
/// "sprite:smoke", "sprite:glow", "shadow".
class CardArtLibrary : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// The pixel size of faces, backs and photo layers.
    static constexpr QSize kCardSize {420, 600};

    explicit CardArtLibrary(QObject* parent = nullptr);
    ~CardArtLibrary() override;

    /// A texture's pixels as the renderer reads them: RGBA, rows from the bottom up. The bytes
    /// are shared, never copied, by every texture that shows them.
    struct Pixels {
        QByteArray rgba;
        QSize size;
        bool transparent = false;
    };

    /// A picture that cards may show (a player's photo, a downloaded back), under `key`, kept
    /// at the size that just covers a card's layer. Views that already show the key take the
    /// new picture (`artChanged`).
    void registerPicture(const QString& key, const QImage& picture);
    void registerBack(int id, const QImage& back);
    /// Drops a registered picture and the art drawn from it, for the match whose pictures they
    /// were, once it is over: the library lives for the whole run. A texture that still shows
    /// it keeps its own share of the pixels until it lets go.
    void removePicture(const QString& key);

    /// The pixels of `key`, drawn when first asked for; empty for a key that names nothing.
    [[nodiscard]] Pixels pixels(const QString& key);
    /// The pixels of `key` for a texture that shows them until it lets go of the key. A face,
    /// photo or number that no texture shows any more is not kept: a table whose pairs are
    /// found gives back their memory, and a card that comes back draws its art again.
    [[nodiscard]] Pixels hold(const QString& key);
    void letGo(const QString& key);
    /// The image behind a key, drawn at `size`.
    [[nodiscard]] QImage image(const QString& key, QSize size = kCardSize);

    static QString faceKey(const QString& cardValue) { return QStringLiteral("face:") + cardValue; }
    static QString backKey(int id) { return QStringLiteral("back:") + QString::number(id); }
    static QString photoKey(const QString& picture) { return QStringLiteral("photo:") + picture; }
    static QString demoKey(int index) { return QStringLiteral("demo:") + QString::number(index); }
    static QString labelKey(const QString& text) { return QStringLiteral("label:") + text; }
    /// A phone's screen in one of the themes' looks ("stone", "cartoon", "wood", "scifi").
    static QString phoneKey(const QString& theme) { return QStringLiteral("phone:") + theme; }

signals:
    /// The art of `key` was drawn again: textures that show it reload.
    void artChanged(const QString& key);

private:
    [[nodiscard]] QImage picture(const QString& key) const;
    void forget(const QString& key);

    QHash<QString, QImage> m_pictures;
    QHash<QString, Pixels> m_pixels;
    QHash<QString, int> m_holders; ///< textures that show each key
    /// Gives the memory of let-go pixels back to the system a moment after the last of a batch,
    /// once the renderer has freed its copies too.
    QTimer m_giveBack;
};

/// The soft sprites of the effects' particles: a round glow, a spark with a hot core, a puff.
QImage paintSprite(const QString& name, int size);
/// The number on a card's back: a pale pill with the number, on a clear plate of 2 by 1.
QImage paintCardNumber(const QString& text);
/// The soft shadow under a card.
QImage paintCardShadow(QSize size);

} // namespace vellomar
