#pragma once

// The match table: the camera for the game's card count, one card per dealt cell with its face,
// picture, back and number, the deal, and the close-up depth of turned cards.

#include "DataStructs/Records.h"
#include "engine/Component.h"
#include "match/TableLayout.h"
#include "presentation/audio/GameSounds.h"
#include "presentation/cards/FlipScript.h"
#include "presentation/cards/OpenCard.h"

#include <QImage>
#include <QPointer>

#include <functional>
#include <map>
#include <vector>

namespace vellomar {

class Card;
class CardArtLibrary;
class CardStage;
class CardTable;
struct Session;

class Table : public Component {
    Q_OBJECT

public:
    /// The deal's timing: the pause before the first card flies, the gap between cards, and the
    /// settling time before the first turn.
    static constexpr Seconds kBeforeFlyIn = 0.2s;
    static constexpr Seconds kBetweenCards = 0.1s;
    static constexpr Seconds kSettle = 3s;

    /// `screen` receives the cards' taps (null: the cards only show). `saveAdImage` keeps the
    /// game's card back for the options screen.
    Table(Scene& scene, Session& session, CardStage& stage, CardArtLibrary& art, CardTable* screen,
        std::function<void(const QImage&)> saveAdImage);

    void setSounds(GameSounds* sounds) { m_sounds = sounds; }

    /// Places the camera for the game's card count; false (and the camera where it was) for a
    /// count outside the table, so the caller tries again next frame.
    bool setupCamera(bool portrait);
    [[nodiscard]] bool cameraIsSet() const { return m_cameraIsSet; }

    /// The game's pictures by picture id; a card whose id is missing shows none.
    void setPictures(const std::map<int, QImage>& pictures);

    /// Shapes the table and deals the session's grid; `onDealt` runs when taps may open.
    Task layCardsDown(bool usePics);
    /// One card for `cd`; null when its face names no card of the deck.
    Card* createAndAddCard(const CardData& cd, bool usePics, bool flyIn);
    /// Gives every card on the table the close-up depth.
    void setShowLocation();
    /// Removes every card, before a new deal.
    void clearCards();

    [[nodiscard]] const std::vector<QPointer<Card>>& cardList() const { return m_cardList; }
    std::vector<QPointer<Card>>& cardList() { return m_cardList; }
    [[nodiscard]] const TableShape& shape() const { return m_shape; }
    [[nodiscard]] const GridBounds& grid() const { return m_grid; }
    /// One card's size on the table, from the first card made; 0 until then.
    [[nodiscard]] float cardWidth() const { return m_width; }
    [[nodiscard]] float cardHeight() const { return m_height; }

    /// Runs once the deal has settled.
    std::function<void()> onDealt;

private:
    /// The back every card of this game shows: the creator's chosen style, else the game's
    /// loaded back, else a built-in one.
    [[nodiscard]] QString backKey();

    Session& m_session;
    CardStage& m_stage;
    CardArtLibrary& m_art;
    CardTable* m_screen;
    std::function<void(const QImage&)> m_saveAdImage;
    QPointer<GameSounds> m_sounds;
    TableShape m_shape = tableShape(0);
    GridBounds m_grid;
    bool m_cameraIsSet = false;
    float m_width = 0;
    float m_height = 0;
    std::map<int, QString> m_pictureKeys;
    QString m_backKey; ///< registered once a deal: the cards' views share its texture
    std::vector<QPointer<Card>> m_cardList;
    struct Dealt {
        QPointer<OpenCard> open;
        QPointer<FlipScript> flip;
    };
    std::vector<Dealt> m_dealt; ///< the made cards' companions, in the order of `m_cardList`
};

} // namespace vellomar
