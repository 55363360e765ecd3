#pragma once

#include "engine/Component.h"
#include "engine/Widgets.h"

#include <QImage>
#include <QList>
#include <QObject>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vellomar {

class CardArtLibrary;
struct Session;

/// One tile of the card-back grid: a toggle showing a back, or the "none" tile (card style 0,
/// the server chooses) showing a text.
class CardBackTile : public QObject {
    Q_OBJECT
    Q_PROPERTY(int styleId READ styleId CONSTANT)
    Q_PROPERTY(bool none READ none CONSTANT)
    WIDGET(Toggle, toggle)
    WIDGET(ImageWidget, cardBack)
    WIDGET(Label, textHeader)

public:
    CardBackTile(int styleId, bool none);
    [[nodiscard]] int styleId() const { return m_styleId; }
    [[nodiscard]] bool none() const { return m_none; }

private:
    int m_styleId;
    bool m_none;
};

/// The tiles of a card-back grid, newest first, and the toggle group that holds the choice.
class CardBackTiles {
public:
    CardBackTiles() = default;
    ~CardBackTiles();
    CardBackTiles(const CardBackTiles&) = delete;
    CardBackTiles& operator=(const CardBackTiles&) = delete;

    /// Puts a tile first for the back `styleId` of the session's table, registered with `art` and
    /// switched on when it is the game's; false, and nothing added, when the back has no picture
    /// or a tile already.
    bool addBack(int styleId, const Session& session, CardArtLibrary& art);
    /// Puts `tile` first, in the group; the "none" tile comes in this way.
    CardBackTile& placeFirst(std::unique_ptr<CardBackTile> tile);

    /// Tiles by card-style id in the order added; a tile placed by `placeFirst` is not among them.
    [[nodiscard]] const std::vector<std::pair<int, CardBackTile*>>& backList() const { return m_backList; }
    /// What the grid shows, first tile first.
    [[nodiscard]] const QList<QObject*>& shown() const { return m_shown; }

private:
    ToggleGroup m_group;
    std::vector<std::unique_ptr<CardBackTile>> m_owned;
    std::vector<std::pair<int, CardBackTile*>> m_backList;
    QList<QObject*> m_shown;
};

/// The card-back grid of the new-game screens: built once the session's card backs are loaded,
/// newest tile first, with a "none" tile for e-mail accounts and the user's custom backs added
/// every 3 s as their pictures arrive. The screen opens and closes the panel and reads the
/// choice.
class CardBackPicker : public Component {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> tiles READ tileObjects NOTIFY tilesChanged)
    WIDGET(Dialog, cardBackPanel)

public:
    /// At most this many backs of the session's table get a tile.
    static constexpr std::size_t kMaxBacks = 33;
    static constexpr Seconds kCustomBackPeriod {3};

    CardBackPicker(Scene& scene, Session& session, CardArtLibrary& art);

    /// The address of a back's picture for the screen's images.
    [[nodiscard]] static QString backSource(int styleId);
    /// Registers the session's picture of `styleId` with the card art; false when there is none.
    bool registerBack(int styleId);

    /// The picture shown for card style 0: the last back the server assigned, or without one a
    /// back that says the server chooses.
    QString serverBackSource(const std::optional<QImage>& lastServerBack);

    /// The chosen style: the first tile added whose toggle is on, or 0 (the "none" tile).
    [[nodiscard]] int chosenStyle() const;
    /// Marks the tile of `styleId` as the choice, for a back chosen outside the grid; a grid
    /// not built yet marks the game's back when it is.
    void choose(int styleId);
    /// The session's card backs are loaded: the grid and the previews may be built.
    [[nodiscard]] bool stylesLoaded() const;

    bool hasShownCardBacks = false;
    bool loadCustom = false;
    /// Tiles by card-style id in the order added; the "none" tile is not among them.
    [[nodiscard]] const std::vector<std::pair<int, CardBackTile*>>& backList() const { return m_tiles.backList(); }
    [[nodiscard]] CardBackTile* noneTile() const { return m_none; }

signals:
    void tilesChanged();

protected:
    void onUpdate() override;

private:
    void build();
    Task addCustomBacks();
    [[nodiscard]] QList<QObject*> tileObjects() const { return m_tiles.shown(); }

    Session& m_session;
    CardArtLibrary& m_art;
    CardBackTiles m_tiles;
    CardBackTile* m_none = nullptr; ///< among the tiles when the user has an e-mail account
};

} // namespace vellomar
