#pragma once

// One simulated match from a seed: the server, the devices and the faults on one virtual clock,
// run until every remaining device has reached the end of what the match plays, then checked
// against the server.

#include "PaintedBacks.h"
#include "Scenario.h"
#include "SimNetwork.h"
#include "presentation/audio/SoundBank.h"

#include <memory>
#include <string>
#include <vector>

namespace vellomar::sim {

struct Outcome {
    Scenario scenario;
    std::vector<std::string> failures;
    std::vector<std::string> devices; ///< what each device showed at the end
    std::string server; ///< what the server held of the game at the end
    double virtualSeconds = 0;
    double wallSeconds = 0;
    /// The time the devices took to go on at their tables for the extra virtual seconds asked
    /// for, once the match had come through.
    double playOnVirtualSeconds = 0;
    double playOnWallSeconds = 0;
    NetworkCounts network;
    int flips = 0; ///< moves the server recorded

    [[nodiscard]] bool passed() const { return failures.empty(); }
    /// The failures, the scenario, the devices, and how to replay the seed.
    [[nodiscard]] std::string report() const;
};

/// What the matches of one process may share, as it is the same in every application: the
/// synthesised sounds and the painted built-in card backs.
struct Shared {
    std::shared_ptr<SoundRenders> sounds = std::make_shared<SoundRenders>();
    std::shared_ptr<PaintedBacks> backs = std::make_shared<PaintedBacks>();
};

/// Plays the seed's match; then, when it came through, `playOn` more virtual seconds. Matches
/// given the same `shared` make it once between them; by default the match makes it once for its
/// devices.
Outcome simulate(const Scenario& scenario, double playOn = 0, const Shared& shared = {});

} // namespace vellomar::sim
