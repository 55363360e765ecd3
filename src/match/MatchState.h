#pragma once

// The flags of a match that the screen's collaborators share: the turn loop, the pair
// settlement, the caption panel and the game over each read some and write some. Each keeps the
// rest of its state to itself.

#include "DataStructs/Records.h"
#include "presentation/cards/CardTable.h"
#include "session/Session.h"

#include <optional>
#include <string>
#include <vector>

namespace vellomar {

struct MatchState {
    CardTurnState cards; ///< shared with the table's cards

    bool readyToPlay = false; ///< the grid is dealt and the match is not over
    bool gameIsOver = false;
    bool isPanelUp = false; ///< a panel covers the table
    bool isGameNamePanelUp = false;
    bool preventCardClick = true; ///< taps refused: before an own turn opens, and after its second tap
    bool isCardFlipping = false; ///< a flip post is on its way
    bool skipUpdateBool = false; ///< the turn loop waits: a reconciliation or a pause after a pair
    bool isMyTurn = false;
    int openCardCount = 0; ///< cards tapped this turn
    int currentTurn = 0; ///< the server's turn number this device is in
    int currentCardSelection = 1; ///< 1 or 2: the card of the turn awaited or being posted
    int watcherID = 0; ///< non-zero for a creator who only watches
    std::string watcherCardBackURL; ///< the back the watcher is shown
    MatchStats stats;
    std::optional<std::vector<Friend>> friendList; ///< the user's friends, when they could be read

    /// Forgets the open cards of the turn.
    void clearOpenCards();
};

} // namespace vellomar
