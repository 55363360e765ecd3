#pragma once

#include "platform/StoragePermissions.h"

namespace vellomar {

/// A desktop program may read and write the user's files: every permission is granted.
class DesktopStoragePermissions final : public StoragePermissions {
public:
    [[nodiscard]] bool granted(const std::string& /*permission*/) const override { return true; }
    void request(const std::string& /*permission*/) override { }
};

} // namespace vellomar
