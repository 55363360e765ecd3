#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QString>

namespace vellomar {

/// The pictures a screen shows that exist only in memory (slot pictures, a saved set's strip),
/// each under an address of its own for QML's images: "image://pictures/<n>". A new picture
/// always gets a new address, so a view never shows an old one from its cache. The window's
/// image provider reads it, possibly from the scene graph's thread.
class PictureShelf {
public:
    static constexpr const char* kProvider = "pictures";

    /// Keeps `picture` and gives its address; a null picture gets "".
    QString put(const QImage& picture);
    /// Lets go of the picture at `source` (nothing for "" or an unknown address).
    void remove(const QString& source);
    /// The picture with id `id` (the part of the address after the provider); null if gone.
    [[nodiscard]] QImage get(const QString& id) const;
    [[nodiscard]] int size() const;

private:
    mutable QMutex m_lock;
    QHash<QString, QImage> m_pictures;
    quint64 m_next = 1;
};

} // namespace vellomar
