// How fast the game server answers, measured in one run:
//  1. the request function alone (Google Benchmark): flip poll and roster;
//  2. the real binary and one nginx worker, each on one core, serving the same bytes over
//     loopback with keep-alive: the flip poll should reach 0.7 of nginx's rate, the roster 0.4;
//  3. 10,000 players polling at the client's pace (roster every 5 s, flip poll every 3 s):
//     p99 latency under 20 ms and the server under 200 MB.
// Usage: server_bench [--players N] [--seconds S]; needs nginx and taskset.

#include "DataStructs/Json.h"
#include "DataStructs/Records.h"
#include "Figures.h"
#include "server/api/Api.h"
#include "server/api/Argon2Passwords.h"

#include <benchmark/benchmark.h>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <random>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Sets up a small game, first inside this process and then in the real server binary started as a
// child, and loads it with polls. main prepares each served game through blocking Plain requests,
// saves two answers as files for nginx, and hands the targets to Pollers, chains of asynchronous
// steps that share one io_context and one Totals. A Poller ends by queueing no further step, so
// io.run returns once the last one has stopped, and the totals are read after that. The first
// server is stopped before the crowd's server starts, as both are pinned to core 2. The results of
// the figure calls are folded into one flag that becomes the exit code.
extern char** environ;

namespace {

using namespace vellomar;
using namespace vellomar::server;
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

// First stage: the request function in this process.

struct InProcess {
    // Members are built in the order they are declared, so the store, the passwords and the time
    // must stay above api, which is constructed from them.
    Store store {":memory:"};
    Argon2Passwords passwords = Argon2Passwords::fastest();
    SeededRng rng {1};
    // The clock stands still: each request is handled at this same moment, and together with the
    // fixed seed above this gives every run the same inputs.
    Millis now = 1'800'000'000'000;
    Api api {store, passwords, ApiConfig {}, now};
    std::string flipPoll;
    std::string roster;

