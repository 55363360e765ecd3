#pragma once

#include "server/rules/State.h"

#include <unordered_map>
#include <vector>

namespace vellomar::server {

/// How long a device counts as live after its last roster poll, and the other waits of a turn.
struct Pace {
    Millis live = 15'000; ///< a device is live while its roster polls come this often
    Millis moverGone = 30'000; ///< a mover not live this long after turn start or poll loses
    Millis barrierCap = 45'000; ///< the longest that may-I-go waits for the other devices
    Millis creatorSilent = 300'000; ///< a waiting room whose creator is silent this long closes
    Millis untouched = 7LL * 24 * 3600 * 1000; ///< a game untouched this long is deleted
    Millis computerThink = 1'500; ///< a computer player's first flip after the barrier opens
    Millis computerSecond = 2'000; ///< and its second flip after the first
    Millis computerGuess = 6'000; ///< and its caption guess after the second
    /// The longest wait for a caption (or the finder's OK) in a game without a turn time; a game
    /// with one waits its turn time once the pair shows.
    Millis guessWait = 60'000;
    /// How long the finder's cards take, at the slowest speed, from the second flip to the open
    /// caption panel.
    Millis pairShows = 15'000;
};
inline constexpr Pace kPace;

/// What the server knows of a game's devices only while it runs: their last polls and who has
/// read the current turn. Never stored; a server start counts as a poll from every device.
struct Presence {
    std::unordered_map<std::int32_t, Millis> lastPoll; ///< by seat or watcher id
    std::int32_t readTurn = -1;
    std::vector<std::int32_t> readers; ///< devices that read the state of `readTurn`
    std::int32_t moverReadsAfterSecond = 0;
    bool firstFlipPolled = false; ///< someone asked for the first card of turn 0
    Millis creatorSeenAt = 0;

    void polled(std::int32_t device, Millis now) { lastPoll[device] = now; }
    [[nodiscard]] Millis lastPollOf(std::int32_t device) const
    {
        const auto found = lastPoll.find(device);
        return found == lastPoll.end() ? 0 : found->second;
    }
};

} // namespace vellomar::server
