#pragma once

#include "engine/Pending.h"
#include "engine/Time.h"
#include "platform/Http.h"
#include "server/ServerFixture.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vellomar::testing {

/// A client's network that is the game server's request function in this process: each request
/// goes to the test's server and its answer comes back on the next step. Every request is noted;
/// `fault` may answer in the server's place for the addresses it chooses, and `clock`, when set,
/// moves the server's time on with the test's (else it stands where the test puts it). With
/// `hold` set, requests wait unanswered until `release` (as over a slow network).
class InProcessServer final : public HttpClient {
public:
    InProcessServer(Scheduler& scheduler, server::test::TestServer& server)
        : m_scheduler(scheduler)
        , m_server(server)
    {
    }

    Pending<HttpReply> send(HttpRequest request) override
    {
        auto [pending, resolver] = makePending<HttpReply>(m_scheduler);
        std::string target = request.url.substr(request.url.find('/', request.url.find("//") + 2));
        targets.push_back(request.method + " " + target);
        bodies.push_back(request.body);
        if (hold || (holdIf && holdIf(targets.back()))) {
            m_held.push_back({std::move(request), std::move(target), resolver});
            return std::move(pending);
        }
        resolver.resolve(answer(request, target));
        return std::move(pending);
    }

    /// Answers the oldest held request, as the server (or `fault`) would now.
    void release()
    {
        Held held = std::move(m_held.front());
        m_held.pop_front();
        held.resolver.resolve(answer(held.request, held.target));
    }
    /// Answers every held request, oldest first.
    void releaseAll()
    {
        while (!m_held.empty())
            release();
    }
    [[nodiscard]] std::size_t held() const { return m_held.size(); }

    /// How many requests went to addresses that hold `part`.
    [[nodiscard]] int sentTo(const std::string& part) const
    {
        return int(std::count_if(
            targets.begin(), targets.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; }));
    }
    /// The body of the last request sent to an address that holds `part`, or "".
    [[nodiscard]] std::string lastBodyTo(const std::string& part) const
    {
        for (std::size_t i = targets.size(); i-- > 0;)
            if (targets[i].find(part) != std::string::npos)
                return bodies[i];
        return {};
    }

    std::vector<std::string> targets; ///< method and path of each request, in order
    std::vector<std::string> bodies; ///< of each request, in step with `targets`
    std::function<std::optional<HttpReply>(const std::string& target)> fault;
    std::function<Seconds()> clock; ///< the time since the server's start
    bool hold = false;
    /// Holds only the requests whose method and path it picks (as "GET /friend/user/3/"), as
    /// over a server that is slow to answer them alone.
    std::function<bool(const std::string& request)> holdIf;

private:
    struct Held {
        HttpRequest request;
        std::string target;
        Resolver<HttpReply> resolver;
    };

    HttpReply answer(const HttpRequest& request, const std::string& target)
    {
        if (fault)
            if (std::optional<HttpReply> faulty = fault(target))
                return *faulty;
        if (clock)
            m_server.now = server::test::kStart + static_cast<server::Millis>(clock() / 1ms);
        const server::Response response = m_server.send(request.method, target, request.body);
        return HttpReply {.status = response.status, .body = response.body};
    }

    Scheduler& m_scheduler;
    server::test::TestServer& m_server;
    std::deque<Held> m_held;
};

} // namespace vellomar::testing
