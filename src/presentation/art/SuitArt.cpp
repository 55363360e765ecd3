/*
 * Builds the suit outlines as vector paths in a 100 by 100 box and paints them at a given place,
 * size and way up. suitPath picks a builder by suit, suitColor gives the fill, and paintPip maps
 * the box onto the painter's coordinates. The builders keep no state, so each call makes a fresh
 * path.
 */
#include "presentation/art/SuitArt.h"

#include <QPainter>

namespace vellomar {

namespace {

// Drawn from the notch at (50, 24) down the left side to the tip, then up the right as its mirror
// image. It covers y 8 to 96, so a heart painted at size 50 is 44 tall.
QPainterPath heart()
{
    QPainterPath p;
    p.moveTo(50, 24);
    p.cubicTo(50, 21, 44, 8, 25, 8);
    p.cubicTo(4, 8, 0, 28, 0, 36);
    p.cubicTo(0, 58, 22, 74, 50, 96);
    p.cubicTo(78, 74, 100, 58, 100, 36);
    p.cubicTo(100, 28, 96, 8, 75, 8);
    p.cubicTo(56, 8, 50, 21, 50, 24);
    p.closeSubpath();
    return p;
}

QPainterPath diamond()
{
    QPainterPath p;
    p.moveTo(50, 0);
    p.quadTo(62, 28, 88, 50);
    p.quadTo(62, 72, 50, 100);
    p.quadTo(38, 72, 12, 50);
    p.quadTo(38, 28, 50, 0);
    p.closeSubpath();
    return p;
}

// The spade's notch is at (50, 70) and this top edge at y 66, so the two overlap and their union
// leaves no gap.
QPainterPath stem()
{
    QPainterPath p;
    p.moveTo(47, 66);
    p.cubicTo(47, 82, 40, 93, 26, 100);
    p.lineTo(74, 100);
    p.cubicTo(60, 93, 53, 82, 53, 66);
    p.closeSubpath();
    return p;
}

QPainterPath spade()
{
    QPainterPath p;
    p.moveTo(50, 0);
    p.cubicTo(36, 20, 2, 38, 2, 60);
    p.cubicTo(2, 75, 13, 84, 27, 84);
    p.cubicTo(38, 84, 46, 78, 50, 70);
    p.cubicTo(54, 78, 62, 84, 73, 84);
    p.cubicTo(87, 84, 98, 75, 98, 60);
    p.cubicTo(98, 38, 64, 20, 50, 0);
    p.closeSubpath();
    return p.united(stem());
}

QPainterPath club()
{
    QPainterPath p;
    p.addEllipse(QPointF(50, 24), 23, 23);
    p.addEllipse(QPointF(24, 58), 23, 23);
    p.addEllipse(QPointF(76, 58), 23, 23);
    QPainterPath core;
    core.moveTo(50, 30);
    core.lineTo(30, 62);
    core.lineTo(70, 62);
    core.closeSubpath();
    p = p.united(core);
    // The top lobe overlaps the side ones: their centres are about 43 apart and two radii make 46.
    // Winding fill counts an area covered twice in the same direction as inside, where odd-even
    // would leave it empty.
    p.setFillRule(Qt::WindingFill);
    return p.united(stem()).simplified();
}

} // namespace

QPainterPath suitPath(Suit suit)
{
    switch (suit) {
    case Suit::HEART:
        return heart();
    case Suit::DIAMOND:
        return diamond();
    case Suit::CLUB:
        return club();
    case Suit::SPADE:
        return spade();
    // NONE still gets a shape, a plain disc 80 across, so a caller has something to draw.
    case Suit::NONE:
        break;
    }
    QPainterPath star;
    star.addEllipse(QPointF(50, 50), 40, 40);
    return star;
}

QColor suitColor(Suit suit)
{
    return suit == Suit::HEART || suit == Suit::DIAMOND ? QColor(0xc8, 0x1d, 0x2f) : QColor(0x1c, 0x1e, 0x26);
}

QString rankText(int value)
{
    switch (value) {
    case 1:
    case 14:
        return QStringLiteral("A");
    case 11:
        return QStringLiteral("J");
    case 12:
        return QStringLiteral("Q");
    case 13:
        return QStringLiteral("K");
    // Ranks 2 to 10 come here, and so does a value outside 1 to 14, which is printed as it is.
    default:
        return QString::number(value);
    }
}

void paintPip(QPainter& painter, Suit suit, QPointF centre, qreal size, bool inverted)
{
    // The transforms reach the path in reverse order: centre the box on the origin, scale, turn,
    // then move. At size 40 the box's top (50, 0) becomes (0, -50), then (0, -20); inverted it
    // ends 20 below the centre. The save and restore keep the caller's pen, brush and transform.
    painter.save();
    painter.translate(centre);
    if (inverted)
        painter.rotate(180);
    painter.scale(size / 100, size / 100);
    painter.translate(-50, -50);
    painter.setPen(Qt::NoPen);
    painter.setBrush(suitColor(suit));
    painter.drawPath(suitPath(suit));
    painter.restore();
}

} // namespace vellomar
