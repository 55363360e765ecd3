#pragma once

#include <string>

namespace vellomar {

/// The device's permissions to read and write shared storage, by the device's own names
/// ("android.permission.READ_EXTERNAL_STORAGE", ...).
class StoragePermissions {
public:
    virtual ~StoragePermissions() = default;
    [[nodiscard]] virtual bool granted(const std::string& permission) const = 0;
    /// Asks the user; the answer is not waited for.
    virtual void request(const std::string& permission) = 0;
};

} // namespace vellomar
