/*
 * Holds the measured layouts for the supported card counts and the arithmetic that turns them into
 * places. tableShape() picks a row, and the resulting shape feeds the camera, floor and card
 * positions. GridBounds gathers the edges of the cards laid, from which closeUpDepth() works out
 * how near to the camera a turned card may come.
 */
#include "match/TableLayout.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vellomar {

namespace {
constexpr float kBaseOffsetX = 3;
constexpr float kBaseOffsetY = 4;

struct Row {
    int cards, rows, cols;
    float scaleX, scaleY, scaleZ;
    float spacing; ///< times the base spacing
    float portraitY, portraitZ, landscapeX, landscapeZ;
};

// In each row cards equals rows times cols. The array size must match the number of rows: a spare
// one would be filled with zeros and match a count of 0, which has to stay unknown.
constexpr std::array<Row, 8> kTable {{
    {6, 3, 2, 1.6F, 1.5F, 1.5F, 2.0F, -1.5F, -73, 11, -66},
    {12, 4, 3, 1.08F, 1.01F, 1.01F, 1.35F, -1.4F, -66, 10, -59},
    {20, 5, 4, 0.8F, 0.75F, 0.75F, 1.0F, -1.3F, -61.5F, 9, -54.5F},
    {24, 6, 4, 0.8F, 0.75F, 0.75F, 1.0F, -1.5F, -74, 11, -66},
    {30, 6, 5, 0.8F, 0.75F, 0.75F, 1.0F, -1.5F, -74, 11, -66},
    {42, 7, 6, 0.62F, 0.58F, 0.58F, 0.77F, -1.5F, -67.5F, 10, -59},
    {48, 8, 6, 0.62F, 0.58F, 0.58F, 0.77F, -1.4F, -75, 11.5F, -68},
    {56, 8, 7, 0.62F, 0.58F, 0.58F, 0.77F, -1.7F, -78.5F, 11.5F, -68},
}};
} // namespace

TableShape tableShape(int cardCount)
{
    TableShape shape;
    shape.cards = cardCount;
    const auto* row = std::find_if(kTable.begin(), kTable.end(), [&](const Row& r) { return r.cards == cardCount; });
    if (row == kTable.end())
        return shape;
    shape.rows = row->rows;
    shape.cols = row->cols;
    shape.scale = {row->scaleX, row->scaleY, row->scaleZ};
    // For 42 cards the centres lie 3 * 0.77 = 2.31 apart across and 4 * 0.77 = 3.08 down.
    shape.offsetX = kBaseOffsetX * row->spacing;
    shape.offsetY = kBaseOffsetY * row->spacing;
    shape.portraitCameraY = row->portraitY;
    shape.portraitCameraZ = row->portraitZ;
    shape.landscapeCameraX = row->landscapeX;
    shape.landscapeCameraZ = row->landscapeZ;
    shape.placesCamera = true;
    return shape;
}

std::optional<QVector3D> cameraPlace(const TableShape& shape, bool portrait)
{
    if (!shape.placesCamera)
        return std::nullopt;
    if (portrait)
        return QVector3D(0, shape.portraitCameraY, shape.portraitCameraZ);
    return QVector3D(shape.landscapeCameraX, 0, shape.landscapeCameraZ);
}

QVector3D landscapeFloorPlace(const TableShape& shape)
{
    return {shape.landscapeCameraX, 0, 10};
}

QVector3D gridPlace(const TableShape& shape, int col, int row)
{
    // Six cards in 2 columns and 3 rows have offsets 6 and 8, so the first centre is at (-3, 8)
    // and the last at (3, -8).
    const float leftPos = -(shape.offsetX * (static_cast<float>(shape.cols) * 0.5F - 0.5F));
    const float topPos = shape.offsetY * (static_cast<float>(shape.rows) * 0.5F - 0.5F);
    return {shape.offsetX * static_cast<float>(col) + leftPos, topPos - shape.offsetY * static_cast<float>(row), 0};
}

QString cardNumber(int col, int row, int colCount)
{
    // Columns and rows count from 0: column 2 of row 1 in a grid 4 wide is number 7.
    return QString::number(col + row * colCount + 1);
}

void GridBounds::widen(QVector3D place, float width, float height)
{
    // Each edge is tested against the card's centre, then set to its outer side: a centre at x =
    // -3 and a width of 2 put left at -4.
    if (left > place.x())
        left = place.x() - width / 2;
    if (top < place.y())
        top = place.y() + height / 2;
    if (bottom > place.y())
        bottom = place.y() - height / 2;
    if (right < place.x())
        right = place.x() + width / 2;
}

float closeUpDepth(float cameraZ, const GridBounds& grid, float cardWidth, float cardHeight)
{
    const float half = cameraZ * 0.5F;
    // Holds only for a negative cameraZ, which also keeps the division in seen() away from zero.
    if (!(cameraZ < half))
        return 0;
    auto seen = [cameraZ](float depth) { return std::abs((cameraZ - depth) / cameraZ); };

    float heightDepth = 0;
    // The walk goes from half-way towards the camera while the grid, shrunk by seen(), stays
    // larger than the card. With the camera at -60, a grid 20 high and a card 5 high, -44 still
    // passes and -45 gives exactly 5, so the result is -44.
    for (float d = half; d > cameraZ; d -= 1) {
        if (!(seen(d) * (grid.top - grid.bottom) > cardHeight))
            break;
        heightDepth = d;
    }
    float widthDepth = 0;
    for (float d = half; d > cameraZ; d -= 1) {
        if (!(seen(d) * (grid.right - grid.left) > cardWidth))
            break;
        widthDepth = d;
    }
    // Depths are negative, so the larger is the one nearer the table, where the card fits on both
    // axes. An axis that fails at its first step leaves 0, which then wins.
    return std::max(heightDepth, widthDepth);
}

} // namespace vellomar
