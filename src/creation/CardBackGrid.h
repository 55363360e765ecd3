#pragma once

#include "creation/CardBackPicker.h"

namespace vellomar {

/// A card-back grid that a scene can hold on its own: on its first frame, every back of the
/// session's table that has a picture (no limit), the newest first and the game's back switched
/// on. It offers no "none" tile, adds no custom backs later and writes nothing to the game: the
/// tiles' toggle group holds the choice. The cells follow the grid's width.
class CardBackGrid : public Component {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> tiles READ tileObjects NOTIFY tilesChanged)
    Q_PROPERTY(double cellWidth READ cellWidth NOTIFY cellSizeChanged)
    Q_PROPERTY(double cellHeight READ cellHeight NOTIFY cellSizeChanged)

public:
    /// A cell is this much higher than it is wide.
    static constexpr double kCellExtraHeight = 30;

    CardBackGrid(Scene& scene, Session& session, CardArtLibrary& art);

    /// The grid's width as laid out; the cells are half of it wide.
    Q_INVOKABLE void setGridWidth(double width);
    [[nodiscard]] double cellWidth() const { return m_gridWidth / 2; }
    [[nodiscard]] double cellHeight() const { return m_gridWidth / 2 + kCellExtraHeight; }

    /// Tiles by card-style id in the order added.
    [[nodiscard]] const std::vector<std::pair<int, CardBackTile*>>& backList() const { return m_tiles.backList(); }

signals:
    void tilesChanged();
    void cellSizeChanged();

protected:
    void onUpdate() override;

private:
    void build();
    [[nodiscard]] QList<QObject*> tileObjects() const { return m_tiles.shown(); }

    Session& m_session;
    CardArtLibrary& m_art;
    bool m_built = false;
    double m_gridWidth = 0;
    CardBackTiles m_tiles;
};

} // namespace vellomar
