#pragma once

#include "DataStructs/Enums.h"

#include <QColor>
#include <QPainterPath>

namespace vellomar {

/// The outline of a suit's pip in a box of 100 by 100, its point or stem at the bottom.
QPainterPath suitPath(Suit suit);

/// Hearts and diamonds are red, clubs and spades near-black.
QColor suitColor(Suit suit);

/// The letter of a rank in the corner index: A, 2 to 10, J, Q, K (1 and 14 are both aces).
QString rankText(int value);

/// Draws a suit's pip centred on `centre`, `size` units tall, upside down when `inverted`.
void paintPip(class QPainter& painter, Suit suit, QPointF centre, qreal size, bool inverted = false);

} // namespace vellomar
