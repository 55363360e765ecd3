#pragma once

// One simulated match from a seed: the server, the devices and the faults on one virtual clock,
// run until every remaining device has reached the end of what the match plays, then checked
// against the server.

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

/// Plays the seed's match; then, when it came through, `playOn` more virtual seconds. `sounds`
/// lets matches of one process share the synthesised sounds; none: the match makes them once for
/// its devices.
Outcome simulate(const Scenario& scenario, double playOn = 0, std::shared_ptr<SoundRenders> sounds = {});

} // namespace vellomar::sim
