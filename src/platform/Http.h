#pragma once

// The network as the game server client sees it: one request out, one reply back, awaited by a
// task. The desktop implementation speaks HTTPS through Qt Network; tests put a fake server or a
// fault in its place.

#include "engine/Pending.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vellomar {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    /// Exactly the headers the request carries besides those the transport itself needs.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body; ///< uploaded raw; empty for none
    bool hasBody = false;
    /// A reply longer than this is abandoned and reported as TooLarge; 0 for no cap.
    std::size_t maxBytes = 0;

    friend bool operator==(const HttpRequest&, const HttpRequest&) = default;
};

struct HttpReply {
    enum class Failure {
        None, ///< an answer came; `status` and `body` hold it
        Network, ///< no answer: no connection, name not resolved, silent too long, bad certificate
        Refused, ///< not sent: an address that the client does not fetch
        TooLarge, ///< the answer passed the request's cap
    };
    Failure failure = Failure::None;
    std::int64_t status = 0; ///< the HTTP status code, 0 without an answer
    std::string body; ///< the answer's bytes
    std::string errorText; ///< why there is no answer

    [[nodiscard]] bool answered() const { return failure == Failure::None; }
    [[nodiscard]] bool httpError() const { return answered() && status >= 400; }
};

/// Sends requests. The reply resumes the awaiting task on the next frame step; a task that goes
/// first aborts its request.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    [[nodiscard]] virtual Pending<HttpReply> send(HttpRequest request) = 0;
};

} // namespace vellomar
