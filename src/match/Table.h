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
#include <QPointF>
#include <QPointer>
#include <QSizeF>

#include <functional>
#include <map>
#include <vector>

namespace vellomar {

class Card;
class CardArtLibrary;
class CloseCard;
class RevealCard;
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

    /// Places the camera for the game's card count, and sideways the floor under it; false (and
    /// both where they were) for a count outside the table, so the caller tries again next frame.
    bool setupCamera(bool portrait);
    [[nodiscard]] bool cameraIsSet() const { return m_cameraIsSet; }

    /// The game's pictures by picture id; a card whose id is missing shows none. They stay in
    /// the art library until the next set or until the table goes with its scene.
    void setPictures(const std::map<int, QImage>& pictures);
    void onDestroy() override;

    /// Shapes the table and deals the session's grid; `onDealt` runs when taps may open.
    Task layCardsDown(bool usePics);
    /// One card for `cd`; null when its face names no card of the deck.
    Card* createAndAddCard(const CardData& cd, bool usePics, bool flyIn);
    /// Gives every card on the table the close-up depth.
    void setShowLocation();
    /// Removes every card, before a new deal.
    void clearCards();

    /// The cards on the table, in the order they were made; found pairs leave it.
    [[nodiscard]] const std::vector<QPointer<Card>>& cardList() const;
    std::vector<QPointer<Card>>& cardList();

    /// The active card on the table at `col`, `row`; null when there is none.
    [[nodiscard]] Card* findCard(int col, int row) const;
    /// The card that a touch at `point` of a view of `size` pixels hits first; null for none.
    [[nodiscard]] Card* cardAt(QPointF point, QSizeF size) const;
    [[nodiscard]] OpenCard* openCardOf(const Card* card) const;
    [[nodiscard]] CloseCard* closerOf(const Card* card) const;
    [[nodiscard]] FlipScript* flipOf(const Card* card) const;
    [[nodiscard]] RevealCard* revealOf(const Card* card) const;
    /// Gives a laid card its reveal controller (game over).
    void setReveal(Card* card, RevealCard* reveal);

    /// Puts the card of `cd` face down at its grid place, as a fresh card unless it already lies
    /// there at rest: a card that this device removed comes back, and a card caught in a flip,
    /// a turn back or a match animation loses it with its label and photo overlay restored.
    void restoreCard(const CardData& cd);
    /// Takes the card at `col`, `row` off the table at once.
    void removeCardAt(int col, int row);
    [[nodiscard]] const TableShape& shape() const { return m_shape; }
    [[nodiscard]] const GridBounds& grid() const { return m_grid; }
    /// One card's size on the table, from the first card made; 0 until then.
    [[nodiscard]] float cardWidth() const { return m_width; }
    [[nodiscard]] float cardHeight() const { return m_height; }

    /// The close-up depth of the laid grid under the camera as it stands.
    [[nodiscard]] float closeUpDepthNow() const;
    /// The deal shows the game's pictures.
    [[nodiscard]] bool usesPictures() const { return m_usePics; }
    /// The photo address of a loaded picture; empty when it is not loaded.
    [[nodiscard]] QString pictureKey(int pictureId) const;
    [[nodiscard]] CardTable* screen() const { return m_screen; }

    /// Runs once the deal has settled.
    std::function<void()> onDealt;

private:
    /// The back every card of this game shows: the creator's chosen style, else the game's
    /// loaded back, else a built-in one.
    [[nodiscard]] QString backKey();
    void releasePictures();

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
    std::vector<QPointer<Card>> m_ownCardList; ///< the list when no screen keeps one
    bool m_usePics = false;
    struct Dealt {
        QPointer<Card> card;
        QPointer<OpenCard> open;
        QPointer<FlipScript> flip;
        QPointer<CloseCard> close;
        QPointer<RevealCard> reveal;
    };
    [[nodiscard]] const Dealt* dealtOf(const Card* card) const;
    void destroyCard(Card* card);
    std::vector<Dealt> m_dealt; ///< every made card with its companions, in the order made
};

} // namespace vellomar
