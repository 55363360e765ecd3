#pragma once

#include <stdexcept>
#include <string>

namespace vellomar {

/// A picture that cannot be read or cut. The picture screen logs the message, shows its
/// "cannot read" notice and goes on with the next picture.
class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace vellomar
