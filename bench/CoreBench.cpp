#include "core/CompanionDistanceSeries.h"
#include "core/DerivedJumpData.h"
#include "core/FreedMemoryReuse.h"
#include "core/HorizontalDistanceSeries.h"
#include "core/JumpTrackBuilder.h"
#include "core/TrackChartData.h"
#include "datagen/SyntheticJump.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace korvanta {
namespace {

// Memory is handled as the app sets it up at start-up, before anything is allocated.
const bool freedMemoryKept = (keepFreedMemoryForReuse(), true);

constexpr std::size_t samplesPerTrack = 18'000;
constexpr std::size_t trackCount = 4;

// Four jumpers of one jump: each recording starts a few seconds apart, so the companions' times are offset
// on the primary's axis.
const std::vector<JumpTrack> &fourTracks() {
    static const std::vector<JumpTrack> tracks = [] {
        std::vector<RawTrack> raw;
        for (std::uint32_t seed = 1; seed <= trackCount; ++seed) {
            datagen::SyntheticJump jump = datagen::makeSyntheticJump(samplesPerTrack, 0.5, seed);
            for (FlySightDataPoint &sample : jump.samples) sample.time.microseconds += seed * 3'000'000;
            raw.push_back(
                analyseTrackFile("Jumper", Color{}, FlySightFile{Uuid::random(), "track", jump.samples}));
        }
        return buildJumpTracks(std::move(raw));
    }();
    return tracks;
}

void setPoints(benchmark::State &state, std::size_t tracks) {
    state.counters["samples"] = static_cast<double>(tracks * samplesPerTrack);
}

void deriveAll(benchmark::State &state) {
    const auto &tracks = fourTracks();
    for (auto _ : state)
        benchmark::DoNotOptimize(deriveJumpData(tracks, {.useMetric = true, .useAGL = true}));
    setPoints(state, trackCount);
}
BENCHMARK(deriveAll)->Unit(benchmark::kMillisecond);

void chartDataOfFourTracks(benchmark::State &state) {
    const auto &tracks = fourTracks();
    for (auto _ : state) {
        for (const JumpTrack &track : tracks) benchmark::DoNotOptimize(trackChartData(track, false, true));
    }
    setPoints(state, trackCount);
}
BENCHMARK(chartDataOfFourTracks)->Unit(benchmark::kMillisecond);

void horizontalDistancesOfFourTracks(benchmark::State &state) {
    const auto &tracks = fourTracks();
    for (auto _ : state) {
        for (const JumpTrack &track : tracks) benchmark::DoNotOptimize(horizontalDistanceSeries(track, true));
    }
    setPoints(state, trackCount);
}
BENCHMARK(horizontalDistancesOfFourTracks)->Unit(benchmark::kMillisecond);

void separationsOfThreeCompanions(benchmark::State &state) {
    const auto &tracks = fourTracks();
    for (auto _ : state) {
        for (std::size_t i = 1; i < tracks.size(); ++i) {
            benchmark::DoNotOptimize(companionDistanceSeries(tracks[0], tracks[i], true));
        }
    }
    setPoints(state, trackCount - 1);
}
BENCHMARK(separationsOfThreeCompanions)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvanta
