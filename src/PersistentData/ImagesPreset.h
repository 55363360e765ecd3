#pragma once

#include "DataStructs/Records.h"
#include "PersistentData/RecordFolder.h"

#include <QImage>

#include <optional>
#include <vector>

namespace vellomar::PersistentData {

/// The saved picture sets: one file per set in the folder "imagesPresets", named by a new GUID,
/// and the index "imagesPresets.dat" that the picture sets panel lists. Read errors go to the
/// caller as StoreError or NrbfError; nothing is deleted or rewritten after one.
class ImagesPreset {
public:
    explicit ImagesPreset(const QString& dataFolder);

    /// Saves a set and adds it to the index; the thumbnail strip is stored as JPEG.
    void save(const std::vector<Picture>& pictures, const QImage& thumb, const std::string& description);
    /// The index; absent when no set was ever saved.
    std::optional<ImagesPresets> load();
    /// The pictures of one set.
    std::vector<Picture> load(const std::string& guid);
    /// Deletes a set and its first index entry.
    void remove(const std::string& guid);

    /// Whether the text is a GUID in its 36-character form (lower-case digits in groups of 8, 4, 4,
    /// 4 and 12), and so a safe file name.
    [[nodiscard]] static bool isGuid(const std::string& text);

    RecordFolder& files() { return m_files; }

    const QString persDataPath; ///< the sets' folder
    const QString persDataFile; ///< the index

private:
    ImagesPresets readIndex();

    RecordFolder m_files;
    RecordFolder m_sets;
};

} // namespace vellomar::PersistentData
