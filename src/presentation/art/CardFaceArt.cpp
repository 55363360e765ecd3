/*
 * Draws playing card faces into a QImage with QPainter, and a photo layer whose notches leave room
 * for the corner indices. paintCardFace scales the painter once to a 700 by 1000 box, so the
 * helpers it calls work in those units whatever the pixel size; it picks an ace, court or pip
 * centre by value, then adds the index twice. The helpers share that one painter, and those that
 * turn or clip it restore it before they return. paintPhotoLayer has no such scale and converts
 * its measures to pixels itself.
 */
#include "presentation/art/CardFaceArt.h"

#include "presentation/art/SuitArt.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <vector>

namespace vellomar {

namespace {

// Faces are drawn in a box of 700 by 1000 and scaled to the size asked for.
constexpr qreal kW = 700, kH = 1000;
// These colours are also compared, not just painted with: paintCourtHalf picks the queen's flower
// by testing its trim against kRed, so kRed and kRoyalBlue must stay different.
const QColor kPaper(0xfd, 0xfb, 0xf6);
const QColor kInk(0x1c, 0x1e, 0x26);
const QColor kGold(0xe2, 0xb2, 0x3c);
const QColor kRoyalBlue(0x1f, 0x4f, 0xa0);
const QColor kRed(0xc8, 0x1d, 0x2f);
const QColor kSkin(0xf7, 0xd6, 0xb5);

// A pip centre as fractions of the box in paintPips, not in card units, so the layouts hold if
// that box is moved or resized.
struct PipPlace {
    qreal column; ///< 0 left, 0.5 middle, 1 right
    qreal row; ///< 0 top to 1 bottom
};

// Knows the values 2 to 10. Any other value gives an empty list, for which paintPips draws
// nothing.
std::vector<PipPlace> pipLayout(int value)
{
    constexpr qreal L = 0, M = 0.5, R = 1;
    switch (value) {
    case 2:
        return {{M, 0}, {M, 1}};
    case 3:
        return {{M, 0}, {M, 0.5}, {M, 1}};
    case 4:
        return {{L, 0}, {R, 0}, {L, 1}, {R, 1}};
    case 5:
        return {{L, 0}, {R, 0}, {M, 0.5}, {L, 1}, {R, 1}};
    case 6:
        return {{L, 0}, {R, 0}, {L, 0.5}, {R, 0.5}, {L, 1}, {R, 1}};
    case 7:
        return {{L, 0}, {R, 0}, {M, 0.25}, {L, 0.5}, {R, 0.5}, {L, 1}, {R, 1}};
    case 8:
        return {{L, 0}, {R, 0}, {M, 0.25}, {L, 0.5}, {R, 0.5}, {M, 0.75}, {L, 1}, {R, 1}};
    case 9:
        // Four rows a third apart, which is 200 units in the 600-unit box of paintPips, with the
        // ninth pip at the very centre.
        return {{L, 0}, {R, 0}, {L, 1.0 / 3}, {R, 1.0 / 3}, {M, 0.5}, {L, 2.0 / 3}, {R, 2.0 / 3}, {L, 1}, {R, 1}};
    case 10:
        // Each middle pip lies halfway between two rows: 1/6 of 600 is 100, so the upper one sits
        // at y 300, between the rows at 200 and 400.
        return {{L, 0}, {R, 0}, {M, 1.0 / 6}, {L, 1.0 / 3}, {R, 1.0 / 3}, {L, 2.0 / 3}, {R, 2.0 / 3}, {M, 5.0 / 6},
            {L, 1}, {R, 1}};
    default:
        return {};
    }
}

QFont indexFont(qreal pixelSize)
{
    // A slab serif with lining figures, so that 10 stands as tall as the letters.
    QFont font(QStringLiteral("Roboto Slab"));
    // The list replaces the constructor's single family and adds a fallback for systems without
    // the first font.
    font.setFamilies({QStringLiteral("Roboto Slab"), QStringLiteral("DejaVu Serif")});
    font.setWeight(QFont::Bold);
    font.setPixelSize(int(pixelSize));
    return font;
}

/// The rank and suit in the top-left corner; the caller turns the painter for the other.
void paintIndex(QPainter& p, CardFace face)
{
    const QString rank = rankText(face.value);
    p.setPen(suitColor(face.suit));
    // Only a rank of more than one character gets the smaller font and the tighter spacing, since
    // it shares the 124-unit box with the single letters and digits.
    const bool ten = rank.size() > 1;
    QFont font = indexFont(ten ? 100 : 118);
    if (ten)
        font.setLetterSpacing(QFont::PercentageSpacing, 84);
    p.setFont(font);
    // The box spans x 8 to 132, so its middle, 70, is also the centre of the pip below. The notch
    // in paintPhotoLayer ends at x 148 and y 250; if the index grows past that, the notch has to
    // grow too.
    const QRectF box(8, 22, 124, 128);
    p.drawText(box, Qt::AlignHCenter | Qt::AlignTop, rank);
    paintPip(p, face.suit, QPointF(70, 196), 74);
}

// Maps each fraction onto the area box. The third pip of a 7, at column 0.5 and row 0.25, lands at
// x 205 + 145 = 350 and y 200 + 150 = 350.
void paintPips(QPainter& p, CardFace face)
{
    const std::vector<PipPlace> places = pipLayout(face.value);
    // On a 9 or 10 the nearest pip centres are about 176 units apart, against about 208 on a 7 or
    // 8, so the pips are made smaller.
    const qreal size = face.value >= 9 ? 138 : 150;
    const QRectF area(205, 200, 290, 600); // pip centres lie on this box
    for (const PipPlace& place : places) {
        const QPointF centre(area.left() + place.column * area.width(), area.top() + place.row * area.height());
        // The last argument is true only below the middle line; a pip exactly on row 0.5 counts
        // with the upper ones.
        paintPip(p, face.suit, centre, size, place.row > 0.5);
    }
}

void paintAce(QPainter& p, CardFace face)
{
    const QPointF centre(kW / 2, kH / 2);
    if (face.suit == Suit::SPADE) {
        // The ace of spades carries an ornament around its pip.
        p.setPen(QPen(kInk, 6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, 220, 220);
        p.setPen(QPen(kGold, 10));
        p.drawEllipse(centre, 204, 204);
        p.setPen(QPen(kInk, 3));
        // 24 ticks at steps of 15 degrees close the full circle. Each is drawn straight up, from
        // 232 to 252 units out, and the turn is undone before the next so that the angles do not
        // add up.
        for (int i = 0; i < 24; ++i) {
            p.save();
            p.translate(centre);
            p.rotate(i * 15);
            p.drawLine(QPointF(0, -232), QPointF(0, -252));
            p.restore();
        }
        paintPip(p, face.suit, centre, 300);
        return;
    }
    paintPip(p, face.suit, centre, 330);
}

// The upper half of a court figure, in the frame's own box of 460 by 780 (the half is 390 tall).
void paintCourtHalf(QPainter& p, CardFace face)
{
    // A value that is neither 13 nor 12 is drawn as the jack. The parts are painted from back to
    // front, so moving a block changes what covers what.
    const bool king = face.value == 13, queen = face.value == 12;
    const bool redSuit = face.suit == Suit::HEART || face.suit == Suit::DIAMOND;
    // Robe and trim swap colours with the suit: hearts and diamonds get red with blue trim, clubs
    // and spades blue with red.
    const QColor robe = redSuit ? kRed : kRoyalBlue;
    const QColor trim = redSuit ? kRoyalBlue : kRed;
    const QPen outline(kInk, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(outline);

    // Shoulders and robe, down to the middle line.
    QPainterPath body;
    // The robe ends at y 390, the lower edge of this half, where the turned copy from paintCourt
    // meets it.
    body.moveTo(40, 390);
    body.cubicTo(40, 300, 90, 262, 170, 250);
    body.lineTo(290, 250);
    body.cubicTo(370, 262, 420, 300, 420, 390);
    body.closeSubpath();
    p.setBrush(robe);
    p.drawPath(body);
    // A gold band down the front with its diamonds.
    QPainterPath band;
    band.moveTo(196, 252);
    band.lineTo(264, 252);
    band.lineTo(280, 390);
    band.lineTo(180, 390);
    band.closeSubpath();
    p.setBrush(kGold);
    p.drawPath(band);
    p.setBrush(trim);
    for (int i = 0; i < 3; ++i) {
        // Centres fall at 285, 323 and 361; the last gem ends at 375, still inside the band.
        const qreal y = 285 + i * 38;
        QPolygonF gem {QPointF(230, y - 14), QPointF(244, y), QPointF(230, y + 14), QPointF(216, y)};
        p.drawPolygon(gem);
    }
    // Collar.
    QPainterPath collar;
    collar.moveTo(140, 256);
    // Two curves between the same end points make a crescent: the first sags to y 288 in the
    // middle, the second back to 272, which leaves it 16 units deep there.
    collar.quadTo(230, 320, 320, 256);
    collar.quadTo(230, 288, 140, 256);
    p.setBrush(Qt::white);
    p.drawPath(collar);
    // Sleeve trim with dots.
    p.setBrush(trim);
    p.drawRoundedRect(QRectF(52, 330, 92, 34), 10, 10);
    p.drawRoundedRect(QRectF(316, 330, 92, 34), 10, 10);
    p.setBrush(kGold);
    for (int i = 0; i < 3; ++i) {
        p.drawEllipse(QPointF(72 + i * 26, 347), 6, 6);
        p.drawEllipse(QPointF(336 + i * 26, 347), 6, 6);
    }

    // What the figure holds, on its left: a sword, a flower or a halberd.
    p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap));
    if (king) {
        p.setBrush(QColor(0xd9, 0xdd, 0xe4));
        p.drawRect(QRectF(92, 120, 16, 180));
        p.setBrush(kGold);
        p.drawRoundedRect(QRectF(66, 292, 68, 16), 6, 6);
        p.drawRect(QRectF(92, 308, 16, 40));
    } else if (queen) {
        p.setPen(QPen(QColor(0x2f, 0x7a, 0x3a), 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(104, 300), QPointF(104, 200));
        p.setPen(outline);
        // Red trim means a black suit, so those queens hold a red flower and the red suits a pink
        // one.
        p.setBrush(trim == kRed ? kRed : QColor(0xe0, 0x5a, 0x8a));
        for (int i = 0; i < 5; ++i) {
            p.save();
            p.translate(104, 190);
            p.rotate(i * 72);
            p.drawEllipse(QPointF(0, -20), 13, 20);
            p.restore();
        }
        p.setBrush(kGold);
        p.drawEllipse(QPointF(104, 190), 11, 11);
    } else {
        p.setBrush(QColor(0x8a, 0x5a, 0x2b));
        p.drawRect(QRectF(98, 90, 12, 260));
        p.setBrush(QColor(0xd9, 0xdd, 0xe4));
        QPainterPath blade;
        blade.moveTo(104, 40);
        blade.quadTo(150, 80, 110, 130);
        blade.lineTo(98, 130);
        blade.quadTo(70, 90, 104, 40);
        p.drawPath(blade);
    }
    // The branches above leave different pens behind, so the common outline is set again for the
    // hair and head.
    p.setPen(outline);

    // Hair behind the head.
    const QColor hair = king ? QColor(0xb9, 0xb4, 0xa8) : queen ? QColor(0xd9, 0x9a, 0x2b) : QColor(0x7a, 0x46, 0x1e);
    p.setBrush(hair);
    // The queen's locks reach y 262, below the robe's top edge at 250, and fall over the shoulders
    // because the robe is already painted.
    if (queen) {
        QPainterPath locks;
        locks.moveTo(160, 120);
        locks.cubicTo(130, 190, 140, 250, 170, 262);
        locks.lineTo(290, 262);
        locks.cubicTo(320, 250, 330, 190, 300, 120);
        locks.closeSubpath();
        p.drawPath(locks);
    } else {
        p.drawEllipse(QPointF(230, 160), 78, 80);
    }
    // Head.
    p.setBrush(kSkin);
    p.drawEllipse(QPointF(230, 175), 60, 70);
    if (king) {
        // Beard.
        QPainterPath beard;
        // The beard goes on before the face so that the mouth, drawn later, stays visible on top
        // of it.
        beard.moveTo(172, 180);
        beard.cubicTo(175, 255, 210, 268, 230, 270);
        beard.cubicTo(250, 268, 285, 255, 288, 180);
        beard.cubicTo(270, 215, 190, 215, 172, 180);
        p.setBrush(hair);
        p.drawPath(beard);
    }
    // Face.
    p.setBrush(kInk);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(208, 168), 6, 8);
    p.drawEllipse(QPointF(252, 168), 6, 8);
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree, counterclockwise from three o'clock. From 30 over
    // 120 degrees is the top of the ellipse, a brow; the mouth's 200 over 140 is the bottom, a
    // smile.
    p.drawArc(QRectF(196, 146, 26, 12), 30 * 16, 120 * 16);
    p.drawArc(QRectF(238, 146, 26, 12), 30 * 16, 120 * 16);
    p.drawLine(QPointF(230, 172), QPointF(224, 196));
    p.drawLine(QPointF(224, 196), QPointF(232, 198));
    p.setPen(QPen(kRed, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(214, 200, 32, 18), 200 * 16, 140 * 16);
    p.setPen(outline);

    // Headwear: a crown, a tiara or a feathered cap.
    if (king) {
        QPainterPath crown;
        crown.moveTo(168, 120);
        crown.lineTo(160, 48);
        crown.lineTo(196, 84);
        crown.lineTo(230, 34);
        crown.lineTo(264, 84);
        crown.lineTo(300, 48);
        crown.lineTo(292, 120);
        crown.closeSubpath();
        p.setBrush(kGold);
        p.drawPath(crown);
        p.setBrush(kRed);
        p.drawEllipse(QPointF(230, 100), 10, 10);
        p.setBrush(kRoyalBlue);
        p.drawEllipse(QPointF(192, 104), 7, 7);
        p.drawEllipse(QPointF(268, 104), 7, 7);
    } else if (queen) {
        QPainterPath tiara;
        tiara.moveTo(172, 122);
        tiara.quadTo(230, 60, 288, 122);
        tiara.quadTo(230, 98, 172, 122);
        p.setBrush(kGold);
        p.drawPath(tiara);
        p.setBrush(Qt::white);
        // The pearls follow the tiara's curve: x runs 182, 206, 230, 254, 278 while y runs 102,
        // 95, 88, 95, 102.
        for (int i = -2; i <= 2; ++i)
            p.drawEllipse(QPointF(230 + i * 24, 88 + std::abs(i) * 7), 7, 7);
        p.setBrush(kRed);
        p.drawEllipse(QPointF(230, 72), 9, 9);
    } else {
        QPainterPath cap;
        cap.moveTo(160, 128);
        cap.cubicTo(150, 70, 310, 60, 304, 128);
        cap.closeSubpath();
        p.setBrush(trim);
        p.drawPath(cap);
        p.setBrush(kGold);
        p.drawRoundedRect(QRectF(158, 118, 148, 16), 6, 6);
        // A feather sweeping back.
        QPainterPath feather;
        // The path is left open, so the fill is closed but no outline is drawn across the
        // feather's root.
        feather.moveTo(290, 110);
        feather.cubicTo(350, 60, 380, 30, 372, 10);
        feather.cubicTo(340, 40, 300, 70, 284, 104);
        p.setBrush(QColor(0xf4, 0xf1, 0xe6));
        p.drawPath(feather);
    }
}

void paintCourt(QPainter& p, CardFace face)
{
    const QRectF frame(150, 100, 400, 800);
    constexpr qreal kFigureW = 460, kFigureH = 780; // the half figure's own box
    const QColor edge = suitColor(face.suit);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xfb, 0xf3, 0xe0));
    p.drawRoundedRect(frame, 14, 14);

