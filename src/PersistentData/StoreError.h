#pragma once

#include <stdexcept>

namespace vellomar {

/// A local file that could not be written or removed. The file as it was stays in place.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace vellomar
