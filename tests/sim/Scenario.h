#pragma once

// Everything a seed decides about one simulated match: the game's options, the devices with
// their frame rates, latencies and habits, and the faults with their times.

#include "DataStructs/Records.h"
#include "VirtualClock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vellomar::sim {

struct Span {
    Micros start = 0;
    Micros length = 0;
    [[nodiscard]] bool covers(Micros t) const { return t >= start && t < start + length; }
};

/// What a careless person does besides playing: each habit in some of the seeds.
struct Careless {
    bool idleAtCaption = false; ///< leaves the caption panel of a pair found unanswered, once
    std::string typedName; ///< the name typed at the name entry; empty: the device's own name
    std::optional<std::string> typedGameName; ///< the creator's game name, maybe empty or too long
    std::string typedChat; ///< the chat line; empty: the usual greeting
    std::optional<Micros> leavesAndComesBackAt; ///< leaves the match and comes back from the main screen
    bool kicksAndStarts = false; ///< the creator kicks a player and presses Start at once

    [[nodiscard]] bool any() const
    {
        return idleAtCaption || !typedName.empty() || typedGameName || !typedChat.empty() || leavesAndComesBackAt
            || kicksAndStarts;
    }
};

/// One phone and the person holding it.
struct DeviceSetup {
    std::string name;
    bool creator = false;
    bool plays = true; ///< false: a creator who only watches
    Micros framePeriod = fromSeconds(1.0 / 60);
    Micros latency = fromSeconds(0.05); ///< one way, before jitter
    Micros joinAt = 0; ///< when the person opens the game
    double reaction = 0.6; ///< seconds a person takes to act on what the screen shows
    double memory = 0.7; ///< chance to remember a card seen face up
    double knowsCaption = 0.7;
    double strayTaps = 0.05; ///< chance per look to tap a card at a moment the table may refuse

    std::vector<Span> pauses; ///< the game goes to the background and comes back
    std::optional<Micros> diesAt; ///< the phone dies and never comes back
    std::optional<Micros> leavesAt; ///< the person leaves the match from the roster panel
    std::optional<Micros> turnsAt; ///< the phone is turned, and its match screen entered anew
    Careless careless;
};

/// Faults of the network and the server, shared by every device.
struct Faults {
    double loseRequest = 0; ///< the request never reaches the server
    double loseAnswer = 0; ///< the server acts, the answer never arrives
    double stray500 = 0; ///< something between answers 500 without asking the server
    double pictureFails = 0; ///< a picture download answers with something that is no picture
    std::vector<Span> outages; ///< nothing reaches the server
    std::vector<Micros> restarts;

    [[nodiscard]] bool any() const
    {
        return loseRequest > 0 || loseAnswer > 0 || stray500 > 0 || pictureFails > 0 || !outages.empty()
            || !restarts.empty();
    }
};

struct Scenario {
    std::uint64_t seed = 0;
    Game game; ///< the options the creator sets
    int computerSeats = 0;
    std::vector<DeviceSetup> devices;
    Faults faults;
    bool careless = true; ///< the people's careless habits were drawn

    /// Whether anything goes wrong on purpose: without faults every device must show every move.
    [[nodiscard]] bool faulty() const;
    [[nodiscard]] int humanSeats() const;
    [[nodiscard]] std::string describe() const;

    struct Shape {
        bool faults = true;
        int devices = 0; ///< 0: the seed chooses 2 to 4
        bool pictures = false; ///< a game of 56 cards with the players' pictures, whatever the seed
        bool careless = true; ///< the people's careless habits, drawn apart from the rest
    };
    static Scenario fromSeed(std::uint64_t seed, Shape shape);
};

} // namespace vellomar::sim