    p.save();
    QPainterPath clip;
    clip.addRoundedRect(frame, 14, 14);
    p.setClipPath(clip);
    // The same half is painted twice, the second time turned about the frame's centre, which makes
    // the court read the same either way up.
    for (const bool lower : {false, true}) {
        p.save();
        if (lower) {
            // Moves the centre to the origin, turns, and moves back, so the frame maps onto
            // itself: its corner (150, 100) goes to (550, 900).
            p.translate(frame.center());
            p.rotate(180);
            p.translate(-frame.center());
        }
        p.translate(frame.topLeft());
        // The two axes scale differently, about 0.87 across and 1.03 down, so shapes in the half's
        // box come out slightly narrow and tall.
        p.scale(frame.width() / kFigureW, frame.height() / kFigureH);
        // IntersectClip keeps the frame's rounded clip; the default would replace it. The extra
        // unit lets the halves overlap at the middle, where the gold line then covers the join.
        p.setClipRect(QRectF(0, 0, kFigureW, kFigureH / 2 + 1), Qt::IntersectClip);
        paintCourtHalf(p, face);
        paintPip(p, face.suit, QPointF(396, 72), 64);
        p.restore();
    }
    // Lifts the clip before the border is drawn, since half of its 6-unit pen lies outside the
    // frame.
    p.restore();

