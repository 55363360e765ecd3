#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vellomar {

/// Where the gallery picker is found in the device's runtime (platform/NativeBridge.h).
struct GalleryPickerNames {
    static constexpr const char* pickerClass = "com.vellomar.gallery.MediaPicker";
    static constexpr const char* pickerField = "instance";
    static constexpr const char* playerClass = "com.vellomar.app.VellomarActivity";
    static constexpr const char* activityField = "currentActivity";
};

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
