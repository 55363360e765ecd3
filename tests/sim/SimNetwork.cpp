/*
 * Carries one device's HTTP requests to the simulated server and the replies back, as events on
 * the shared virtual clock. send() draws a request's fate up front from the device's seeded
 * generator and schedules its arrival. The arrival event calls the server and schedules the
 * delivery, which resolves the reply the caller is waiting for. Faults therefore show to the
 * application as slow, failed or damaged replies.
 */
#include "SimNetwork.h"

#include <algorithm>

namespace vellomar::sim {

namespace {
HttpReply networkError(const char* why)
{
    HttpReply reply;
    reply.failure = HttpReply::Failure::Network;
    reply.errorText = why;
    return reply;
}

/// The path and query of an absolute address.
std::string targetOf(const std::string& url)
{
    const auto scheme = url.find("//");
    const auto path = url.find('/', scheme == std::string::npos ? 0 : scheme + 2);
    return path == std::string::npos ? "/" : url.substr(path);
}
} // namespace

SimNetwork::SimNetwork(VirtualClock& clock, SimServer& server, const Faults& faults, const DeviceSetup& device,
    Scheduler& scheduler, NetworkCounts& counts, ErrorTrail& errors, std::uint64_t seed)
    : m_clock(clock)
    , m_server(server)
    , m_faults(faults)
    , m_latency(device.latency)
    , m_scheduler(scheduler)
    , m_counts(counts)
    , m_errors(errors)
    , m_random(seed)
{
}

Micros SimNetwork::oneWay()
{
    // Mostly near the device's latency, now and then much slower.
    const double factor = std::exponential_distribution<double>(1.0)(m_random);
    // Half the latency is the floor and the cap of 8 sets the ceiling: with a latency of 100'000,
    // a factor of 1 gives 150'000 and any factor from 8 up gives 850'000.
    return m_latency / 2 + static_cast<Micros>(static_cast<double>(m_latency) * std::min(factor, 8.0));
}

namespace {
bool inOutage(const Faults& faults, Micros t)
{
    return std::ranges::any_of(faults.outages, [t](const Span& outage) { return outage.covers(t); });
}

void deliver(VirtualClock& clock, Micros at, Resolver<HttpReply> resolver, HttpReply reply)
{
    // A device that died has dropped its tasks: the resolver then knows it was abandoned.
    clock.at(at, [resolver = std::move(resolver), reply = std::move(reply)]() mutable {
        if (!resolver.abandoned())
            resolver.resolve(std::move(reply));
    });
}
} // namespace

Pending<HttpReply> SimNetwork::send(HttpRequest request)
{
    auto made = makePending<HttpReply>(m_scheduler);
    Pending<HttpReply> pending = std::move(made.first);
    const Resolver<HttpReply> resolver = made.second;
    ++m_counts.sent;
    const Micros sentAt = m_clock.now();

    // The server never hears of this request, so nothing changes there; the device learns of it
    // only when the silence ends.
    if (chance(m_faults.loseRequest)) {
        ++m_counts.lostRequests;
        deliver(m_clock, sentAt + kSilence, resolver, networkError("the request was lost"));
        return pending;
    }
    // All random draws are made before the event is scheduled, because the generator belongs to
    // this object and the event must not touch it.
    const Micros arrives = sentAt + oneWay();
    const bool loseAnswer = chance(m_faults.loseAnswer);
    const bool stray = chance(m_faults.stray500);
    const bool breakPicture = chance(m_faults.pictureFails);
    const Micros back = oneWay();

    // The request is on its way: what happens to it no longer needs this device, which may die.
    m_clock.at(arrives,
        [&clock = m_clock, &server = m_server, &faults = m_faults, &counts = m_counts, &errors = m_errors, sentAt, back,
            loseAnswer, stray, breakPicture, resolver, request = std::move(request)]() mutable {
            // The outage is judged at the moment of arrival, so a request sent just before one can
            // still be refused.
            if (inOutage(faults, clock.now())) {
                ++counts.refused;
                deliver(clock, clock.now() + back, resolver, networkError("connection refused"));
                return;
            }
            // The server is not called here, so the request has no effect on the game.
            if (stray) {
                ++counts.stray500s;
                errors.add("stray 500 for " + request.method + " " + targetOf(request.url));
                deliver(clock, clock.now() + back, resolver, HttpReply {.status = 500, .body = "Bad gateway"});
                return;
            }
            const server::Response response = server.handle(request.method, targetOf(request.url), request.body);
            HttpReply reply {.status = response.status, .body = response.body};
            if (response.status >= 400 && response.status != 404)
                errors.add(std::to_string(response.status) + " for " + request.method + " " + targetOf(request.url)
                    + ": " + response.body.substr(0, 80));
            if (breakPicture && response.contentType == "image/jpeg") {
                ++counts.brokenPictures;
                // A captive portal's page in place of the picture.
                reply.body = "<html><body>Please sign in to the network</body></html>";
            }
            // The server has already carried out the request, so its state and the device's may
            // now differ. The silence counts from the sending, as for a lost request.
            if (loseAnswer) {
                ++counts.lostAnswers;
                deliver(clock, sentAt + kSilence, resolver, networkError("the answer was lost"));
                return;
            }
            deliver(clock, clock.now() + back, resolver, std::move(reply));
        });
    return pending;
}

} // namespace vellomar::sim
