/*
 * Stores each picture set in a file of its own and keeps an index with a GUID, thumbnail and
 * description for each saved set. The GUID ties the two together, as the set's file name and as
 * the key of its entry. Saving writes the set before the index, while removal reads the index
 * first and rewrites it last. A GUID passed in must pass `isGuid` before it becomes part of a
 * path.
 */
#include "PersistentData/ImagesPreset.h"

#include "PersistentData/Log.h"
#include "PersistentData/StoreError.h"

#include <QBuffer>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>

namespace vellomar::PersistentData {
namespace {

const QString kIndexFile = QStringLiteral("imagesPresets.dat");
const QString kSetsFolder = QStringLiteral("imagesPresets");
constexpr int kThumbQuality = 75;

// Used in place of RecordFolder::read, which turns errors into states: here a missing file or
// bytes that do not decode reach the caller as an exception.
template <class T> T readOrThrow(const RecordFolder& folder, const QString& fileName)
{
    const std::optional<Bytes> bytes = readWhole(folder.path(fileName));
    if (!bytes)
        throw StoreError(QStringLiteral("%1 is missing").arg(fileName).toStdString());
    return fromNrbf<T>(*bytes);
}

} // namespace

// `m_sets` is built from `persDataPath`, so that member must stay declared before it. The sets'
// folder is made by the first saved set.
ImagesPreset::ImagesPreset(const QString& dataFolder)
    : persDataPath(dataFolder + '/' + kSetsFolder)
    , persDataFile(dataFolder + '/' + kIndexFile)
    , m_files(dataFolder)
    , m_sets(persDataPath, false)
{
}

bool ImagesPreset::isGuid(const std::string& text)
{
    if (text.size() != 36)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Groups of 8, 4, 4, 4 and 12 digits put the dashes at 8, 13, 18 and 23. With only digits
        // elsewhere, no slash or dot can get into a path.
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const bool digit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); // the form the store writes
        if (dash ? c != '-' : !digit)
            return false;
    }
    return true;
}

ImagesPresets ImagesPreset::readIndex()
{
    // Only a missing index counts as empty. Were a damaged one treated so too, the next write
    // would drop its entries.
    if (!m_files.exists(kIndexFile))
        return {};
    return readOrThrow<ImagesPresets>(m_files, kIndexFile);
}

void ImagesPreset::save(const std::vector<Picture>& pictures, const QImage& thumb, const std::string& description)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!thumb.save(&buffer, "JPG", kThumbQuality))
        throw StoreError("the thumbnail strip could not be encoded");

    PicturesWithThumb set;
    set.thumb = Bytes(jpeg.begin(), jpeg.end());
    set.pics.pictures = pictures;
    set.description = description;
    const std::string guid = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    // Written before the index, so that a new entry does not name a set that failed to be stored.
    m_sets.write(QString::fromStdString(guid), set);

    // A read error leaves the new set file on disk and the index as it was.
    ImagesPresets index = readIndex();
    index.presets.push_back({guid, set.thumb, description});
    m_files.write(kIndexFile, index);
}

std::optional<ImagesPresets> ImagesPreset::load()
{
    // Removing the last set leaves the index file in place, so the result is then an index without
    // entries, not an absent one.
    if (!m_files.exists(kIndexFile))
        return std::nullopt;
    return readOrThrow<ImagesPresets>(m_files, kIndexFile);
}

std::vector<Picture> ImagesPreset::load(const std::string& guid)
{
    if (!isGuid(guid))
        throw StoreError("a picture set name that is not a GUID");
    return readOrThrow<PicturesWithThumb>(m_sets, QString::fromStdString(guid)).pics.pictures;
}

void ImagesPreset::remove(const std::string& guid)
{
    // The index first: should it be unreadable, nothing is deleted.
    ImagesPresets index = readIndex();
    if (isGuid(guid)) {
        const QString name = QString::fromStdString(guid);
        // A set file that is already gone is no error, so its leftover entry can still be removed.
        if (m_sets.exists(name)) {
            qCDebug(lcPersistentData) << "file size is:" << QFileInfo(m_sets.path(name)).size();
            m_sets.remove(name);
        }
    } else {
        // Such an entry names no file of ours; the entry itself can still go.
        qCInfo(lcPersistentData) << "a picture set entry whose name is not a GUID";
    }
    const auto found = std::find_if(
        index.presets.begin(), index.presets.end(), [&](const vellomar::ImagesPreset& p) { return p.guid == guid; });
    if (found != index.presets.end())
        index.presets.erase(found);
    m_files.write(kIndexFile, index);
}

} // namespace vellomar::PersistentData
