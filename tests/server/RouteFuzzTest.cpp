// The fuzzer of the whole route table on its fixed seeds; ctest runs them. A longer search:
//   VELLOMAR_FUZZ_SEEDS=1-10000 VELLOMAR_FUZZ_REQUESTS=4000 server_tests --gtest_filter='RouteFuzz.*'
// Each finding names its seed and request; VELLOMAR_FUZZ_SEEDS=N replays one seed.

#include "RouteFuzz.h"

#include <cstdlib>
#include <iostream>

namespace vellomar::server::test {
namespace {

struct FuzzRun {
    std::uint64_t first = 1;
    std::uint64_t last = 8;
    int requests = 2'500;
};

FuzzRun fromEnvironment()
{
    FuzzRun run;
    if (const char* seeds = std::getenv("VELLOMAR_FUZZ_SEEDS")) {
        const std::string text(seeds);
        const auto dash = text.find('-');
        run.first = std::stoull(text.substr(0, dash));
        run.last = dash == std::string::npos ? run.first : std::stoull(text.substr(dash + 1));
    }
    if (const char* requests = std::getenv("VELLOMAR_FUZZ_REQUESTS"))
        run.requests = std::stoi(requests);
    return run;
}

TEST(RouteFuzz, TheServerStaysUpAndKeepsItsRulesUnderRandomRequests)
{
    const FuzzRun run = fromEnvironment();
    long sent = 0;
    int findings = 0;
    std::map<int, long> statuses;
    for (std::uint64_t seed = run.first; seed <= run.last; ++seed) {
        RouteFuzzer fuzzer(seed);
        fuzzer.build();
        std::optional<std::string> finding;
        int request = 0;
        for (; request < run.requests && !finding; ++request)
            finding = fuzzer.step();
        sent += request;
        for (const auto& [status, count] : fuzzer.statuses())
            statuses[status] += count;
        if (!finding)
            finding = fuzzer.restart();
        if (finding) {
            ++findings;
            const FuzzRequest& last = fuzzer.last();
            ADD_FAILURE() << "seed " << seed << ", request " << request << ": " << last.method << " " << last.target
                          << " " << last.body.substr(0, 300) << "\n  " << *finding;
        }
    }
    std::cout << sent << " requests over seeds " << run.first << " to " << run.last << ", " << findings
              << " findings; answers:";
    for (const auto& [status, count] : statuses)
        std::cout << " " << count << " of " << status;
    std::cout << "\n";
}

} // namespace
} // namespace vellomar::server::test
