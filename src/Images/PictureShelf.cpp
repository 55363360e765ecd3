/*
 * Keeps pictures in a hash under ids counted up from 1, with one mutex guarding both hash and
 * counter, so calls may come from different threads.
 */
#include "Images/PictureShelf.h"

#include <QMutexLocker>

namespace vellomar {

namespace {
QString prefix()
{
    return QStringLiteral("image://%1/").arg(QLatin1String(PictureShelf::kProvider));
}
} // namespace

QString PictureShelf::put(const QImage& picture)
{
    if (picture.isNull())
        return {};
    const QMutexLocker lock(&m_lock);
    const QString id = QString::number(m_next++);
    m_pictures.insert(id, picture);
    return prefix() + id;
}

void PictureShelf::remove(const QString& source)
{
    // Without this check, mid() would cut the prefix's length off a foreign address and look up
    // whatever remained.
    if (!source.startsWith(prefix()))
        return;
    const QMutexLocker lock(&m_lock);
    m_pictures.remove(source.mid(prefix().size()));
}

QImage PictureShelf::get(const QString& id) const
{
    const QMutexLocker lock(&m_lock);
    return m_pictures.value(id);
}

int PictureShelf::size() const
{
    const QMutexLocker lock(&m_lock);
    return int(m_pictures.size());
}

} // namespace vellomar
