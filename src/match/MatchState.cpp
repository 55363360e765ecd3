/*
 * Resets the open-card part of the shared state and leaves the other flags alone.
 */
#include "match/MatchState.h"

#include "presentation/cards/Card.h"

namespace vellomar {

void MatchState::clearOpenCards()
{
    openCardCount = 0;
    cards.firstCard = nullptr;
    cards.secondCard = nullptr;
    cards.cardTransforming = false;
}

} // namespace vellomar
