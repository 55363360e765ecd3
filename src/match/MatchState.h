#pragma once

// The flags of a match that the screen's collaborators share: the turn loop, the pair
// settlement, the caption panel and the game over each read some and write some. Each keeps the
// rest of its state to itself.

#include "DataStructs/Records.h"
#include "presentation/cards/CardTable.h"

#include <optional>
#include <string>
#include <vector>

namespace vellomar {

/// The local player's figures of one match, recorded in the statistics at game over.
struct MatchStats {
    int turns = 0; ///< comparisons in the local player's turns
    int matchesMade = 0; ///< pairs found in the local player's turns
    int points = 0; ///< the found pairs' values and the caption bonuses
    int pictureCount = 0; ///< pairs whose picture opened the caption panel, in anyone's turn
    int matchesMadeWithCaption = 0; ///< caption verdicts on the local player's guesses
    int captionsCorrect = 0;
    bool withFriends = false; ///< a friend sat at the table
    bool didWin = false;
};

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
