#pragma once

// The real game server in the simulator's process: its request function over one store that
// outlives it, so that a restart loses what the server held in memory and keeps what it stored.

#include "VirtualClock.h"
#include "server/api/Api.h"
#include "server/api/Argon2Passwords.h"
#include "server/rules/Rng.h"
#include "server/store/Store.h"

#include <memory>

namespace vellomar::sim {

class SimServer {
public:
    /// The server's clock reads this at the match's first microsecond.
    static constexpr server::Millis kEpoch = 1'800'000'000'000;
    static constexpr const char* kAddress = "https://game.sim";

    SimServer(const VirtualClock& clock, std::uint64_t seed);
    ~SimServer();
    SimServer(const SimServer&) = delete;
    SimServer& operator=(const SimServer&) = delete;

    server::Response handle(const std::string& method, const std::string& target, const std::string& body);

    /// A new server process on the same store.
    void restart();
    [[nodiscard]] int restarts() const { return m_restarts; }

    [[nodiscard]] const server::ServerGame* game(std::int32_t id) const { return m_api->game(id); }
    [[nodiscard]] server::Millis now() const { return kEpoch + m_clock.now() / 1000; }

private:
    const VirtualClock& m_clock;
    server::Store m_store {":memory:"};
    server::Argon2Passwords m_passwords = server::Argon2Passwords::fastest();
    server::SeededRng m_rng;
    server::ApiConfig m_config;
    std::unique_ptr<server::Api> m_api;
    int m_restarts = 0;
};

} // namespace vellomar::sim
