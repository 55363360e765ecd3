#pragma once

// Every record and enumeration of the game, for those who need more than one family.

#include "DataStructs/AccountRecords.h"
#include "DataStructs/GameRecords.h"

namespace vellomar {

/// One saved picture set; only `pics.pictures` is filled.
struct PicturesWithThumb {
    Bytes thumb; ///< JPEG of the thumbnail strip
    Pictures pics;
    std::string description;

    friend bool operator==(const PicturesWithThumb&, const PicturesWithThumb&) = default;
};
BOOST_DESCRIBE_STRUCT(PicturesWithThumb, (), (thumb, pics, description))

} // namespace vellomar
