// The JSON form of a picture upload (28 pictures of 80 kB, about 8 MB of JSON) against plain
// RapidJSON: writing with a Writer loop, reading with a bare SAX pass that keeps nothing.
// Prints each ratio at the end of the run: writing should take at most half the Writer loop's
// time, reading at most 1.5 times the SAX pass's.

#include "DataStructs/Json.h"
#include "DataStructs/Records.h"
#include "Figures.h"

#include <benchmark/benchmark.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <map>
#include <random>

namespace vellomar {
namespace {

// Bytes are written as decimal numbers, so the text outgrows the data: 28 × 81,920 is 2,293,760
// bytes, and a random byte with its comma averages about 3.6 characters, hence about 8 MB.
constexpr int kPictureCount = 28;
constexpr std::size_t kPictureBytes = std::size_t {80} * 1024;

const Pictures& upload()
{
    // Built on the first call and kept until the process ends, so the benchmarks share one input
    // and may hold references to it.
    static const Pictures pictures = [] {
        Pictures made;
        made.game = 12;
        made.player_id = 9;
        // The fixed seed gives the same bytes on each run, and so the same mix of one-, two- and
        // three-digit numbers to write and parse.
        std::mt19937 random(5);
        for (int i = 0; i < kPictureCount; ++i) {
            Picture& picture = made.pictures.emplace_back();
            picture.game = "12";
            picture.description = "Caption of picture " + std::to_string(i);
            picture.picture.resize(kPictureBytes);
            for (std::uint8_t& byte : picture.picture)
                byte = static_cast<std::uint8_t>(random());
        }
        return made;
    }();
    return pictures;
}

const std::string& uploadJson()
{
    // Both read benchmarks parse this one text, so their ratio compares the parsers and not their
    // inputs.
    static const std::string text = toJson(upload());
    return text;
}

void writeRecord(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(toJson(upload()));
    // Counted after the timed loop. The plain loop reports the same size, so bytes a second
    // compare like for like.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * uploadJson().size()));
}

void writePlainLoop(benchmark::State& state)
{
    const Pictures& pictures = upload();
    for (auto _ : state) {
        // A new buffer for each iteration keeps its growth within the measured time.
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> out(buffer);
        out.StartObject();
        out.Key("game");
        out.Int(pictures.game);
        out.Key("player_id");
        out.Int(pictures.player_id);
        out.Key("pictures");
        out.StartArray();
        for (const Picture& picture : pictures.pictures) {
            out.StartObject();
            out.Key("game");
            out.String(picture.game.c_str(), static_cast<rapidjson::SizeType>(picture.game.size()));
            out.Key("description");
            out.String(picture.description.c_str(), static_cast<rapidjson::SizeType>(picture.description.size()));
            out.Key("picture");
            out.StartArray();
            // One call for each byte, 81,920 a picture: this is the bulk of the baseline's work.
            for (const std::uint8_t byte : picture.picture)
                out.Uint(byte);
            out.EndArray();
            out.EndObject();
        }
        out.EndArray();
        out.EndObject();
        // The copy makes this loop end with a std::string too, as uploadJson() gets from toJson.
        benchmark::DoNotOptimize(std::string(buffer.GetString(), buffer.GetSize()));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * uploadJson().size()));
}

void readRecord(benchmark::State& state)
{
    const std::string& text = uploadJson();
    for (auto _ : state)
        benchmark::DoNotOptimize(fromJson<Pictures>(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void readBareSax(benchmark::State& state)
{
    const std::string& text = uploadJson();
    for (auto _ : state) {
        rapidjson::Reader reader;
        rapidjson::MemoryStream stream(text.data(), text.size());
        // The base handler accepts each event and stores nothing, so the parse runs to the end of
        // the text.
        rapidjson::BaseReaderHandler<> nothing;
        benchmark::DoNotOptimize(reader.Parse(stream, nothing));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// Each benchmark registers under its function's name, which main looks up as a string: rename one
// without the other and its ratio is silently left out.
BENCHMARK(writeRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(writePlainLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(readRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(readBareSax)->Unit(benchmark::kMillisecond);

/// Keeps each benchmark's time per iteration to print the ratios after the run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Wall-clock seconds for one iteration, by benchmark name; with repetitions, the last one
    // stays.
    std::map<std::string, double> seconds;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        // Aggregates such as a mean over repetitions are passed over, as are failed runs. For
        // example, 2 s over 40 iterations is kept as 0.05.
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                seconds[run.benchmark_name()] = run.real_accumulated_time / static_cast<double>(run.iterations);
        // The base class still prints the usual console table.
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace
} // namespace vellomar

int main(int argc, char** argv)
{
    // Takes the library's own flags, such as a filter, before the run uses them.
    benchmark::Initialize(&argc, argv);
    vellomar::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bool met = true;
    auto ratio = [&](const char* what, const char* measured, const char* baseline, double target) {
        const auto a = reporter.seconds.find(measured);
        const auto b = reporter.seconds.find(baseline);
        if (a == reporter.seconds.end() || b == reporter.seconds.end())
            return; // filtered out on the command line
        // figure() stands before met so that its line is printed even after an earlier miss. For
        // example, 0.03 s over 0.08 s gives 0.375, which meets 0.5.
        met = vellomar::bench::figure(what, a->second / b->second, vellomar::bench::Bound::AtMost, target) && met;
    };
    ratio("upload written, over a plain Writer loop", "writeRecord", "writePlainLoop", 0.5);
    ratio("upload read, over a bare SAX pass", "readRecord", "readBareSax", 1.5);
    benchmark::Shutdown();
    return met ? 0 : 1;
}
