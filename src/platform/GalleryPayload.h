#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vellomar {

/// One picked file of a gallery answer.
struct GalleryFile {
    std::string path; // absolute path on the device
    std::string fileType; // MIME type, type/subtype
    friend bool operator==(const GalleryFile&, const GalleryFile&) = default;
};

/// The text of a gallery picker's picture answer: a JSON array of {"path", "file_type"} objects,
/// in the picker's order.
[[nodiscard]] std::string writeGalleryPayload(const std::vector<GalleryFile>& files);
/// The files of an answer; elements without a "path" are left out. Text that is not a JSON array
/// gives no file.
[[nodiscard]] std::vector<GalleryFile> readGalleryPayload(std::string_view text);

} // namespace vellomar
