#pragma once

// One device's network: each request travels to the server in virtual time, and its answer
// back, with the device's latency and the seed's faults. A request or answer that is lost
// leaves the device in silence until its HTTP client gives up, as the real one does after 60 s.

#include "Scenario.h"
#include "SimServer.h"
#include "VirtualClock.h"
#include "engine/Scheduler.h"
#include "platform/Http.h"

#include <random>

namespace vellomar::sim {

/// What the network did, over every device.
struct NetworkCounts {
    int sent = 0;
    int lostRequests = 0;
    int lostAnswers = 0;
    int stray500s = 0;
    int refused = 0; ///< in an outage
    int brokenPictures = 0;
};

/// The HTTP errors one device was answered with, newest last, for its report.
struct ErrorTrail {
    static constexpr std::size_t kKept = 6;
    std::vector<std::string> recent;
    void add(std::string line)
    {
        if (!recent.empty() && recent.back().ends_with(line)) {
            const auto times = recent.back().find(" times: ");
            const int count = times == std::string::npos ? 1 : std::stoi(recent.back());
            recent.back() = std::to_string(count + 1) + " times: " + line;
            return;
        }
        if (recent.size() == kKept)
            recent.erase(recent.begin());
        recent.push_back(std::move(line));
    }
};

class SimNetwork final : public HttpClient {
public:
    /// How long the HTTP client waits in silence before it reports a network error.
    static constexpr Micros kSilence = 60'000'000;

    SimNetwork(VirtualClock& clock, SimServer& server, const Faults& faults, const DeviceSetup& device,
        Scheduler& scheduler, NetworkCounts& counts, ErrorTrail& errors, std::uint64_t seed);

    Pending<HttpReply> send(HttpRequest request) override;

private:
    [[nodiscard]] Micros oneWay();
    [[nodiscard]] bool chance(double p) { return p > 0 && std::uniform_real_distribution<double>(0, 1)(m_random) < p; }

    VirtualClock& m_clock;
    SimServer& m_server;
    const Faults& m_faults;
    Micros m_latency;
    Scheduler& m_scheduler;
    NetworkCounts& m_counts;
    ErrorTrail& m_errors;
    std::mt19937_64 m_random;
};

} // namespace vellomar::sim
