// The server on the network: the real binary over TLS on loopback, and the HTTP layer's limits.

#include "ServerFixture.h"
#include "server/http/HttpServer.h"

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// POSIX leaves it to the program to declare this variable. It hands the test's own environment to
// the child processes.
extern char** environ;

namespace vellomar::server::test {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

// The parts of a server address that fetch and the raw sockets need. The port stays text because
// the resolver takes it that way.
struct Url {
    bool tls = false;
    std::string host;
    std::string port;
};

Url parse(const std::string& url)
{
    Url out;
    out.tls = url.rfind("https://", 0) == 0;
    const std::string rest = url.substr(out.tls ? 8 : 7);
    const auto colon = rest.rfind(':');
    out.host = rest.substr(0, colon);
    out.port = rest.substr(colon + 1);
    return out;
}

/// One request over a fresh connection; status and body.
std::pair<int, std::string> fetch(
    const std::string& url, const std::string& method, const std::string& target, const std::string& body = {})
{
    // The Asio and Beast calls here take no error code, so a refused connection or a broken answer
    // throws instead of returning a status.
    const Url where = parse(url);
    asio::io_context io;
    tcp::resolver resolver(io);
    const auto endpoints = resolver.resolve(where.host, where.port);
    http::request<http::string_body> request(http::string_to_verb(method), target, 11);
    request.set(http::field::host, where.host);
    request.set(http::field::content_type, "application/json");
    request.body() = body;
    // Sets Content-Length from the body, so it has to come after the body is in place.
    request.prepare_payload();
    beast::flat_buffer buffer;
    http::response<http::string_body> response;
    if (where.tls) {
        asio::ssl::context ssl(asio::ssl::context::tls_client);
        ssl.set_verify_mode(asio::ssl::verify_none); // the test's own certificate
        beast::ssl_stream<beast::tcp_stream> stream(io, ssl);
        // The TCP connection is made on the lowest layer first, since the TLS handshake needs an
        // open connection to run over.
        beast::get_lowest_layer(stream).connect(endpoints);
        stream.handshake(asio::ssl::stream_base::client);
        http::write(stream, request);
        http::read(stream, buffer, response);
    } else {
        beast::tcp_stream stream(io);
        stream.connect(endpoints);
        http::write(stream, request);
        http::read(stream, buffer, response);
    }
    return {static_cast<int>(response.result_int()), response.body()};
}

std::filesystem::path binaryFolder()
{
    // Follows Linux's link to the running test program. The server binary is expected beside it,
    // so the working directory does not matter.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// Looks the program up on the PATH, runs it without a shell and returns its exit code, or -1 when
// it could not start or was killed by a signal. The arguments come by value because argv needs
// writable strings that outlive the call.
int run(std::vector<std::string> args)
{
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// The real binary as a child process.
class ServerProcess {
public:
    ServerProcess(const std::filesystem::path& data, const std::filesystem::path& cert,
        const std::filesystem::path& key, const std::vector<std::string>& options = {})
    {
        // out[0] is the end the test reads and out[1] the end the child writes.
        int out[2];
        EXPECT_EQ(pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Both output streams go into the one pipe, so the first line is caught whether the server
        // reports its address or an error.
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<std::string> args {(binaryFolder() / "vellomar-server").string(), "--data-dir", data.string()};
        // Without a certificate the options are left out, and the server then speaks plain HTTP.
        if (!cert.empty())
            args.insert(args.end(), {"--cert", cert.string(), "--key", key.string()});
        args.insert(args.end(), options.begin(), options.end());
        // The pointers are collected after the last insert, because a growing vector moves its
        // strings and would leave earlier pointers dangling.
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        EXPECT_EQ(posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // The parent has to give up its copy of the write end. Otherwise the read below would not
        // see the end of the output when the child quits without a full line.
        close(out[1]);
        m_out = out[0];
        // The first line says where it listens, or why it does not.
        char c = 0;
        // Blocks until the server has printed its first line, so once the constructor returns a
        // server that started is ready for requests.
        while (read(m_out, &c, 1) == 1 && c != '\n')
            m_firstLine.push_back(c);
    }
    // Stops a child that the test has not already reaped. A process id of 0 means that kill or
    // wait has done so.
    ~ServerProcess()
    {
        if (m_pid > 0)
            kill(SIGKILL);
        close(m_out);
    }

    // Empty when the first line is not a listening address. Tests check this first and print
    // firstLine, which then holds the reason.
    [[nodiscard]] std::string url() const
    {
        const std::string prefix = "listening on ";
        return m_firstLine.rfind(prefix, 0) == 0 ? m_firstLine.substr(prefix.size()) : std::string();
    }
    [[nodiscard]] const std::string& firstLine() const { return m_firstLine; }

    /// Sends the signal and waits; the exit code, or -signal when it was killed.
    int kill(int signal)
    {
        ::kill(m_pid, signal);
        int status = 0;
        waitpid(m_pid, &status, 0);
        // Clearing the id keeps the destructor from signalling a process that is already gone.
        m_pid = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }

    // For a child that is expected to end by itself. It sends no signal, so it would block on a
    // server that keeps running.
    int wait()
    {
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_pid = 0;
    int m_out = -1;
    std::string m_firstLine;
};

// Gives each test a new folder with a throwaway certificate and key. Servers are locals of the
// test body, so they are stopped before TearDown removes the folder beneath them.
class Binary : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device entropy;
        // The random number keeps test runs at the same time out of each other's folders.
        folder = std::filesystem::temp_directory_path() / ("vellomar-binary-" + std::to_string(entropy()));
        std::filesystem::create_directories(folder);
        cert = folder / "cert.pem";
        key = folder / "key.pem";
        // Needs the openssl program on the PATH. It makes a self-signed certificate for one day,
        // and -nodes leaves the key unencrypted so that the server can load it without a
        // passphrase.
        ASSERT_EQ(run({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                      "-subj", "/CN=localhost", "-days", "1", "-keyout", key.string(), "-out", cert.string()}),
            0);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    std::filesystem::path cert;
    std::filesystem::path key;
};

// Plays up to one acknowledged flip, kills the server and starts another on the same data folder.
// The flip must still be there, so it has to be stored before its 200 is sent.
TEST_F(Binary, ServesOverTlsAndLosesNoAcknowledgedMoveToAKill)
{
    const auto data = folder / "data";
    std::int32_t gameId = 0;
    std::int32_t mover = 0;
    CardFlipData flipped;
    {
        ServerProcess server(data, cert, key);
        const std::string url = server.url();
        ASSERT_EQ(url.rfind("https://127.0.0.1:", 0), 0U) << server.firstLine();
        EXPECT_EQ(fetch(url, "GET", "/version/"), std::make_pair(200, std::string("\"1.0.0\"")));
        const auto created
            = fetch(url, "POST", "/user/create/", "{\"login_name\":\"Ana\",\"device_id\":\"t1\",\"device_type\":2}");
        ASSERT_EQ(created.first, 200);
        const UserData ana = fromJson<UserData>(created.second);
        const auto made = fetch(url, "POST", "/game/create/",
            "{\"name\":\"Kill\",\"card_count\":6,\"player_count\":2,\"include_creator\":true,\"creator\":"
                + std::to_string(ana.id) + "}");
        ASSERT_EQ(made.first, 200) << made.second;
        gameId = fromJson<Game>(made.second).id;
        const std::string g = "/game/" + std::to_string(gameId);
        ASSERT_EQ(fetch(url, "POST", g + "/join/", toJson(JoinData {0, 0, "Ana", 0, 0, ana.id})).first, 200);
        // The game has two seats, so this gives the one left to a computer player.
        ASSERT_EQ(fetch(url, "GET", g + "/fill/?difficulty=2").first, 200);
        ASSERT_EQ(fetch(url, "POST", g + "/start/").first, 200);
        // Who begins is up to the server, so the test asks and then flips in that player's name.
        const auto state = fromJson<TurnData>(fetch(url, "GET", g + "/player/0/turn/?watcher=False").second);
        mover = state.current_player;
        const auto grid = listFrom<CardData>(fetch(url, "GET", g + "/grid/").second);
        const auto flip = fetch(url, "POST", g + "/player/" + std::to_string(mover) + "/turn/0/",
            "{\"col\":" + std::to_string(grid[0].col) + ", \"row\":" + std::to_string(grid[0].row)
                + ", \"selection\": 1}");
        ASSERT_EQ(flip.first, 200) << flip.second;
        flipped = fromJson<CardFlipData>(flip.second);
        // SIGKILL cannot be caught, so the server gets no chance to save anything on its way out.
        EXPECT_EQ(server.kill(SIGKILL), -SIGKILL);
    }
    // Starting again also shows that the killed server's hold on the data folder died with it.
    ServerProcess again(data, cert, key);
    const std::string url = again.url();
    ASSERT_FALSE(url.empty()) << again.firstLine();
    const auto polled = fetch(url, "GET", "/game/" + std::to_string(gameId) + "/turn/0/1/0/");
    ASSERT_EQ(polled.first, 200);
    // Compares the whole flip with the one acknowledged before the kill, not just its position.
    EXPECT_EQ(fromJson<CardFlipData>(polled.second), flipped);
    // A clean stop on SIGTERM.
    EXPECT_EQ(again.kill(SIGTERM), 0);
}

// The first server must still be running when the second starts, so both live to the end of the
// test. The second has to give its reason in its first line and quit by itself with code 1.
TEST_F(Binary, RefusesADataFolderThatAnotherServerHolds)
{
    const auto data = folder / "data";
    ServerProcess first(data, {}, {});
    ASSERT_FALSE(first.url().empty()) << first.firstLine();
    EXPECT_EQ(first.url().rfind("http://127.0.0.1:", 0), 0U);
    ServerProcess second(data, {}, {});
    EXPECT_NE(second.firstLine().find("another server holds"), std::string::npos) << second.firstLine();
    EXPECT_EQ(second.wait(), 1);
}

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes an executable shell script and returns its path. The stream is a temporary that closes at
// the end of its statement, which matters because Linux refuses to execute a file still open for
// writing.
std::filesystem::path writeScript(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "#!/bin/sh\n" << text;
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

TEST_F(Binary, MailsAResetThroughTheSendmailProgramWithNoShell)
{
    // Stand-ins for sendmail. Their folder's name, and the address, would split the command or
    // run one of their own if a shell read them.
    const auto tools = folder / "mail tools; touch shell-ran";
    // Closes its input unread and fails, so the server may be writing to a pipe that has no
    // reader. That raises SIGPIPE, which kills a process by default.
    const auto failing = writeScript(tools / "failing", "exec 0<&-\nexit 1\n");
    // Keeps what it was given: its arguments one per line in "args" and its input in "mail", both
    // beside the script.
    const auto recording = writeScript(
        tools / "recording", "dir=$(dirname \"$0\")\nprintf '%s\\n' \"$@\" > \"$dir/args\"\ncat > \"$dir/mail\"\n");
    // The address holds no spaces, yet a shell would expand it: ${IFS} becomes a blank and the
    // touch leaves a file called shell-ran.
    const std::string email = "ana$(touch${IFS}shell-ran)@example.org";
    const auto data = folder / "data";
    std::int32_t anaId = 0;
    {
        // The inner scope ends this server before the next one opens the same data folder, where
        // the account lives on.
        ServerProcess server(data, {}, {}, {"--sendmail", failing.string()});
        const std::string url = server.url();
        ASSERT_FALSE(url.empty()) << server.firstLine();
        const auto created
            = fetch(url, "POST", "/user/create/", R"({"login_name":"Ana","device_id":"mail","device_type":2})");
        ASSERT_EQ(created.first, 200);
        anaId = fromJson<UserData>(created.second).id;
        ASSERT_EQ(fetch(url, "POST", "/user/upgrade/", toJson(UpgradeData {anaId, email, "secret-1"})).first, 200);
        for (int attempt = 0; attempt < 5; ++attempt)
            EXPECT_EQ(fetch(url, "POST", "/user/password/reset/", "{\"email\":\"" + email + "\"}").first, 503)
                << "a program that quits without reading is a failed mail, and the server lives on";
        // An exit code of 0 shows that the server survived the failed mails and still stops in
        // good order.
        EXPECT_EQ(server.kill(SIGTERM), 0);
    }
    ServerProcess server(data, {}, {}, {"--sendmail", recording.string()});
    const std::string url = server.url();
    ASSERT_FALSE(url.empty()) << server.firstLine();
    ASSERT_EQ(
        fetch(url, "POST", "/user/password/reset/", "{\"email\":\"ANA$(touch${IFS}shell-ran)@example.org\"}").first,
        200)
        << "e-mails match in any case";
    // The address must not be on the command line. With -t sendmail takes the recipients from the
    // headers, and -oi keeps a line with a single dot from ending the message.
    EXPECT_EQ(readFile(tools / "args"), "-t\n-oi\n");
    const std::string mail = readFile(tools / "mail");
    // The mail goes to the address as stored, in lower case, and not to the spelling in the
    // request.
    EXPECT_EQ(mail.rfind("To: " + email + "\nSubject: Your Vellomar password\n", 0), 0U) << mail;
    const std::string lead = "temporary Vellomar password is ";
    const auto at = mail.find(lead);
    ASSERT_NE(at, std::string::npos) << mail;
    // Takes what stands between the lead and the end of that line, hence the subtraction of both
    // the position and the length of the lead.
    const std::string temporary = mail.substr(at + lead.size(), mail.find('\n', at) - at - lead.size());
    EXPECT_EQ(fetch(url, "POST", "/login/", toJson(LoginData {email, temporary})).first, 200);
    EXPECT_EQ(fetch(url, "POST", "/login/", toJson(LoginData {email, "secret-1"})).first, 200)
        << "the old password stays valid";
    // The bare name means the test's working directory, which the server inherits. The other two
    // cover the script's folder and the one above it.
    EXPECT_FALSE(std::filesystem::exists("shell-ran"));
    EXPECT_FALSE(std::filesystem::exists(tools / "shell-ran"));
    EXPECT_FALSE(std::filesystem::exists(folder / "shell-ran"));
}

// Four seats in two teams: three people join and a computer player takes the last seat. The steps
// depend on their order, as invitations, teams and the start each need the state left by the one
// before.
TEST_F(Binary, TeamsAndInvitationsOverTheNetwork)
{
    ServerProcess server(folder / "data", {}, {});
    const std::string url = server.url();
    ASSERT_FALSE(url.empty()) << server.firstLine();
    std::map<std::string, UserData> users;
    for (const std::string name : {"Ana", "Ben", "Cat", "Dan"}) {
        CreateUser user;
        user.login_name = name;
        user.device_id = "team-" + name;
        user.device_type = PhoneType::ANDROID;
        const auto created = fetch(url, "POST", "/user/create/", toJson(user));
        ASSERT_EQ(created.first, 200);
        users[name] = fromJson<UserData>(created.second);
    }
    Game wanted;
    wanted.name = "Two by two";
    wanted.card_count = 12;
    wanted.player_count = 4;
    wanted.include_creator = true;
    wanted.team = true;
    wanted.team_count = 2;
    // Makes the game private, so invited players come in by its id.
    wanted.password_needed = true;
    wanted.creator = users["Ana"].id;
    const auto made = fetch(url, "POST", "/game/create/", toJson(wanted));
    ASSERT_EQ(made.first, 200) << made.second;
    const Game game = fromJson<Game>(made.second);
    const std::string g = "/game/" + std::to_string(game.id);
    // Checks with EXPECT because ASSERT returns without a value, which a lambda that returns a
    // PlayerData does not allow.
    const auto join = [&](const std::string& name) {
        const auto joined = fetch(url, "POST", g + "/join/", toJson(JoinData {game.id, 0, name, 0, 0, users[name].id}));
        EXPECT_EQ(joined.first, 200) << joined.second;
        return fromJson<PlayerData>(joined.second);
    };
    const auto invite = [&](const std::string& from, const std::string& to) {
        return fetch(url, "POST", "/user/invite/",
            "{\"game\":" + std::to_string(game.id) + ", \"sender\":" + std::to_string(users[from].id)
                + ", \"recipient\":" + std::to_string(users[to].id) + "}")
            .first;
    };
    const auto inbox = [&](const std::string& name) {
        return listFrom<GameInvite>(fetch(url, "GET", "/user/" + std::to_string(users[name].id) + "/inbox/").second);
    };
    // Returns just the status, so that the calls below read as a table of who may enter which
    // team.
    const auto team = [&](const PlayerData& seat, int number) {
        return fetch(url, "POST", g + "/player/" + std::to_string(seat.id) + "/team/",
            "{\"team\":" + std::to_string(number) + "}")
            .first;
    };

    const PlayerData ana = join("Ana");
    // Ben has no seat yet, so he cannot invite. Ana may, because she joined just before.
    EXPECT_EQ(invite("Ben", "Cat"), 409) << "only players invite";
    EXPECT_EQ(invite("Ana", "Ben"), 200);
    EXPECT_EQ(invite("Ana", "Cat"), 200);
    const auto forCat = inbox("Cat");
    ASSERT_EQ(forCat.size(), 1U);
    EXPECT_EQ(forCat.front().game.id, game.id);
    // Declining empties Cat's inbox at once, and her name comes back later in the roster's
    // declined list.
    EXPECT_EQ(fetch(url, "POST", "/invite/" + std::to_string(forCat.front().id) + "/decline/").first, 200);
    EXPECT_TRUE(inbox("Cat").empty());
    ASSERT_EQ(inbox("Ben").size(), 1U);
    const PlayerData ben = join("Ben"); // the game is private: joined by its id
    EXPECT_TRUE(inbox("Ben").empty()) << "a joined invitation goes";
    const PlayerData dan = join("Dan");

    EXPECT_EQ(team(ana, 1), 200);
    EXPECT_EQ(team(ben, 1), 200);
    // Four players in two teams leave room for two in each, and Ana and Ben already fill team 1.
    EXPECT_EQ(team(dan, 1), 412) << "a team of two is full";
    EXPECT_EQ(team(dan, 2), 200);

    const auto roster = fromJson<PlayerListData>(
        fetch(url, "GET", g + "/players/" + std::to_string(ana.id) + "/?watcher=false&last_id=0").second);
    EXPECT_EQ(roster.declined, std::vector<std::string> {"Cat"});
    ASSERT_EQ(fetch(url, "GET", g + "/fill/?difficulty=2").first, 200);
    ASSERT_EQ(fetch(url, "POST", g + "/start/").first, 200);
    // The list is read again after the start, because turn order and the computer player's team
    // are wanted in their final state.
    auto players = fromJson<PlayerListData>(
        fetch(url, "GET", g + "/players/" + std::to_string(ana.id) + "/?watcher=false&last_id=0").second)
                       .players;
    ASSERT_EQ(players.size(), 4U);
    // Sorting by turn order lets the loop compare neighbours, and puts the player of turn 0 at the
    // front for the last check.
    std::ranges::sort(players, {}, &PlayerData::turn_order);
    for (std::size_t i = 1; i < players.size(); ++i)
        EXPECT_NE(players[i].team, players[i - 1].team) << "turn order alternates between the teams";
    // Looks a player up by id in the sorted list. The id has to be in it, as the result of find is
    // used without a check.
    const auto teamOf
        = [&](const PlayerData& seat) { return std::ranges::find(players, seat.id, &PlayerData::id)->team; };
    EXPECT_EQ(teamOf(ana), 1);
    EXPECT_EQ(teamOf(ben), 1);
    EXPECT_EQ(teamOf(dan), 2) << "the computer player fills the other team";
    EXPECT_FALSE(players[0].ai_player) << "turn 0 belongs to a human";
}

/// The HTTP layer in this process, with short deadlines.
class Limits : public ::testing::Test {
protected:
    void SetUp() override
    {
        HttpConfig config;
        // 64 KB, so the 100 KB body in the first test is too large.
        config.maxBody = 64 * 1024;
        // Half a second of real time, short enough for a test to wait out. The clock handed to the
        // server below is a separate one that stands still at kStart.
        config.requestDeadline = std::chrono::milliseconds(500);
        http = std::make_unique<HttpServer>(
            *server.api, server.rng, [] { return kStart; }, config);
        // run keeps its thread until stop is called, so it gets one of its own.
        thread = std::thread([this] { http->run(); });
        url = http->url();
    }
    void TearDown() override
    {
        // The stop has to come first, since join waits for run to return.
        http->stop();
        thread.join();
    }

    // Declared before http and so destroyed after it, because the HttpServer keeps using this
    // object's api and rng.
    TestServer server;
    std::unique_ptr<HttpServer> http;
    std::thread thread;
    std::string url;
};

// Three bad clients in turn: a body that is too large gets 413, bytes that are not HTTP get 400,
// and an unfinished request is closed without holding up others.
TEST_F(Limits, OversizedDrippingAndJunkRequestsAreCutOffWhileOthersAreServed)
{
    EXPECT_EQ(fetch(url, "POST", "/user/create/", std::string(100 * 1024, 'x')).first, 413);

    asio::io_context io;
    const Url where = parse(url);
    // A raw socket, because fetch can send nothing but well-formed requests.
    tcp::socket junk(io);
    junk.connect(tcp::endpoint(asio::ip::make_address(where.host), static_cast<unsigned short>(std::stoi(where.port))));
    asio::write(junk, asio::buffer(std::string("\x01\x02 not http at all\r\n\r\n")));
    std::string answer(64, '\0');
    beast::error_code error;
    const std::size_t got = junk.read_some(asio::buffer(answer), error);
    EXPECT_NE(answer.substr(0, got).find(" 400 "), std::string::npos);

    // A request that drips in is cut off at the deadline; meanwhile others are answered.
    tcp::socket drip(io);
    drip.connect(tcp::endpoint(asio::ip::make_address(where.host), static_cast<unsigned short>(std::stoi(where.port))));
    // The blank line that ends the headers is missing, so the server goes on waiting for the rest
    // of this request.
    asio::write(drip, asio::buffer(std::string("GET /version/ HTTP/1.1\r\nHost: x\r\n")));
    EXPECT_EQ(fetch(url, "GET", "/version/").first, 200);
    const auto started = std::chrono::steady_clock::now();
    char byte = 0;
    // Blocks until the server closes the connection, which shows up as an error. Five seconds
    // leave ample room over the half-second deadline on a busy machine.
    drip.read_some(asio::buffer(&byte, 1), error);
    EXPECT_TRUE(error) << "the server closes the dripping connection";
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

// Tells slow from stalled: both uploads outlast the deadline, but the one that keeps sending must
// be read to its end. The deadline therefore has to give way to progress and cannot cap the whole
// request.
TEST_F(Limits, ASlowSteadyUploadIsReadToItsEndWhileAStalledOneIsCutOff)
{
    asio::io_context io;
    const Url where = parse(url);
    const tcp::endpoint endpoint(
        asio::ip::make_address(where.host), static_cast<unsigned short>(std::stoi(where.port)));
    // Spaces before the closing brace are valid JSON, so they pad the body to 12328 bytes without
    // changing its meaning.
    const std::string body = R"({"login_name":"Slow","device_id":"slow")" + std::string(12 * 1024, ' ') + "}";
    const std::string header = "POST /user/create/ HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
                               "Content-Length: "
        + std::to_string(body.size()) + "\r\n\r\n";

    // 2 KB every 250 ms: three times the deadline in all, as a phone's pictures on a slow link.
    tcp::socket slow(io);
    slow.connect(endpoint);
    asio::write(slow, asio::buffer(header));
    // Seven writes, the last of only 40 bytes. That one leaves after 1500 ms, while the gap
    // between two writes stays at half the deadline.
    for (std::size_t at = 0; at < body.size(); at += 2048) {
        asio::write(slow, asio::buffer(body.substr(at, 2048)));
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    beast::flat_buffer buffer;
    http::response<http::string_body> answer;
    beast::error_code error;
    http::read(slow, buffer, answer, error);
    ASSERT_FALSE(error) << error.message();
    EXPECT_EQ(answer.result_int(), 200);
    EXPECT_EQ(fromJson<UserData>(answer.body()).login_name, "Slow");

    // The same upload that stops after its first kilobyte.
    tcp::socket stalled(io);
    stalled.connect(endpoint);
    // Content-Length still promises the full body, so after 1024 bytes the server is left waiting
    // for data that does not come.
    asio::write(stalled, asio::buffer(header + body.substr(0, 1024)));
    const auto started = std::chrono::steady_clock::now();
    char byte = 0;
    stalled.read_some(asio::buffer(&byte, 1), error);
    EXPECT_TRUE(error) << "the server closes the stalled connection";
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

} // namespace
} // namespace vellomar::server::test

namespace vellomar::server::test {
namespace {

/// Hashing that takes its time, as Argon2id does.
/// Hashes only when the test lets it, so that a request can be served while a hash is held.
class HeldPasswords final : public Passwords {
public:
    // Tells the test that a hash has begun, then blocks until the test allows it to end. A promise
    // can be set just once, so each object is good for a single hash.
    std::string hash(const std::string& password) override
    {
        entered.set_value();
        released.get_future().wait();
        return "held:" + password;
    }
    // Does not wait, so the login at the end of the test needs no release.
    bool verify(const std::string& hash, const std::string& password) override { return hash == "held:" + password; }

    std::promise<void> entered;
    std::promise<void> released;
};

// Holds one hash open and asks for something else meanwhile. An answer before the release proves
// that hashing does not occupy the thread that serves requests.
TEST(Passwords, AreHashedOffTheRequestThreadWhileOthersAreServed)
{
    TestServer server;
    HeldPasswords held;
    Api api(*server.store, held, server.config, kStart);
    SeededRng rng(3);
    HttpServer http(
        api, rng, [] { return kStart; }, HttpConfig {});
    std::thread serving([&] { http.run(); });
    const std::string url = http.url();
    const auto user
        = fromJson<UserData>(fetch(url, "POST", "/user/create/", R"({"login_name":"Ana","device_id":"t"})").second);

    // Needs its own thread, because this request is not answered until the hash is released
    // further down.
    std::thread upgrading([&] {
        EXPECT_EQ(
            fetch(url, "POST", "/user/upgrade/", toJson(UpgradeData {user.id, "ana@example.org", "secret-1"})).first,
            200);
    });
    // Without this wait the lookup could be answered before the hash had begun, and would prove
    // nothing.
    held.entered.get_future().wait();
    // The hash is held: a lookup is answered all the same. Were it hashed on the request thread, the
    // lookup would wait for the release, which comes only after it.
    auto lookup = std::async(
        std::launch::async, [&] { return fetch(url, "GET", "/user/" + std::to_string(user.id) + "/").first; });
    // The time limit turns a blocked server into a failed check instead of a hung test. The
    // release comes next in either case, so that both requests can finish and their threads be
    // joined.
    const bool answered = lookup.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    held.released.set_value();
    EXPECT_TRUE(answered) << "a lookup waits for the hash";
    EXPECT_EQ(lookup.get(), 200);
    upgrading.join();
    // Logging in shows that the delayed hash was stored in the account once it was released.
    EXPECT_EQ(fetch(url, "POST", "/login/", toJson(LoginData {"ana@example.org", "secret-1"})).first, 200);
    http.stop();
    serving.join();
}

} // namespace
} // namespace vellomar::server::test
