#pragma once

// The game server on the network: Boost.Beast over TLS (or plain HTTP when no certificate is
// given), one thread, with a body cap, deadlines for slow requests and a bound on connections.

#include "server/api/Api.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace vellomar::server {

struct HttpConfig {
    std::string host = "127.0.0.1";
    unsigned short port = 0; ///< 0 picks a free one
    std::string certFile; ///< PEM chain; with keyFile, the server speaks TLS
    std::string keyFile;
    std::size_t maxBody = 16 * 1024 * 1024;
    std::size_t maxHeader = 16 * 1024;
    /// To read a request's header, and again for each stretch of its body or of the answer: a
    /// connection that moves too little within it is closed, one that is slow and steady is not.
    std::chrono::milliseconds requestDeadline {10'000};
    std::size_t minProgress = 1024; ///< bytes a stretch of body or answer must move
    std::chrono::milliseconds idleDeadline {30'000}; ///< between requests on one connection
    std::size_t maxConnections = 20'000;
};

class HttpServer {
public:
    /// Binds at once; `clock` gives milliseconds since the epoch.
    HttpServer(Api& api, Rng& rng, std::function<Millis()> clock, HttpConfig config);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    [[nodiscard]] unsigned short port() const;
    /// The address clients use, such as https://127.0.0.1:4433.
    [[nodiscard]] std::string url() const;

    /// Serves until stop() or SIGTERM/SIGINT.
    void run();
    /// Safe from any thread.
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace vellomar::server