    InProcess()
    {
        // The answers are parsed because the ids in them are needed to build the later paths and
        // bodies.
        const auto user
            = fromJson<UserData>(send("POST", "/user/create/", R"({"login_name":"A","device_id":"x"})").body);
        const auto game = fromJson<Game>(send("POST", "/game/create/",
            R"({"name":"B","card_count":56,"player_count":4,"creator":)" + std::to_string(user.id) + "}")
                                             .body);
        const std::string g = "/game/" + std::to_string(game.id);
        const auto seat = fromJson<PlayerData>(
            send("POST", g + "/join/", R"({"player_name":"A","user_id":)" + std::to_string(user.id) + "}").body);
        // Three more players join without a user_id and fill the four seats the game was created
        // with.
        for (int i = 0; i < 3; ++i)
            send("POST", g + "/join/", R"({"player_name":"P"})");
        send("POST", g + "/start/");
        send("POST", "/player/" + std::to_string(seat.id) + "/ready/");
        for (int i = 0; i < 20; ++i)
            send("POST", g + "/chat/",
                R"({"player_id":)" + std::to_string(seat.id) + R"(,"recipient":-1,"message":"hello there"})");
        flipPoll = g + "/turn/0/1/0/";
        roster = g + "/players/" + std::to_string(seat.id) + "/?watcher=false&last_id=20";
    }
    Response send(const std::string& method, const std::string& target, const std::string& body = {})
    {
        return api.handle(Request {method, target, body}, now, rng);
    }
};

// The game is set up before the loop, so only send is timed. DoNotOptimize uses the answer, which
// keeps the compiler from dropping the work that made it.
void BM_FlipPoll(benchmark::State& state)
{
    InProcess server;
    for (auto _ : state)
        benchmark::DoNotOptimize(server.send("GET", server.flipPoll));
}
BENCHMARK(BM_FlipPoll);

void BM_Roster(benchmark::State& state)
{
    InProcess server;
    for (auto _ : state)
        benchmark::DoNotOptimize(server.send("GET", server.roster));
}
BENCHMARK(BM_Roster);

// Children and plain HTTP.

pid_t spawn(std::vector<std::string> args, int outFd = -1)
{
    // The pointers refer to the strings in args, which is taken by value and so outlives the call
    // below. The list has to end in a null pointer, since no count is passed.
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // With an outFd the child writes its standard output there; the default of -1 leaves it on the
    // bench's own.
    if (outFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
    pid_t pid = 0;
    // The p variant looks the program up on PATH, so "nice", "taskset" and "nginx" need no folder.
    // It returns an error number instead of setting errno, hence the comparison with 0.
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start " + args[0]);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Blocks until the child has really exited, so that its core and port are free again and no zombie
// process is left behind.
void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

// Returns the peak of the resident set, not its present size. From "VmHWM:   51200 kB" the text
// after the six characters of the label is parsed: stol skips the blanks and stops at the unit,
// giving 51200. The lines vanish when the process ends, so it must be called before stop.
long rssKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

/// One blocking request, for the set-up.
class Plain {
public:
    Plain(const std::string& host, unsigned short port)
        : m_stream(m_io)
    {
        m_stream.connect(tcp::endpoint(asio::ip::make_address(host), port));
    }
    std::string send(http::verb method, const std::string& target, const std::string& body = {})
    {
        http::request<http::string_body> request(method, target, 11);
        request.set(http::field::host, "bench");
        request.body() = body;
        // Sets Content-Length from the body, so it has to come after the body is assigned.
        request.prepare_payload();
        http::write(m_stream, request);
        http::response<http::string_body> response;
        http::read(m_stream, m_buffer, response);
        // The set-up steps build on each other's ids, so any other status ends the run here with
        // the server's own text instead of failing later on a missing field.
        if (response.result_int() != 200)
            throw std::runtime_error(
                target + " answered " + std::to_string(response.result_int()) + " " + response.body());
        return response.body();
    }

private:
    // The context is declared before the stream that runs on it, so it is built first and
    // destroyed last.
    asio::io_context m_io;
    beast::tcp_stream m_stream;
    beast::flat_buffer m_buffer;
};

/// Keeps one connection busy: back to back, or one request per `interval`.
class Poller : public std::enable_shared_from_this<Poller> {
public:
    struct Totals {
        // Atomic because rate runs its pollers on three threads, which may finish requests at the
        // same time; the map of reasons needs the lock for the same cause.
        std::atomic<std::uint64_t> done {0};
        std::atomic<std::uint64_t> failed {0};
        std::mutex lock;
        std::map<std::string, int> why; ///< failures by their error text

        void fail(const std::string& reason)
        {
            ++failed;
            const std::lock_guard hold(lock);
            why[reason] += 1;
        }
        std::vector<double> latencies; ///< ms, paced runs only (one thread)
    };

    // An interval of zero means back to back. The Totals are held by reference and must outlive
    // the last handler.
    Poller(asio::io_context& io, tcp::endpoint at, std::vector<std::string> targets, std::chrono::milliseconds interval,
        Clock::time_point until, Totals& totals)
        : m_stream(io)
        , m_timer(io)
        , m_at(at)
        , m_targets(std::move(targets))
        , m_interval(interval)
        , m_until(until)
        , m_totals(totals)
    {
    }

    /// Connects after `offset`, as devices arrive one by one, then sends.
    void start(std::chrono::milliseconds offset)
    {
        m_timer.expires_after(offset);
        // Each handler holds a shared pointer to the poller, which is what keeps it alive between
        // steps; the caller drops its own at once. The object must therefore be created with
        // make_shared.
        m_timer.async_wait([self = shared_from_this()](beast::error_code) {
            self->m_stream.async_connect(self->m_at, [self](beast::error_code error) {
                if (error) {
                    self->m_totals.fail("connect: " + error.message());
                    return;
                }
                // Turns off Nagle's algorithm, so that a small request leaves at once and no
                // waiting for earlier acknowledgements is counted as server latency.
                self->m_stream.socket().set_option(tcp::no_delay(true));
                // The pace is counted from the moment the connection stands, so the first request
                // goes out immediately.
                self->m_next = Clock::now();
                self->schedule();
            });
        });
    }

private:
    void schedule()
    {
        if (m_interval.count() == 0) {
            send();
            return;
        }
        // A due time already past fires straight away, which lets a poller that fell behind catch
        // up.
        m_timer.expires_at(m_next);
        m_timer.async_wait([self = shared_from_this()](beast::error_code) { self->send(); });
    }

    void send()
    {
        // The deadline is checked before a request is sent, never during one, so an answer under
        // way is still awaited and counted. Returning without a new step ends the poller.
        if (Clock::now() >= m_until)
            return;
        // The request is a member because async_write only refers to it and needs it until its
        // handler runs. Targets are taken in turn and wrap round: with eight of them, the ninth
        // request uses the first again.
        m_request = {http::verb::get, m_targets[m_turn++ % m_targets.size()], 11};
        m_request.set(http::field::host, "bench");
        m_sent = Clock::now();
        http::async_write(m_stream, m_request, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (error) {
                self->m_totals.fail("write: " + error.message());
                return;
            }
            // Beast expects an empty message to read into, so the previous answer is cleared
            // first.
            self->m_response = {};
            http::async_read(
                self->m_stream, self->m_buffer, self->m_response, [self](beast::error_code readError, std::size_t) {
                    // 417 is a flip poll's answer for a turn that has ended: in a crowd whose
                    // set-up took long, movers who were not yet polling lost their first turn.
                    const auto status = self->m_response.result_int();
                    // Any failure ends this poller, with no reconnection, so one connection adds
                    // at most one to failed and sends nothing more.
                    if (readError || (status != 200 && status != 417)) {
                        self->m_totals.fail(readError ? "read: " + readError.message()
                                                      : "status " + std::to_string(self->m_response.result_int()));
                        return;
                    }
                    ++self->m_totals.done;
                    if (self->m_interval.count() != 0) {
                        // Pushed without a lock: this branch is for paced pollers, and main runs
                        // those on a single thread. Running them on several would need one here.
                        self->m_totals.latencies.push_back(
                            std::chrono::duration<double, std::milli>(Clock::now() - self->m_sent).count());
                        // The next due time follows from the last due time, not from the answer.
                        // With 1875 ms the requests fall due at 0, 1875 and 3750 ms after
                        // connecting even if one answer took 300 ms, so a slow server does not
                        // lighten its own load.
                        self->m_next += self->m_interval;
                    }
                    self->schedule();
                });
        });
    }

    beast::tcp_stream m_stream;
    asio::steady_timer m_timer;
    tcp::endpoint m_at;
    std::vector<std::string> m_targets;
    std::chrono::milliseconds m_interval;
    Clock::time_point m_until;
    Totals& m_totals;
    std::size_t m_turn = 0;
    Clock::time_point m_next;
    Clock::time_point m_sent;
    http::request<http::empty_body> m_request;
    http::response<http::string_body> m_response;
    // Kept for the life of the connection, since a read may take in more bytes than the one answer
    // uses.
    beast::flat_buffer m_buffer;
};

/// Requests per second with `connections` keep-alive connections for `seconds`.
double rate(unsigned short port, const std::string& target, int connections, double seconds)
{
    asio::io_context io;
    Poller::Totals totals;
    const auto until
        = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    const tcp::endpoint at(asio::ip::make_address("127.0.0.1"), port);
    for (int i = 0; i < connections; ++i)
        std::make_shared<Poller>(io, at, std::vector<std::string> {target}, std::chrono::milliseconds(0), until, totals)
            ->start({});
    const auto started = Clock::now();
    std::vector<std::thread> threads;
    // Three threads share the context, yet a poller needs no strand: each of its steps is queued
    // by the one before, so no two of them run at once.
    for (int i = 0; i < 3; ++i)
        threads.emplace_back([&io] { io.run(); });
    for (auto& thread : threads)
        thread.join();
    // Taken after the joins, so the time of the answers still under way at the deadline is counted
    // along with those answers.
    const double spent = std::chrono::duration<double>(Clock::now() - started).count();
    if (totals.failed > 0)
        std::cerr << "  " << totals.failed << " requests failed\n";
    return static_cast<double>(totals.done) / spent;
}

struct ServerChild {
    pid_t pid = 0;
    unsigned short port = 0;
};

// Starts the server pinned to `core` and learns its port from the first line it prints. nice and
// taskset replace themselves with the command they are given, so the pid returned is the server's
// own, as stop and rssKb need.
ServerChild startServer(const std::filesystem::path& binary, const std::filesystem::path& data, const std::string& core)
{
    int out[2];
    if (pipe(out) != 0)
        throw std::runtime_error("pipe");
    ServerChild child;
    // Raised above the machine's other work, so that the core behaves as one of its own.
    child.pid
        = spawn({"nice", "-n", "-10", "taskset", "-c", core, binary.string(), "--data-dir", data.string()}, out[1]);
    // The parent gives up its writing end; otherwise the loop below would never see the end of the
    // pipe if the child died without printing a line.
    close(out[1]);
    std::string line;
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n')
        line.push_back(c);
    close(out[0]);
    // The port is what follows the last colon: a line ending in ":8080" gives 8080. An empty or
    // different line counts as a failed start and is quoted in the error.
    const auto colon = line.rfind(':');
    if (line.rfind("listening on", 0) != 0 || colon == std::string::npos)
        throw std::runtime_error("the server did not start: " + line);
    child.port = static_cast<unsigned short>(std::stoi(line.substr(colon + 1)));
    return child;
}

// Binding to port 0 lets the system choose a free port. The acceptor closes on return, so that
// nginx can bind the port, which has to stand in its configuration before it starts.
unsigned short freePort()
{
    asio::io_context io;
    tcp::acceptor acceptor(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    return acceptor.local_endpoint().port();
}

} // namespace

int main(int argc, char** argv)
{
    int players = 10'000;
    double seconds = 5;
    // Arguments not taken here go on to Google Benchmark, behind the program name it expects
    // first. An option given last without its value ends up there too.
    std::vector<char*> rest {argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--players" && i + 1 < argc)
            players = std::stoi(argv[++i]);
        else if (arg == "--seconds" && i + 1 < argc)
            seconds = std::stod(argv[++i]);
        else
            rest.push_back(argv[i]);
    }
    // The load must not wait behind the machine's other work either.
    setpriority(PRIO_PROCESS, 0, -10);
    int restCount = static_cast<int>(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();

    // The server is looked for beside this program's own file, so the bench can be started from
    // any folder.
    const std::filesystem::path binary
        = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vellomar-server";
    std::random_device entropy;
    const auto folder = std::filesystem::temp_directory_path() / ("vellomar-bench-" + std::to_string(entropy()));
    std::filesystem::create_directories(folder / "www");
    bool ok = true;
    try {
        // Second stage: the same bytes from the server and from nginx, each on one core.
        ServerChild server = startServer(binary, folder / "data", "2");
        Plain setup("127.0.0.1", server.port);
        const auto user = fromJson<UserData>(
            setup.send(http::verb::post, "/user/create/", R"({"login_name":"A","device_id":"x"})"));
        const auto game = fromJson<Game>(setup.send(http::verb::post, "/game/create/",
            R"({"name":"B","card_count":56,"player_count":4,"creator":)" + std::to_string(user.id) + "}"));
        const std::string g = "/game/" + std::to_string(game.id);
        const auto seat = fromJson<PlayerData>(setup.send(
            http::verb::post, g + "/join/", R"({"player_name":"A","user_id":)" + std::to_string(user.id) + "}"));
        for (int i = 0; i < 3; ++i)
            setup.send(http::verb::post, g + "/join/", R"({"player_name":"P"})");
        setup.send(http::verb::post, g + "/start/");
        setup.send(http::verb::post, "/player/" + std::to_string(seat.id) + "/ready/");
        // The reader wants an object with a "grid" member, so the answer is wrapped in one before
        // it is parsed.
        const auto grid = fromJson<CardGrid>("{\"grid\":" + setup.send(http::verb::get, g + "/grid/") + "}").grid;
        const auto state = fromJson<TurnData>(setup.send(http::verb::get, g + "/player/0/turn/?watcher=False"));
        // The player whose turn it is makes a selection before the flip poll's answer is saved
        // below, so that answer is taken from a game in play.
        setup.send(http::verb::post, g + "/player/" + std::to_string(state.current_player) + "/turn/0/",
            "{\"col\":" + std::to_string(grid[0].col) + ", \"row\":" + std::to_string(grid[0].row)
                + ", \"selection\": 1}");
        const std::string flipTarget = g + "/turn/0/1/0/";
        const std::string rosterTarget = g + "/players/" + std::to_string(seat.id) + "/?watcher=false&last_id=0";
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before nginx is asked for it. nginx then serves the very bytes the server answered with.
        std::ofstream(folder / "www" / "flip") << setup.send(http::verb::get, flipTarget);
        std::ofstream(folder / "www" / "roster") << setup.send(http::verb::get, rosterTarget);

        const unsigned short nginxPort = freePort();
        // With daemon and master_process off, the spawned process serves the requests itself, so
        // its pid is the one to stop. The high keepalive_requests keeps nginx from closing a
        // connection in mid-run, which a Poller would count as a failure.
        std::ofstream(folder / "nginx.conf")
            << "worker_processes 1; daemon off; master_process off; pid " << (folder / "nginx.pid").string()
            << "; error_log " << (folder / "nginx.err").string() << ";\n"
            << "events { worker_connections 4096; }\n"
            << "http { access_log off; default_type application/json; keepalive_requests 100000000;\n"
            << "  server { listen 127.0.0.1:" << nginxPort << "; root " << (folder / "www").string() << "; } }\n";
        const pid_t nginx
            = spawn({"taskset", "-c", "3", "nginx", "-p", folder.string(), "-c", (folder / "nginx.conf").string()});
        // nginx reports no readiness here as the server does with its first line, so it is given
        // half a second to open its port.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));

        // Each side runs twice for half of `seconds`. The printed rates are the sums halved; the
        // ratio can use the sums as they are, since the halves cancel out.
        const auto compare = [&](const char* what, const std::string& ours, const std::string& theirs, double wanted) {
            double mine = 0;
            double nginxRate = 0;
            for (int round = 0; round < 2; ++round) { // alternate, so that a busy moment hits both
                nginxRate += rate(nginxPort, theirs, 32, seconds / 2);
                mine += rate(server.port, ours, 32, seconds / 2);
            }
            std::cout << what << ": server " << static_cast<long>(mine / 2) << "/s, nginx "
                      << static_cast<long>(nginxRate / 2) << "/s" << std::endl;
            // The call stands to the left of && so that it is made even after an earlier figure
            // has missed its bound.
            ok = bench::figure(std::string(what) + " rate, over nginx's on one core", mine / nginxRate,
                     bench::Bound::AtLeast, wanted)
                && ok;
        };
        compare("flip poll", flipTarget, "/flip", 0.7);
        compare("roster", rosterTarget, "/roster", 0.4);
        stop(nginx);
        stop(server.pid);

        // Third stage: many players at the client's pace.
        ServerChild crowd = startServer(binary, folder / "crowd", "2");
        Plain make("127.0.0.1", crowd.port);
        std::vector<std::pair<std::string, std::string>> polls; // roster, flip poll per player
        const auto setupStarted = Clock::now();
        // Only the inner loop advances `made`, and it stops at `players`, so the last table may be
        // short: 10 players make tables of 4, 4 and 2. The owner only creates the table and takes
        // no seat.
        for (int made = 0; made < players;) {
            const auto owner = fromJson<UserData>(make.send(http::verb::post, "/user/create/",
                R"({"login_name":"C","device_id":"crowd-)" + std::to_string(made) + "\"}"));
            const auto table = fromJson<Game>(make.send(http::verb::post, "/game/create/",
                R"({"name":"Crowd","card_count":24,"player_count":4,"creator":)" + std::to_string(owner.id) + "}"));
            const std::string path = "/game/" + std::to_string(table.id);
            for (int seatIndex = 0; seatIndex < 4 && made < players; ++seatIndex, ++made) {
                const auto player
                    = fromJson<PlayerData>(make.send(http::verb::post, path + "/join/", R"({"player_name":"P"})"));
                make.send(http::verb::post, "/player/" + std::to_string(player.id) + "/ready/");
                polls.emplace_back(path + "/players/" + std::to_string(player.id) + "/?watcher=false&last_id=0",
                    path + "/turn/0/1/0/");
            }
            make.send(http::verb::post, path + "/start/");
        }
        std::cout << "set up " << players << " players in "
                  << std::chrono::duration<double>(Clock::now() - setupStarted).count() << " s\n";

        asio::io_context io;
        Poller::Totals totals;
        // Five seconds give a run of 20, which is also the least; ten give 40. The late starters,
        // up to 5 s after the first, so still get about 15 s, one full round of eight requests.
        const double crowdSeconds = std::max(seconds * 4, 20.0);
        const auto until = Clock::now() + std::chrono::seconds(static_cast<long>(crowdSeconds));
        const tcp::endpoint at(asio::ip::make_address("127.0.0.1"), crowd.port);
        std::mt19937 spread(1);
        // One connection per device. A roster poll every 5 s and a flip poll every 3 s make one
        // request every 1.875 s, three rosters to five flip polls.
        for (const auto& [roster, flip] : polls) {
            // The starts are spread over 5 s, so 10,000 devices connect at about 2,000 a second
            // instead of all at once. The generator's fixed seed repeats the same spread in each
            // run.
            const auto offset = std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 4999)(spread));
            std::make_shared<Poller>(io, at,
                std::vector<std::string> {flip, roster, flip, flip, roster, flip, roster, flip},
                std::chrono::milliseconds(1875), until, totals)
                ->start(offset);
        }
        io.run();
        auto& latencies = totals.latencies;
        std::ranges::sort(latencies);
        // With 80,000 sorted latencies this is element 79,200; with 10 it is element 9, the
        // largest. The index stays below the size for any list that is not empty.
        const double p99 = latencies.empty() ? 0 : latencies[latencies.size() * 99 / 100];
        // Read while the server is still running, before the stop below.
        const long rss = rssKb(crowd.pid);
        std::cout << players << " players: " << totals.done << " polls" << std::endl;
        for (const auto& [reason, count] : totals.why)
            std::cout << "  " << count << " failed: " << reason << std::endl;
        const std::string crowdName = std::to_string(players) + " players";
        ok = bench::figure(crowdName + ", p99 latency in ms", p99, bench::Bound::AtMost, 20) && ok;
        ok = bench::figure(
                 crowdName + ", server memory in MB", static_cast<double>(rss) / 1024, bench::Bound::AtMost, 200)
            && ok;
        ok = bench::figure(crowdName + ", failed polls", static_cast<double>(totals.failed), bench::Bound::AtMost, 0)
            && ok;
        stop(crowd.pid);
    } catch (const std::exception& error) {
        std::cerr << "server_bench: " << error.what() << "\n";
        ok = false;
    }
    // Reached after a caught error as well, so the temporary folder goes away either way.
    std::filesystem::remove_all(folder);
    return ok ? 0 : 1;
}
