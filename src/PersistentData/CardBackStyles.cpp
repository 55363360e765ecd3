/*
 * Keeps card-back images as JPEG bytes in one record file that `save` writes once and `load`
 * decodes again, both following the order of the entries.
 */
#include "PersistentData/CardBackStyles.h"

#include <QBuffer>

namespace vellomar {
namespace {

const QString kStylesFile = QStringLiteral("cardStyles.dat");
constexpr int kJpegQuality = 75;

} // namespace

CardBackStyles::CardBackStyles(const QString& dataFolder)
    : persDataPath(dataFolder + '/' + kStylesFile)
    , m_files(dataFolder)
{
}

void CardBackStyles::save(const InsertionOrderedMap<int, QImage>& styles)
{
    // Tested before any encoding, so repeated calls cost no JPEG work. Changed images are stored
    // only after the file is gone.
    if (m_files.exists(kStylesFile))
        return;
    CardStyleImages file;
    for (const auto& [id, image] : styles) {
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG", kJpegQuality);
        file.styles.push_back({id, Bytes(jpeg.begin(), jpeg.end())});
    }
    m_files.write(kStylesFile, file);
}

InsertionOrderedMap<int, QImage> CardBackStyles::load() const
{
    InsertionOrderedMap<int, QImage> styles;
    // A missing, a damaged and an inaccessible file look alike here: each gives no record, and so
    // an empty map.
    const std::optional<CardStyleImages> file = m_files.read<CardStyleImages>(kStylesFile).record;
    if (!file)
        return styles;
    for (const CardStyleImage& style : file->styles) {
        QImage image;
        if (image.loadFromData(style.picture.data(), int(style.picture.size()), "JPG"))
            styles.insertOrAssign(style.id, std::move(image));
    }
    return styles;
}

} // namespace vellomar
