#pragma once

// The rules of a match: seats, the start, flips, captions, the turn order, scores and the
// barrier that keeps every device in step. No I/O: the caller passes the time and the random
// numbers, and stores the game when a function reports a change.

#include "server/rules/Presence.h"
#include "server/rules/Rng.h"
#include "server/rules/State.h"

#include <optional>
#include <string>

namespace vellomar::server::rules {

/// How a request that changes a match went.
enum class Outcome {
    Done, ///< changed the game
    Repeat, ///< the same request was already done; nothing changed
    Refused, ///< does not fit the game's state (409)
    Malformed ///< can never be right (400)
};

struct Verdict;

Seat* findSeat(ServerGame& game, std::int32_t seatId);
const Seat* findSeat(const ServerGame& game, std::int32_t seatId);
const Watcher* findWatcher(const ServerGame& game, std::int32_t watcherId);
const Watcher* findWatcherByUser(const ServerGame& game, std::int32_t userId);
/// Seats that count: not removed from the waiting room and, before the start, not left.
bool seatCounts(const ServerGame& game, const Seat& seat);
std::int32_t seatedCount(const ServerGame& game);
/// The roster as answers show it: every seat but those removed or gone before the start.
std::vector<PlayerData> roster(const ServerGame& game);

/// A device is live once it entered the match and while its roster polls keep coming.
bool isLive(const ServerGame& game, const Presence& presence, std::int32_t device, Millis now);
bool anyLive(const ServerGame& game, const Presence& presence, Millis now);

/// Deals the grid unless it is dealt; the grid is final once the match starts.
void dealIfNeeded(ServerGame& game, Rng& rng);
/// Fills the teams, orders the turns and gives turn 0 to turn order 0.
Outcome start(ServerGame& game, Presence& presence, Millis now, Rng& rng);

struct FlipRequest {
    std::int32_t seat = 0;
    std::int32_t turn = 0;
    std::int32_t selection = 0;
    std::int32_t col = 0;
    std::int32_t row = 0;
};
/// A flip and, on Done or Repeat, the flip as recorded.
Outcome flip(ServerGame& game, Presence& presence, const FlipRequest& request, Millis now, CardFlipData* recorded);

/// A caption guess for the open pair of `turn`.
Outcome guess(
    ServerGame& game, Presence& presence, std::int32_t seat, std::int32_t turn, const std::string& caption, Millis now);

/// The skip poll: ends `turn` as a miss if it is the current turn and its second card is not
/// turned yet.
bool skip(ServerGame& game, Presence& presence, std::int32_t turn, Millis now);

/// A player leaves: in the waiting room the seat goes (removed when the creator kicks it); in
/// the match its turns are passed over from now on.
Outcome leave(ServerGame& game, Presence& presence, std::int32_t seat, bool kicked, Millis now);

/// A device (re-)enters the match.
void enter(ServerGame& game, Presence& presence, std::int32_t device, Millis now);

/// A device read the state of the current turn.
void readTurnState(ServerGame& game, Presence& presence, std::int32_t device);

/// May the mover of `turn` go? False until every live device has read the turn's state.
bool barrierOpen(const ServerGame& game, const Presence& presence, std::int32_t turn, Millis now);

/// Moves the match on to `now`: movers who are gone lose their turn, guesses that will never
/// come are settled, computer players play. Returns whether the game changed.
bool advance(ServerGame& game, Presence& presence, Millis now, Rng& rng);

/// The verdict of `turn`, once there is one.
const server::Verdict* verdictOf(const ServerGame& game, std::int32_t turn);

/// The flip of `turn` at `selection`, if it was made.
const CardFlipData* flipOf(const ServerGame& game, std::int32_t turn, std::int32_t selection);

/// The seats with the best score (team score in a team game).
std::vector<PlayerData> winners(const ServerGame& game);

} // namespace vellomar::server::rules
