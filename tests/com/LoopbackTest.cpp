// The real network client against a small responder on a loopback socket.

#include "ComFixture.h"
#include "TestCertificates.h"
#include "com/GameCom.h"
#include "engine/Engine.h"
#include "platform/desktop/QtHttpClient.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace vellomar::testing {
namespace {

/// Answers each complete request with what `respond` returns; an empty answer keeps silent.
class Responder {
public:
    // Gets the raw request, headers and body together, and returns the raw answer. Left unset, it
    // counts as silence.
    std::function<std::string(const std::string& request)> respond;
    // Holds complete requests only, in order of completion, including those that get no answer.
    std::vector<std::string> requests;

    /// Plain, or over TLS with the test certificate for this machine.
    explicit Responder(bool tls = false)
    {
        // The certificate and key must be in the server's configuration before a client connects,
        // since the handshake uses them.
        if (tls) {
            auto secure = std::make_unique<QSslServer>();
            QSslConfiguration config = QSslConfiguration::defaultConfiguration();
            config.setLocalCertificate(QSslCertificate(QByteArray(kLocalhostCertificate)));
            config.setPrivateKey(QSslKey(QByteArray(kLocalhostKey), QSsl::Ec));
            secure->setSslConfiguration(config);
            server = std::move(secure);
        } else {
            server = std::make_unique<QTcpServer>();
        }
        // No port is given, so the system picks a free one; the address functions read it back
        // afterwards.
        server->listen(QHostAddress::LocalHost);
        QObject::connect(server.get(), &QTcpServer::pendingConnectionAvailable, [this] {
            // One signal may stand for several waiting connections, so all of them are taken.
            while (QTcpSocket* socket = server->nextPendingConnection()) {
                // Each connection has its own buffer, kept alive by the lambda, because a request
                // may arrive in several pieces.
                auto buffer = std::make_shared<std::string>();
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                    *buffer += socket->readAll().toStdString();
                    const std::size_t headersEnd = buffer->find("\r\n\r\n");
                    // The blank line that ends the headers has not come yet; the next readyRead
                    // tries again with more bytes.
                    if (headersEnd == std::string::npos)
                        return;
                    std::size_t length = 0;
                    // The 16 skipped characters are "Content-Length: " itself, and stoul stops at
                    // the line's end. A match beyond the headers belongs to the body and is
                    // ignored; without the header the length stays 0.
                    if (const std::size_t at = buffer->find("Content-Length: ");
                        at != std::string::npos && at < headersEnd)
                        length = std::stoul(buffer->substr(at + 16));
                    // The 4 is the blank line's "\r\n\r\n". With a length of 34, the request is
                    // complete 38 bytes after headersEnd.
                    if (buffer->size() < headersEnd + 4 + length)
                        return;
                    requests.push_back(*buffer);
                    const std::string answer = respond ? respond(*buffer) : std::string();
                    // A kept-alive connection may carry another request, which has to start with
                    // an empty buffer.
                    buffer->clear();
                    if (!answer.empty())
                        socket->write(answer.data(), static_cast<qint64>(answer.size()));
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    [[nodiscard]] std::string address() const { return "http://127.0.0.1:" + std::to_string(server->serverPort()); }
    [[nodiscard]] std::string secureAddress() const
    {
        // The host name in the address is checked against the certificate, so this uses localhost
        // and not the number 127.0.0.1.
        return "https://localhost:" + std::to_string(server->serverPort());
    }

    // Builds a whole answer with a Content-Length that matches the body. Each line in extraHeaders
    // must bring its own "\r\n", because the blank line follows directly.
    static std::string answer(int status, const std::string& body, const std::string& extraHeaders = {})
    {
        return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Type: application/json\r\nContent-Length: "
            + std::to_string(body.size()) + "\r\n" + extraHeaders + "\r\n" + body;
    }

private:
    std::unique_ptr<QTcpServer> server;
};

// Waits for one reply in a coroutine. The Pending is taken by value and so lives in the
// coroutine's frame, while out must stay valid until the task is done or destroyed.
Task receive(Pending<HttpReply> pending, HttpReply* out)
{
    *out = co_await pending;
}

/// Qt Network needs an application object before anything of it is made.
struct WithApplication : ::testing::Test {
    std::unique_ptr<QCoreApplication> app;
    WithApplication()
    {
        // QCoreApplication keeps references to argc and argv, so they must live as long as it
        // does; static storage ensures that.
        static int argc = 1;
        static char name[] = "unit_tests";
        static char* argv[] = {name, nullptr};
        // Qt allows one application object at a time, so an existing one is used as it is.
        if (!QCoreApplication::instance())
            app = std::make_unique<QCoreApplication>(argc, argv);
    }
};

// The order of the members matters: the base makes the application first, the client needs the
// engine's scheduler, and games asks the responder for its port while being built.
struct Loopback : WithApplication {
    Engine engine {3};
    Responder responder;
    // The short silence limit lets the test with a silent server end well within the five seconds
    // of runUntil.
    QtHttpClient http {engine.scheduler(), {.silence = std::chrono::milliseconds(300)}};
    // The game server's client, over that socket.
    RequestFrame frame {engine, http};
    Session session;
    NoLocation location;
    GameCom games {frame, session, responder.address(), location};

    /// Runs the event loop and the frame clock together until `done` or five seconds pass.
    template <class Done> bool runUntil(Done done)
    {
        // The limit is measured in real time because the sockets work in real time. The engine
        // gains 1/60 s per turn however long that turn took, so waits in engine time can pass
        // faster than on the clock.
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > 5000)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            engine.step(1.0s / 60);
        }
        return true;
    }
    HttpReply fetch(HttpRequest request)
    {
        HttpReply reply;
        // No server sends -1, so a fetch that ran out of time cannot pass for one that got a
        // status.
        reply.status = -1;
        // The reply is declared before the task and so outlives the coroutine that writes into it.
        Task task = receive(http.send(std::move(request)), &reply);
        EXPECT_TRUE(runUntil([&] { return task.done(); }));
        return reply;
    }
};

TEST_F(Loopback, AnOperationRoundTripsOverARealSocket)
{
    // The name equals a selection's name, so the round trip also shows that only card_range is
    // rewritten. The cookie is set here to check that the second request leaves it out.
    responder.respond = [](const std::string&) {
        return Responder::answer(
            200, R"({"id":12,"name":"FACE","card_range":"FACE"})", "Set-Cookie: track=1; Path=/\r\n");
    };
    Game game;
    game.id = 12;
    Calls calls;
    Task first = games.getGame(game, calls.callback(), nullptr);
    ASSERT_TRUE(runUntil([&] { return first.done(); }));
    // The 4 becomes the turn in the address, while 1, 2 and 3 become selection, column and row in
    // the body. That body is 34 characters long, the Content-Length expected below.
    Task second = games.flipCard(game, 4, 1, 2, 3, calls.statusCallback(), nullptr);
    ASSERT_TRUE(runUntil([&] { return second.done(); }));

    ASSERT_EQ(calls.got.size(), 2U);
    EXPECT_EQ(calls.got[0], std::make_pair(std::string(R"({"id":12,"name":"FACE","card_range":3})"), false));
    ASSERT_EQ(responder.requests.size(), 2U);
    const std::string& get = responder.requests[0];
    const std::string& post = responder.requests[1];
    EXPECT_TRUE(get.starts_with("GET /game/12/ HTTP/1.1\r\n")) << get;
    EXPECT_NE(get.find("Accept: application/json\r\n"), std::string::npos);
    EXPECT_TRUE(post.starts_with("POST /game/12/player/0/turn/4/ HTTP/1.1\r\n")) << post;
    EXPECT_NE(post.find("Content-Type: application/json\r\n"), std::string::npos);
    EXPECT_NE(post.find("Content-Length: 34\r\n"), std::string::npos);
    // The responder finds the end of a body by Content-Length alone, so a chunked body would not
    // be understood.
    EXPECT_EQ(post.find("chunked"), std::string::npos);
    EXPECT_TRUE(post.ends_with("\r\n\r\n{\"col\":2, \"row\":3, \"selection\": 1}"));
    EXPECT_EQ(post.find("Cookie"), std::string::npos) << "a cookie the server set is never sent back";
}

TEST_F(Loopback, StatusesAndBodiesComeBackAsTheyAre)
{
    responder.respond = [](const std::string&) { return Responder::answer(404, "Not found."); };
    const HttpReply reply = fetch({.url = responder.address() + "/user/57"});
    EXPECT_TRUE(reply.answered());
    EXPECT_EQ(reply.status, 404);
    EXPECT_EQ(reply.body, "Not found.");
}

// Qt files some statuses under errors of its own (a 400 as a protocol error, a 407 as a proxy's):
// each must still reach the caller as the answer it is, once, and never be repeated as an outage.
TEST_F(Loopback, EveryErrorStatusReachesTheCallbackOnce)
{
    // The game's id in the address names the status to answer.
    responder.respond = [](const std::string& request) {
        // For "/game/407/" the six characters of "/game/" are skipped, and stoi reads 407 and
        // stops at the next character that is not a digit.
        const int status = std::stoi(request.substr(request.find("/game/") + 6));
        return Responder::answer(status, "refused " + std::to_string(status));
    };
    for (int status = 400; status <= 599; ++status) {
        // A 404 is asked again instead of being handed to the callback, so it would never end
        // here; it has a test of its own.
        if (status == 404)
            continue;
        SCOPED_TRACE(status);
        Game game;
        game.id = status;
        std::vector<std::tuple<std::string, bool, std::int64_t>> calls;
        Task task = games.getPlayers(
            3, 0, 0, game,
            [&calls](const std::string& text, bool error, std::int64_t code) {
                calls.emplace_back(text, error, code);
                return true;
            },
            nullptr);
        ASSERT_TRUE(runUntil([&] { return task.done(); }));
        ASSERT_EQ(calls.size(), 1U);
        EXPECT_EQ(calls[0], std::make_tuple("refused " + std::to_string(status), true, std::int64_t {status}));
    }
    // 400 to 599 are 200 statuses, less the 404 that was left out.
    EXPECT_EQ(responder.requests.size(), 199U) << "no status was asked for twice";
}

TEST_F(Loopback, ANotFoundIsAskedAgainUntilTheAnswerComes)
{
    int asked = 0;
    responder.respond = [&asked](const std::string&) {
        // The counter rises before the comparison, so the first two requests get a 404 and the
        // third gets the game.
        return ++asked < 3 ? Responder::answer(404, "Not found.") : Responder::answer(200, R"({"id":7})");
    };
    Game game;
    game.id = 7;
    Calls calls;
    // The callback sees only the final answer; the two 404s before it must not reach it.
    Task task = games.getGame(game, calls.callback(), nullptr);
    ASSERT_TRUE(runUntil([&] { return task.done(); }));
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(calls.got, (std::vector<std::pair<std::string, bool>> {{R"({"id":7})", false}}));
}

TEST_F(Loopback, ASilentServerIsANetworkError)
{
    // With respond unset, the request is received and recorded but gets no answer, so the client's
    // silence limit has to end the wait.
    const HttpReply reply = fetch({.url = responder.address() + "/version/"});
    EXPECT_EQ(reply.failure, HttpReply::Failure::Network);
    EXPECT_EQ(responder.requests.size(), 1U);
}

TEST_F(Loopback, AnAnswerPastTheCapIsRefused)
{
    // The body of 5000 bytes is five times the limit that the request sets below.
    responder.respond = [](const std::string&) { return Responder::answer(200, std::string(5000, 'x')); };
    const HttpReply reply = fetch({.url = responder.address() + "/p.png", .maxBytes = 1000});
    EXPECT_EQ(reply.failure, HttpReply::Failure::TooLarge);
}

TEST_F(Loopback, OnlyHttpsOrHttpToThisMachineIsFetched)
{
    // One address for each way to be refused: plain http to another machine, a foreign scheme even
    // on this machine, a local file, and text that is no address.
    for (const char* address :
        {"http://example.invalid/game/", "ftp://127.0.0.1/x", "file:///etc/passwd", "not an address"}) {
        SCOPED_TRACE(address);
        EXPECT_EQ(fetch({.url = address}).failure, HttpReply::Failure::Refused);
    }
    // Https may go to any host in these checks, while plain http passes for this machine by name
    // or by IPv6 loopback address.
    EXPECT_TRUE(QtHttpClient::fetchable(QUrl("https://game.example/")));
    EXPECT_TRUE(QtHttpClient::fetchable(QUrl("http://localhost:8080/")));
    EXPECT_TRUE(QtHttpClient::fetchable(QUrl("http://[::1]:8080/")));
    EXPECT_TRUE(responder.requests.empty());
}

TEST_F(Loopback, ARedirectAwayFromThisMachineIsNotFollowed)
{
    // The first address is allowed and its redirect target is not, so the rule has to be applied
    // to the target as well. The caller gets Refused and not the 302.
    responder.respond = [](const std::string&) {
        return std::string("HTTP/1.1 302 Found\r\nLocation: http://example.invalid/\r\nContent-Length: 0\r\n\r\n");
    };
    EXPECT_EQ(fetch({.url = responder.address() + "/a"}).failure, HttpReply::Failure::Refused);
}

// Built on WithApplication and not Loopback, because it needs a responder over TLS and two clients
// with different settings.
TEST_F(WithApplication, CertificatesAreVerifiedAgainstTheSystemAndTheNamedAuthority)
{
    Engine engine {3};
    Responder responder(true);
    responder.respond = [](const std::string&) { return Responder::answer(200, "\"1.4\""); };
    QTemporaryDir folder;
    const QString authority = folder.filePath("authority.pem");
    QFile file(authority);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kTestAuthority);
    // Closing writes out the buffered bytes, so the file is complete before a client reads it.
    file.close();

    // Does the work of runUntil for whichever client is passed in. After five seconds it returns
    // the reply as it stands, and the checks on it decide.
    auto fetchOn = [&](QtHttpClient& http) {
        HttpReply reply;
        Task task = receive(http.send({.url = responder.secureAddress() + "/version/"}), &reply);
        QElapsedTimer clock;
        clock.start();
        while (!task.done() && clock.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            engine.step(1.0s / 60);
        }
        return reply;
    };
    LogCapture log;
    QtHttpClient plain(engine.scheduler(), {});
    const HttpReply untrusted = fetchOn(plain);
    EXPECT_EQ(untrusted.failure, HttpReply::Failure::Network) << untrusted.errorText;
    // The handshake fails before any HTTP is sent, so the responder has no request to record.
    EXPECT_TRUE(responder.requests.empty());
    // Asked again, as a request is repeated, the console names the refused host once only.
    EXPECT_EQ(fetchOn(plain).failure, HttpReply::Failure::Network);
    // Two fetches were refused by now, but the same client logs the host a single time.
    EXPECT_EQ(log.count("The certificate of localhost is refused"), 1) << log.lines().join('\n').toStdString();
    // The authority is given when a client is built, so this takes a second one. The server and
    // its certificate are unchanged, which leaves the added authority as the reason for the
    // success.
    QtHttpClient withAuthority(engine.scheduler(), {.extraCaFile = authority});
    const HttpReply trusted = fetchOn(withAuthority);
    EXPECT_TRUE(trusted.answered()) << trusted.errorText;
    EXPECT_EQ(trusted.body, "\"1.4\"");
}

} // namespace
} // namespace vellomar::testing
