/*
 * Serves the Api over HTTP or TLS with Boost.Asio and Beast. One thread, the caller of run(), does
 * all network work, while requests that isSlow picks out are handled on a pool of two threads and
 * their answers posted back. Each connection is a chain of callbacks that read a header, then the
 * body, call the Api, write the answer and start again if kept alive. The callbacks share
 * ownership of the connection, so it ends when none is left. Impl owns the listener, the signal
 * handling, the periodic sweep and the data that connections share.
 */
#include "server/http/HttpServer.h"

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <atomic>
#include <iostream>
#include <optional>

namespace vellomar::server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

/// Shared by every connection.
struct Shared {
    // The Api and the generator are borrowed from the caller and must outlive the server.
    Api& api;
    Rng& rng;
    std::function<Millis()> clock;
    HttpConfig config;
    // Atomic because a connection's last owner may be released on a pool thread as well as on the
    // network thread.
    std::atomic<std::size_t> connections {0};
    /// Requests that hash a password or send a mail run here, so that the network thread
    /// goes on serving the others meanwhile.
    asio::thread_pool slow {2};
};

bool isSlow(std::string_view target)
{
    // The query is cut off first so that the endings can match: "/user/7/password/?x=1" becomes
    // "/user/7/password/", which is slow.
    target = target.substr(0, target.find('?'));
    return target.starts_with("/login") || target.starts_with("/user/upgrade") || target.ends_with("/password/")
        || target.ends_with("/password") || target.starts_with("/user/password/reset");
}

int statusOf(const Response& response)
{
    // Keeps a status outside the HTTP range off the wire: 0, for example, goes out as 500.
    return response.status >= 100 && response.status <= 599 ? response.status : 500;
}

