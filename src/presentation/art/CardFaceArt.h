#pragma once

#include "DataStructs/Enums.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace vellomar {

/// One playing card of the deck.
struct CardFace {
    Suit suit = Suit::NONE;
    int value = 0; ///< 1 to 14; 1 and 14 are both aces, 11 to 13 the courts

    /// The face code, as the match compares cards: "h11" is the jack of hearts.
    [[nodiscard]] QString code() const;
    /// The face of a code, or value 0 for a code that names no card of the deck.
    static CardFace fromCode(const QString& code);
    [[nodiscard]] bool valid() const { return suit != Suit::NONE && value >= 1 && value <= 14; }
};

/// The card's shape: 3.5 by 5, as the table's cards are.
inline constexpr double kCardAspect = 3.5 / 5.0;

/// Paints a card's face: corner indices, pips, or a court figure. Opaque, `size` pixels.
QImage paintCardFace(CardFace face, QSize size);

/// The picture layer of a face: `photo` cropped to fill the face without stretching, with the
/// corners of the indices left clear so that they stay readable. Transparent elsewhere.
QImage paintPhotoLayer(const QImage& photo, QSize size);

} // namespace vellomar
