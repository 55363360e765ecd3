#pragma once

// The geometry of the match table: the grid shape, card scale, spacing and camera for each card
// count, where each card lies, the number on its back, and the depth at which a turned card is
// shown up close.

#include <QString>
#include <QVector3D>

#include <optional>

namespace vellomar {

struct TableShape {
    int cards = 0;
    int rows = 4;
    int cols = 6;
    QVector3D scale {1, 1, 1}; ///< of the card, applied to every card of the table
    float offsetX = 3; ///< between card centres across
    float offsetY = 4; ///< and down
    float portraitCameraY = 0;
    float portraitCameraZ = 0;
    float landscapeCameraX = 0;
    float landscapeCameraZ = 0;
    bool placesCamera = false; ///< false for a count outside the table
};

/// The shape for a game's card count; an unknown count is 4 by 6 at the base spacing, with the
/// card unscaled and no camera place.
TableShape tableShape(int cardCount);

/// Where the camera stands for `shape`; none for an unknown count.
std::optional<QVector3D> cameraPlace(const TableShape& shape, bool portrait);
/// Where the floor lies in landscape: under the camera, behind the table.
QVector3D landscapeFloorPlace(const TableShape& shape);

/// The centre of the card in `col`, `row`; the grid is centred on the table's origin.
QVector3D gridPlace(const TableShape& shape, int col, int row);
/// Where dealt cards wait before they fly in.
inline constexpr QVector3D kSpawnPoint {-20, -20, -2};

/// The number on a card's back: cells count from 1 along each row, row after row.
QString cardNumber(int col, int row, int colCount);

/// The laid grid's edges; each card widens them. They start at 0 and keep their values for the
/// whole scene.
struct GridBounds {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    void widen(QVector3D place, float width, float height);
};

/// The depth, between the camera (at a negative z) and the table, at which a turned card is
/// shown: the nearest to the table, in whole steps of 1 from half-way, where the card is no larger
/// than the grid seen there. 0 for a camera at or behind the table.
float closeUpDepth(float cameraZ, const GridBounds& grid, float cardWidth, float cardHeight);

} // namespace vellomar
