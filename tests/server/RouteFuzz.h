#pragma once

// Random requests over the whole route table, from a seed. A world of users, friends, a waiting
// game, a started game that its creator watches, pictures and chat is built first; then each
// request takes a route, or one of the requests that built the world, puts ids of every kind in
// every id's place and sends a body that is valid, shifted or junk. After every answer the server
// must still answer, must not blame itself for a client's error, and must keep its rules.

#include "ServerFixture.h"

#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace vellomar::server::test {

struct FuzzRequest {
    std::string method;
    std::string target;
    std::string body;
};

class RouteFuzzer {
public:
    explicit RouteFuzzer(std::uint64_t seed);

    /// Builds the world through the request function, as the game would.
    void build();
    /// Sends one random request; what went wrong, if anything.
    std::optional<std::string> step();
    /// Starts the server again on its store: every game must read back as it was.
    std::optional<std::string> restart();

    [[nodiscard]] const FuzzRequest& last() const { return m_last; }
    /// How often each status was answered to the random requests.
    [[nodiscard]] const std::map<int, long>& statuses() const { return m_statuses; }

private:
    Response send(const FuzzRequest& request);
    Response keep(const std::string& method, const std::string& target, const std::string& body = {});
    void harvest(const std::string& text);

    FuzzRequest next();
    std::optional<FuzzRequest> play();
    std::string fillPath(const std::string& pattern);
    std::string shiftPath(const std::string& target);
    std::string query();
    std::string body(const std::string& valid);
    std::string junk(const std::string& valid);
    std::string number();
    std::string text();

    std::optional<std::string> check(const FuzzRequest& request, const Response& response);
    std::optional<std::string> checkGame(const ServerGame& game, const ServerGame* before);
    bool plays(const ServerGame& game, const Seat& seat) const;

    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_random) < p; }
    template <class T> const T& pick(const std::vector<T>& from)
    {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(m_random)];
    }

    TestServer m_server;
    std::mt19937_64 m_random;
    std::vector<RoutePattern> m_routes;
    std::vector<FuzzRequest> m_built; ///< the requests that built the world, answered with 200
    std::map<std::size_t, std::vector<std::string>> m_bodies; ///< valid bodies by route
    std::vector<std::int32_t> m_ids; ///< ids of every kind that answers named
    std::set<std::int32_t> m_known;
    std::vector<std::string> m_words; ///< names, codes, e-mails and tokens that answers named
    std::vector<std::string> m_keys; ///< every member name of bodies and answers
    std::set<std::int32_t> m_games;
    std::map<std::int32_t, ServerGame> m_before;
    /// By game: the seats that had left or were removed when the match began.
    std::map<std::int32_t, std::set<std::int32_t>> m_outsiders;
    FuzzRequest m_last;
    std::map<int, long> m_statuses;
};

} // namespace vellomar::server::test
