#pragma once

#include "DataStructs/Types.h"
#include "PersistentData/RecordFolder.h"
#include "session/InsertionOrderedMap.h"

#include <QImage>

namespace vellomar {

/// One card back of the card-back file.
struct CardStyleImage {
    std::int32_t id = 0;
    Bytes picture; ///< JPEG
};
BOOST_DESCRIBE_STRUCT(CardStyleImage, (), (id, picture))

/// The card-back file: card-back ids with their JPEG images, in their order.
struct CardStyleImages {
    std::vector<CardStyleImage> styles;
};
BOOST_DESCRIBE_STRUCT(CardStyleImages, (), (styles))

/// Card-back images by id, kept in "cardStyles.dat".
class CardBackStyles {
public:
    explicit CardBackStyles(const QString& dataFolder);

    /// Writes the images when the file does not exist yet; an existing file is left as it is.
    void save(const InsertionOrderedMap<int, QImage>& styles);
    /// The stored images; empty without a readable file. Images that do not decode are left out.
    [[nodiscard]] InsertionOrderedMap<int, QImage> load() const;

    const QString persDataPath;

private:
    RecordFolder m_files;
};

} // namespace vellomar
