#pragma once

#include "engine/Pending.h"

#include <string>
#include <vector>

namespace vellomar {

/// The device's dialog for opening one file. The picture screen's "open file" source uses it on
/// a desktop.
class FilePicker {
public:
    virtual ~FilePicker() = default;
    /// Asks for one existing file among those with the given extensions (without dots), listed
    /// under `filterName`. Gives the file's path, or "" when the user picked nothing.
    [[nodiscard]] virtual Pending<std::string> openFile(
        const std::string& title, const std::string& filterName, const std::vector<std::string>& extensions)
        = 0;
};

} // namespace vellomar