    p.setPen(QPen(kGold, 5));
    p.drawLine(QPointF(frame.left(), frame.center().y()), QPointF(frame.right(), frame.center().y()));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(edge, 6));
    p.drawRoundedRect(frame, 14, 14);
    p.setPen(QPen(kGold, 3));
    p.drawRoundedRect(frame.adjusted(10, 10, -10, -10), 8, 8);
}

} // namespace

QString CardFace::code() const
{
    // Indexed by the suit's numeric value, so the letters must keep the order of the enum and
    // agree with the switch in fromCode.
    static constexpr std::array<const char*, 5> kLetters {"", "h", "c", "d", "s"};
    return QString::fromLatin1(kLetters[static_cast<std::size_t>(suit)]) + QString::number(value);
}

CardFace CardFace::fromCode(const QString& code)
{
    if (code.isEmpty())
        return {};
    CardFace face;
    // Only lower-case letters match. A character outside Latin-1 becomes 0 and ends in the default
    // branch.
    switch (code.front().toLatin1()) {
    case 'h':
        face.suit = Suit::HEART;
        break;
    case 'c':
        face.suit = Suit::CLUB;
        break;
    case 'd':
        face.suit = Suit::DIAMOND;
        break;
    case 's':
        face.suit = Suit::SPADE;
        break;
    default:
        return {};
    }
    bool ok = false;
    face.value = code.mid(1).toInt(&ok);
    // Catches both a missing or unreadable number, as in "h", and one out of range, as in "h15".
    if (!ok || !face.valid())
        return {};
    return face;
}