/// One connection: read a request within its deadline, answer it, and again while kept alive.
template <class Stream> class Connection : public std::enable_shared_from_this<Connection<Stream>> {
public:
    Connection(Shared& shared, Stream stream)
        : m_shared(shared)
        , m_stream(std::move(stream))
    {
        // Counted for the lifetime of the object, so a connection still in its TLS handshake also
        // takes up a place.
        ++m_shared.connections;
    }
    ~Connection() { --m_shared.connections; }

    // Separate from the constructor, since shared_from_this works only once a shared_ptr owns the
    // object.
    void start()
    {
        if constexpr (std::is_same_v<Stream, beast::ssl_stream<beast::tcp_stream>>) {
            beast::get_lowest_layer(m_stream).expires_after(m_shared.config.requestDeadline);
            m_stream.async_handshake(
                asio::ssl::stream_base::server, [self = this->shared_from_this()](beast::error_code error) {
                    // After a failed handshake nothing new is started, so the last reference goes
                    // and the socket closes with it.
                    if (!error)
                        self->read();
                });
        } else {
            read();
        }
    }

private:
    void read()
    {
        // A parser takes one message only, so each request gets a new one. m_buffer is kept, as it
        // may already hold the start of the next request.
        m_parser.emplace();
        m_parser->body_limit(m_shared.config.maxBody);
        m_parser->header_limit(static_cast<std::uint32_t>(m_shared.config.maxHeader));
        // The header comes within one deadline, so a header that drips in is cut off.
        beast::get_lowest_layer(m_stream).expires_after(
            m_first ? m_shared.config.requestDeadline : m_shared.config.idleDeadline);
        http::async_read_header(
            m_stream, m_buffer, *m_parser, [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                if (error) {
                    self->onRead(error);
                    return;
                }
                self->newStretch();
                self->readBody();
            });
    }

    /// A stretch ends in time once it has moved enough; the deadline then starts again.
    void newStretch()
    {
        // Restarting the count with the deadline makes each stretch earn its own time.
        m_moved = 0;
        beast::get_lowest_layer(m_stream).expires_after(m_shared.config.requestDeadline);
    }

    void moved(std::size_t bytes)
    {
        m_moved += bytes;
        // With minProgress at 1000, a piece of 600 bytes leaves the deadline running and a second
        // one brings the sum to 1200, which starts a new stretch. A peer that sends less in the
        // time is cut off.
        if (m_moved >= m_shared.config.minProgress)
            newStretch();
    }

    /// The body in pieces, a slow upload of several megabytes included.
    void readBody()
    {
        // True at once for a request without a body; otherwise the callback below comes back here
        // until the body is complete.
        if (m_parser->is_done()) {
            onRead({});
            return;
        }
        http::async_read_some(m_stream, m_buffer, *m_parser,
            [self = this->shared_from_this()](beast::error_code error, std::size_t bytes) {
                if (error) {
                    self->onRead(error);
                    return;
                }
                self->moved(bytes);
                self->readBody();
            });
    }

    void onRead(beast::error_code error)
    {
        // An oversized body gets an answer, but the connection is not kept: the unread rest would
        // be taken for the next request.
        if (error == http::error::body_limit) {
            answer(Response {413, "{\"detail\":\"The request is too large.\"}"}, false);
            return;
        }
        if (error == http::error::header_limit || error == http::error::bad_target || error == http::error::bad_method
            || error == http::error::bad_version || error == http::error::bad_field || error == http::error::bad_value
            || error == http::error::bad_line_ending || error == http::error::bad_chunk
            || error == http::error::bad_content_length || error == http::error::bad_transfer_encoding) {
            answer(Response {400, "{\"detail\":\"The request is not HTTP.\"}"}, false);
            return;
        }
        // What remains, such as a timeout or a peer that has hung up, is closed without an answer.
        if (error) {
            close();
            return;
        }
        m_first = false;
        const auto& request = m_parser->get();
        // Copied out of the parser, which the next read() replaces, so the request can also move
        // to another thread.
        Request in {std::string(request.method_string()), std::string(request.target()), request.body()};
        const bool keepAlive = request.keep_alive();
        if (!isSlow(in.target)) {
            answer(serve(m_shared, in), keepAlive);
            return;
        }
        // The pool thread only runs the Api. The answer is posted to the stream's executor because
        // the stream is used by the network thread alone; self keeps the connection alive through
        // both hops.
        asio::post(m_shared.slow, [self = this->shared_from_this(), in = std::move(in), keepAlive] {
            Response out = serve(self->m_shared, in);
            asio::post(self->m_stream.get_executor(),
                [self, out = std::move(out), keepAlive]() mutable { self->answer(std::move(out), keepAlive); });
        });
    }

    static Response serve(Shared& shared, const Request& in)
    {
        // An exception passing this point would leave the handler and escape from the io context
        // or the pool. Here it costs only this request, and the connection can go on.
        try {
            return shared.api.handle(in, shared.clock(), shared.rng);
        } catch (const std::exception&) {
            return Response {500, "{\"detail\":\"The server failed on this request.\"}"};
        }
    }

    void answer(Response out, bool keepAlive)
    {
        auto response = std::make_shared<http::response<http::string_body>>();
        response->version(11);
        response->result(static_cast<unsigned>(statusOf(out)));
        response->set(http::field::server, "vellomar-server");
        response->set(http::field::content_type, out.contentType);
        response->set(http::field::cache_control, "no-store");
        response->keep_alive(keepAlive);
        response->body() = std::move(out.body);
        // Works out the Content-Length, so it has to follow the body.
        response->prepare_payload();
        // The serializer refers to the response without owning it, so write() carries both until
        // the last piece is out.
        auto serializer = std::make_shared<http::response_serializer<http::string_body>>(*response);
        // The deadline from reading may have run out while the request was handled; without a new
        // one the write could time out at once.
        newStretch();
        write(std::move(response), std::move(serializer), keepAlive);
    }

    /// The answer in pieces, under the same stretches as the body: a picture to a slow phone.
    void write(std::shared_ptr<http::response<http::string_body>> response,
        std::shared_ptr<http::response_serializer<http::string_body>> serializer, bool keepAlive)
    {
        if (serializer->is_done()) {
            if (keepAlive)
                read();
            else
                close();
            return;
        }
        http::async_write_some(m_stream, *serializer,
            [self = this->shared_from_this(), response = std::move(response), serializer, keepAlive](
                beast::error_code error, std::size_t bytes) mutable {
                if (error) {
                    self->close();
                    return;
                }
                self->moved(bytes);
                self->write(std::move(response), std::move(serializer), keepAlive);
            });
    }

    void close()
    {
        beast::error_code ignored;
        // Ends traffic both ways and ignores failure, since the peer may be gone already. The
        // socket itself closes when the connection object is destroyed.
        beast::get_lowest_layer(m_stream).socket().shutdown(tcp::socket::shutdown_both, ignored);
    }

    Shared& m_shared;
    Stream m_stream;
    beast::flat_buffer m_buffer;
    std::optional<http::request_parser<http::string_body>> m_parser;
    bool m_first = true;
    std::size_t m_moved = 0; ///< bytes moved in the current stretch
};

} // namespace

