#include "datagen/SyntheticJump.h"
#include "track/FlySightReader.h"
#include "track/JumpStatistics.h"
#include "track/PhaseDetection.h"
#include "track/QuickScan.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace korvanta {
namespace {

// A typical logger file: 1 h at 5 Hz, most of it before the exit, so the quick scan reads 70 % of it.
constexpr std::size_t rowCount = 18'000;
constexpr double firstFreefallFraction = 0.7;

enum class Layout { plain, tagged };

const datagen::SyntheticJump &jump() {
    static const datagen::SyntheticJump generated =
        datagen::makeSyntheticJump(rowCount, firstFreefallFraction);
    return generated;
}

const std::string &trackText(Layout layout) {
    static const std::string plain = datagen::plainLayoutText(jump().samples);
    static const std::string tagged = datagen::taggedLayoutText(jump().samples);
    return layout == Layout::plain ? plain : tagged;
}

// Bytes and sample rows of the whole file per second, so that parse and scan compare directly.
void reportFileRates(benchmark::State &state, const std::string &text) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
    state.counters["rows/s"] =
        benchmark::Counter(static_cast<double>(rowCount), benchmark::Counter::kIsIterationInvariantRate);
}

void parseFile(benchmark::State &state, Layout layout) {
    const std::string &text = trackText(layout);
    for (auto _ : state) {
        FlySightFile file = parseFlySightFile(text, "TRACK");
        benchmark::DoNotOptimize(file.dataPoints.data());
    }
    reportFileRates(state, text);
}

void quickScan(benchmark::State &state, Layout layout) {
    const std::string &text = trackText(layout);
    for (auto _ : state) {
        JumpDates dates = scanJumpDates(text);
        benchmark::DoNotOptimize(dates);
    }
    reportFileRates(state, text);
}

// The file of one layout in the system's temporary folder for as long as the benchmark runs.
class TrackFile {
public:
    explicit TrackFile(Layout layout)
        : path_(std::filesystem::temp_directory_path() /
                ("korvanta-track-bench-" + std::to_string(getpid()) +
                 (layout == Layout::plain ? "-plain.csv" : "-tagged.csv"))) {
        std::ofstream(path_, std::ios::binary) << trackText(layout);
    }
    TrackFile(const TrackFile &) = delete;
    TrackFile &operator=(const TrackFile &) = delete;
    ~TrackFile() { std::filesystem::remove(path_); }

    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

// The quick scan as the jump list runs it, from the file (warm in the page cache): the scan and the read.
void quickScanFile(benchmark::State &state, Layout layout) {
    const TrackFile file(layout);
    for (auto _ : state) {
        JumpDates dates = readJumpDates(file.path());
        benchmark::DoNotOptimize(dates);
    }
    reportFileRates(state, trackText(layout));
}

void phasesAndStatistics(benchmark::State &state) {
    const std::vector<FlySightDataPoint> &samples = jump().samples;
    for (auto _ : state) {
        const std::vector<JumpPhaseRange> phases = detectPhases(samples);
        std::optional<JumpStatistics> statistics = computeStatistics(samples, phases);
        std::vector<double> seconds = elapsedTimes(samples);
        benchmark::DoNotOptimize(statistics);
        benchmark::DoNotOptimize(seconds.data());
    }
    state.counters["samples/s"] =
        benchmark::Counter(static_cast<double>(rowCount), benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK_CAPTURE(parseFile, plain, Layout::plain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(parseFile, tagged, Layout::tagged)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(quickScan, plain, Layout::plain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(quickScan, tagged, Layout::tagged)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(quickScanFile, plain, Layout::plain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(quickScanFile, tagged, Layout::tagged)->Unit(benchmark::kMillisecond);
BENCHMARK(phasesAndStatistics)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvanta
