// The match simulator. Without arguments it runs the fixed seeds as tests (ctest does). Also:
//   sim_tests --seed N          replays one seed and prints what it did (or VELLOMAR_SIM_SEED=N);
//                               with --careful, its people without their careless habits
//   sim_tests --seeds A-B       runs seeds A to B and prints every failure with its seed
//   sim_tests --bench [N]       plays N matches of four devices without faults and reports
//                               virtual time against the time it took
//   sim_tests --memory [N]      plays N matches (20) of 56 cards with pictures in a row and
//                               reports how the process's resident memory grows from the
//                               second match's end to the last's

#include "Figures.h"
#include "Simulation.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <malloc.h>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace vellomar::sim;

int replay(std::uint64_t seed, bool careful)
{
    const Outcome outcome = simulate(Scenario::fromSeed(seed, {.careless = !careful}));
    std::cout << outcome.report();
    return outcome.passed() ? 0 : 1;
}

int runRange(std::uint64_t first, std::uint64_t last)
{
    // The sounds and card backs are the same in every match: made once for the whole range.
    const Shared shared;
    int failed = 0;
    double virtualSeconds = 0;
    double wallSeconds = 0;
    for (std::uint64_t seed = first; seed <= last; ++seed) {
        // Named before it runs, so that a seed that crashes the process is known.
        std::cout << "seed " << seed << std::flush;
        const Outcome outcome = simulate(Scenario::fromSeed(seed, {}), 0, shared);
        virtualSeconds += outcome.virtualSeconds;
        wallSeconds += outcome.wallSeconds;
        if (outcome.passed()) {
            std::cout << " passed\n";
        } else {
            ++failed;
            std::cout << "\n" << outcome.report() << std::flush;
        }
    }
    std::cout << (last - first + 1) << " seeds, " << failed << " failed; " << virtualSeconds << " virtual s in "
              << wallSeconds << " s\n";
    return failed == 0 ? 0 : 1;
}

int bench(int matches)
{
    // Each match goes on for a while at its tables once it has come through, so that the
    // start-up (every application makes its sounds) and the table's own pace show apart.
    constexpr double kPlayOn = 120;
    // The sounds and card backs are the same in every match, as in a run of the game: made once.
    const Shared shared;
    double virtualSeconds = 0;
    double wallSeconds = 0;
    double onVirtual = 0;
    double onWall = 0;
    int failed = 0;
    for (int i = 0; i < matches; ++i) {
        const Outcome outcome = simulate(Scenario::fromSeed(1'000'000U + static_cast<std::uint64_t>(i),
                                             Scenario::Shape {.faults = false, .devices = 4, .careless = false}),
            kPlayOn, shared);
        virtualSeconds += outcome.virtualSeconds;
        wallSeconds += outcome.wallSeconds;
        onVirtual += outcome.playOnVirtualSeconds;
        onWall += outcome.playOnWallSeconds;
        failed += outcome.passed() ? 0 : 1;
    }
    std::cout << matches << " matches of four devices without faults (" << failed << " failed)\n"
              << "  to the end: " << virtualSeconds << " virtual s in " << wallSeconds << " s, "
              << virtualSeconds / wallSeconds << " times real time\n"
              << "  at the table afterwards: " << onVirtual << " virtual s in " << onWall << " s, "
              << onVirtual / onWall << " times real time\n";
    const bool fast = vellomar::bench::figure("a match of four devices, in times real time",
        virtualSeconds / wallSeconds, vellomar::bench::Bound::AtLeast, 1000);
    return fast && failed == 0 ? 0 : 1;
}

/// The process's resident memory, in MiB, once the allocator has handed back what it holds free.
double residentMiB()
{
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

int memory(int matches)
{
    // Matches of four whole clients and the server, one after another in one process, each with
    // 28 pictures of its players, uploaded, downloaded and shown anew. The first match fills the
    // caches that last for the process (sounds, card art), so what a match leaves behind shows as
    // the growth from the second match's end to the last's.
    std::vector<double> after;
    int failed = 0;
    for (int i = 0; i < matches; ++i) {
        const Outcome outcome = simulate(Scenario::fromSeed(2'000'000U + static_cast<std::uint64_t>(i),
            Scenario::Shape {.faults = false, .devices = 4, .pictures = true, .careless = false}));
        failed += outcome.passed() ? 0 : 1;
        after.push_back(residentMiB());
        std::cout << "after match " << i + 1 << ": " << after.back() << " MiB resident" << std::endl;
    }
    if (after.size() < 3) {
        std::cerr << "sim_tests --memory needs at least three matches\n";
        return 2;
    }
    std::cout << matches << " matches of four devices (" << failed << " failed)" << std::endl;
    const bool flat = vellomar::bench::figure(std::to_string(matches) + " matches in a row, memory over the second's",
        after.back() / after[1], vellomar::bench::Bound::AtMost, 1.05);
    return flat && failed == 0 ? 0 : 1;
}

std::optional<std::uint64_t> number(const char* text)
{
    if (!text || !*text)
        return std::nullopt;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 10);
    return *end == '\0' ? std::optional<std::uint64_t>(value) : std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Four devices' diagnostics would drown the report; VELLOMAR_SIM_LOG=1 keeps them.
    if (!std::getenv("VELLOMAR_SIM_LOG"))
        QLoggingCategory::setFilterRules(QStringLiteral("vellomar.*.info=false\nvellomar.*.debug=false"));

    const std::string first = argc > 1 ? argv[1] : "";
    if (first == "--seed" && argc > 2)
        if (const auto seed = number(argv[2]))
            return replay(*seed, argc > 3 && std::string(argv[3]) == "--careful");
    if (first == "--seeds" && argc > 2) {
        const std::string range = argv[2];
        const auto dash = range.find('-');
        const auto from = number(range.substr(0, dash).c_str());
        const auto to = dash == std::string::npos ? from : number(range.substr(dash + 1).c_str());
        if (from && to && *from <= *to)
            return runRange(*from, *to);
    }
    if (first == "--memory")
        return memory(argc > 2 ? static_cast<int>(number(argv[2]).value_or(20)) : 20);
    if (first == "--bench")
        return bench(argc > 2 ? static_cast<int>(number(argv[2]).value_or(10)) : 10);
    if (const auto seed = number(std::getenv("VELLOMAR_SIM_SEED")))
        return replay(*seed, false);
    if (first.starts_with("--") && !first.starts_with("--gtest")) {
        std::cerr
            << "usage: sim_tests [--seed N [--careful] | --seeds A-B | --bench [N] | --memory [N] | gtest options]\n";
        return 2;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