// Construction opens the listening socket and throws if the address, port or certificate cannot be
// used. Connections are taken only once run() is called.
struct HttpServer::Impl {
    Impl(Api& api, Rng& rng, std::function<Millis()> clock, HttpConfig config)
        : shared {api, rng, std::move(clock), std::move(config)}
        , acceptor(io)
        , signals(io, SIGTERM, SIGINT)
        , sweeper(io)
    {
        const HttpConfig& c = shared.config;
        // TLS needs both files; with only one of them named the server speaks plain HTTP.
        tls = !c.certFile.empty() && !c.keyFile.empty();
        if (tls) {
            ssl.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2
                | asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1
                | asio::ssl::context::single_dh_use);
            ssl.use_certificate_chain_file(c.certFile);
            ssl.use_private_key_file(c.keyFile, asio::ssl::context::pem);
        }
        const tcp::endpoint endpoint(asio::ip::make_address(c.host), c.port);
        acceptor.open(endpoint.protocol());
        // Lets a restarted server bind its port while old connections still linger in the system.
        acceptor.set_option(asio::socket_base::reuse_address(true));
        acceptor.bind(endpoint);
        acceptor.listen(asio::socket_base::max_listen_connections);
        // Needed by the loop in accept(), whose direct accept must return an error instead of
        // waiting when no connection is left.
        acceptor.non_blocking(true);
        signals.async_wait([this](beast::error_code, int) { stop(); });
    }

    void accept()
    {
        acceptor.async_accept(io, [this](beast::error_code error, tcp::socket socket) {
            // Closing the acceptor completes this wait with an error; returning here ends the
            // chain instead of listening again.
            if (!acceptor.is_open())
                return;
            if (!error)
                admit(std::move(socket));
            // Take every connection that waits, so a burst does not sit in the backlog.
            for (;;) {
                beast::error_code again;
                tcp::socket next(io);
                acceptor.accept(next, again);
                if (again)
                    break;
                admit(std::move(next));
            }
            accept();
        });
    }

    void admit(tcp::socket socket)
    {
        // Only the network thread admits connections, and each counts itself on construction, so
        // the next test already sees it.
        if (shared.connections >= shared.config.maxConnections)
            return; // the socket closes as it goes out of scope
        beast::error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        if (tls)
            std::make_shared<Connection<beast::ssl_stream<beast::tcp_stream>>>(
                shared, beast::ssl_stream<beast::tcp_stream>(beast::tcp_stream(std::move(socket)), ssl))
                ->start();
        else
            std::make_shared<Connection<beast::tcp_stream>>(shared, beast::tcp_stream(std::move(socket)))->start();
    }

    void sweep()
    {
        sweeper.expires_after(std::chrono::seconds(60));
        sweeper.async_wait([this](beast::error_code error) {
            // An error means that the timer was cancelled, which ends the chain. Otherwise the
            // next wait starts after the sweep is done, so sweeps do not overlap.
            if (error)
                return;
            shared.api.sweep(shared.clock());
            sweep();
        });
    }

    ~Impl()
    {
        // The pool is halted before any member goes, because its tasks use shared and post to io.
        shared.slow.stop();
        shared.slow.join();
    }

    void stop()
    {
        beast::error_code ignored;
        acceptor.close(ignored);
        sweeper.cancel();
        signals.cancel();
        // Makes run() return without waiting for open connections; their pending callbacks are
        // dropped.
        io.stop();
    }

    // The order of members matters. io is destroyed before shared, since dropping its callbacks
    // destroys connections that still count down in shared; the acceptor, signals and timer are
    // built on io and so come after it.
    Shared shared;
    asio::io_context io {1};
    asio::ssl::context ssl {asio::ssl::context::tls_server};
    bool tls = false;
    tcp::acceptor acceptor;
    asio::signal_set signals;
    asio::steady_timer sweeper;
};

HttpServer::HttpServer(Api& api, Rng& rng, std::function<Millis()> clock, HttpConfig config)
    : m_impl(std::make_unique<Impl>(api, rng, std::move(clock), std::move(config)))
{
}

HttpServer::~HttpServer() = default;

unsigned short HttpServer::port() const
{
    // Asks the socket, not the configuration, so with port 0 it gives the port that the system
    // chose.
    return m_impl->acceptor.local_endpoint().port();
}

std::string HttpServer::url() const
{
    const auto address = m_impl->acceptor.local_endpoint().address();
    // An IPv6 address needs brackets to keep its colons apart from the port, as in "[::1]:8080".
    const std::string host = address.is_v6() ? "[" + address.to_string() + "]" : address.to_string();
    return std::string(m_impl->tls ? "https" : "http") + "://" + host + ":" + std::to_string(port());
}

void HttpServer::run()
{
    m_impl->accept();
    m_impl->sweep();
    // Blocks the calling thread until stop() or one of the two signals ends it.
    m_impl->io.run();
}

void HttpServer::stop()
{
    // Posted so that the acceptor and timer are closed on the thread in run(), which lets another
    // thread call this.
    asio::post(m_impl->io, [impl = m_impl.get()] { impl->stop(); });
}

} // namespace vellomar::server
