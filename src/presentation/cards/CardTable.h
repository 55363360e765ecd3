#pragma once

// What a card needs of the screen it lies on. The match screen implements it, the waiting
// room's demo is its own cards' table, and preview cards have none. Cards only call these and set the shared
// turn flags; the rules behind them are the screen's.

#ifndef Q_MOC_RUN
#include "engine/Task.h"
#endif

#include <QPointer>
#include <QString>

#include <vector>

namespace vellomar {

class Card;

/// The turn flags that the table's cards and the screen read and write together.
struct CardTurnState {
    bool isCardClicked = false; ///< a flip of this turn has been started and its card is not back yet
    QPointer<Card> firstCard; ///< the first card shown this turn
    QPointer<Card> secondCard; ///< the second card shown this turn
    bool cardTransforming = false; ///< a tapped card is on its way up, held or on its way back
    bool cardInFront = false;
    bool firstCardClicked = false;
    bool stopPlayerTimeout = false;
    int flipAnimation = 0; ///< the game's flip style
    std::vector<QPointer<Card>> cardList; ///< the cards on the table
};

class CardTable {
public:
    virtual ~CardTable() = default;

    virtual CardTurnState& turnState() = 0;
    /// Whether a tap may open a card now.
    virtual bool canClickCard() = 0;
    /// Sends the flip of this card to the server; the animation does not wait for the answer.
    virtual void flipCardCall(Card& card) = 0;
    /// Counts one more open card.
    virtual void cardClicked(const QString& cardValue) = 0;
    virtual void firstCardShown() = 0;
    virtual void secondCardShown() = 0;
    /// Compares the two open cards and starts the match or the turn back.
    virtual void compareCards() = 0;
    /// The follow-up step of the flip poll, run by the second card after the comparison.
    virtual Task waitForCardToTurn() = 0;
    /// Whether a revealed card may come up at game over (no panel is up).
    virtual bool canRevealCard() = 0;
};

} // namespace vellomar