QImage paintCardFace(CardFace face, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(kPaper);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(size.width() / kW, size.height() / kH);

    // Aces are tested first because 14 would otherwise pass as a court. A value of 0 reaches
    // paintPips, which adds no pips.
    if (face.value == 1 || face.value == 14)
        paintAce(p, face);
    else if (face.value >= 11)
        paintCourt(p, face);
    else
        paintPips(p, face);

    paintIndex(p, face);
    // Moves the origin to the bottom-right corner and turns half round, so the index pip at (70,
    // 196) lands at (630, 804).
    p.translate(kW, kH);
    p.rotate(180);
    paintIndex(p, face);
    return image;
}

QImage paintPhotoLayer(const QImage& photo, QSize size)
{
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    // Returning here also keeps a zero width or height out of the divisions below.
    if (photo.isNull())
        return layer;
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal sx = size.width() / kW, sy = size.height() / kH;

    // The picture's area: the face inside a white margin, less a rounded notch at each index.
    QPainterPath area;
    // Both radii use sx, so the corners stay circular even when sx and sy differ.
    area.addRoundedRect(QRectF(34 * sx, 34 * sy, (kW - 68) * sx, (kH - 68) * sy), 30 * sx, 30 * sx);
    QPainterPath notch;
    // Each notch starts 40 units outside the card, so only its inner corner shows as a rounded
    // cut.
    notch.addRoundedRect(QRectF(-40 * sx, -40 * sy, 188 * sx, 290 * sy), 34 * sx, 34 * sx);
    notch.addRoundedRect(QRectF((kW - 148) * sx, (kH - 250) * sy, 188 * sx, 290 * sy), 34 * sx, 34 * sx);
    area = area.subtracted(notch);
    p.setClipPath(area);

    // Cropped to fill, keeping the picture's own proportions.
    const QRectF target = area.boundingRect();
    // The larger ratio fills both directions and the clip trims the rest. For a 700 by 1000 layer
    // the target is 632 by 932; a square photo is drawn 932 by 932 and loses 150 on each side.
    const qreal scale = std::max(target.width() / photo.width(), target.height() / photo.height());
    const QSizeF drawn(photo.width() * scale, photo.height() * scale);
    const QRectF placed(target.center().x() - drawn.width() / 2, target.center().y() - drawn.height() / 2,
        drawn.width(), drawn.height());
    p.drawImage(placed, photo);
    // The outline is centred on the area's edge, so with the clip still on its outer half would be
    // cut away.
    p.setClipping(false);
    p.setPen(QPen(QColor(0, 0, 0, 40), 2 * sx));
    p.setBrush(Qt::NoBrush);
    p.drawPath(area);
    return layer;
}

} // namespace vellomar
