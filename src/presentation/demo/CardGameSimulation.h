#pragma once

// The waiting room's self-playing demo: on a phone, a hand opens two real cards of the current
// game (its back, flip style, match animation and speed, and the demo's pictures when the game
// has pictures), again and again, until the match screen deals.

#include "engine/Component.h"
#include "presentation/cards/CardTable.h"
#include "presentation/cards/CardTemplate.h"
#include "presentation/demo/PhoneSimulation.h"
#include "presentation/demo/TouchCardAnimation.h"

#include <QPointer>
#include <QStringList>

#include <vector>

namespace vellomar {

class CardArtLibrary;
class CardStage;
class CloseCard;
class FlipScript;
class OpenCard;
struct CardData;
struct Session;

/// One card of a cycle with its companions; a found pair's cards go by themselves.
struct DemoCard {
    QPointer<Card> card;
    QPointer<OpenCard> open;
    QPointer<FlipScript> flip;
    QPointer<CloseCard> close;
};

/// The demo's cards talk to the demo as their screen: it turns a miss back and takes a pair
/// away with the game's match animation, and counts nothing, so the match's turn and its
/// statistics never see a demo card.
class CardGameSimulation : public Component, public CardTable {
    Q_OBJECT
    Q_PROPERTY(vellomar::TouchCardAnimation* hand READ hand CONSTANT)
    Q_PROPERTY(vellomar::PhoneSimulation* phone READ phone CONSTANT)

public:
    /// Where the two cards lie on the phone, in the table's space.
    static constexpr QVector3D kFirstCard {0, 2, -0.3F};
    static constexpr QVector3D kSecondCard {0, -4, -0.3F};
    /// The share of cycles that deal a pair.
    static constexpr float kPairAbove = 0.7F;

    /// The demo draws on the match screen's `stage` with its camera; `art` paints its pictures.
    CardGameSimulation(Scene& scene, Session& session, CardStage& stage, CardArtLibrary& art);

    /// Whether a cycle is under way.
    [[nodiscard]] bool isGoing() const { return started; }
    /// Ends the demo for good: the demo object goes inactive with its cards, hand and phone,
    /// and no demo card reaches a screen any more.
    void stop();

    TouchCardAnimation* hand() { return m_touchCard; }
    PhoneSimulation* phone() { return m_phone; }
    [[nodiscard]] const std::vector<DemoCard>& cardObjects() const { return m_cards; }

    QStringList pictures; ///< the demo's pictures, as card art keys
    bool matches = false; ///< this cycle deals a pair
    bool triggerSimulation = false; ///< a new cycle starts next frame
    bool started = false;

    // What the demo's cards ask of their screen.
    CardTurnState& turnState() override { return m_turn; }
    bool canClickCard() override { return false; }
    void flipCardCall(Card& /*card*/) override { }
    void cardClicked(const QString& /*cardValue*/) override { }
    void firstCardShown() override { }
    void secondCardShown() override { }
    void compareCards() override;
    Task waitForCardToTurn() override;
    bool canRevealCard() override { return false; }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void startSimulation();
    [[nodiscard]] CardData dealCard(int col) const;
    bool createAndAddCard(const CardData& dealt);
    void destroyCards();
    [[nodiscard]] float closeUpX(float x, float z) const;
    Task openFirstCard();

    Session& m_session;
    CardStage& m_stage;
    CardArtLibrary& m_art;
    TouchCardAnimation* m_touchCard;
    PhoneSimulation* m_phone;
    CardTurnState m_turn;
    std::vector<DemoCard> m_cards;
    bool m_stopped = false;
};

} // namespace vellomar
