#include "core/DerivedJumpData.h"
#include "core/HoverSnap.h"
#include "core/JumpTrackBuilder.h"
#include "core/VisibleData.h"
#include "core/Zoom.h"
#include "datagen/SyntheticJump.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace korvanta {
namespace {

constexpr std::size_t samplesPerTrack = 18'000;
constexpr std::size_t trackCount = 4;

// Four jumpers of one jump, their recordings starting a few seconds apart, with everything derived once.
struct LoadedJump {
    std::vector<JumpTrack> tracks;
    DerivedJumpData derived;
};

const LoadedJump &loadedJump() {
    static const LoadedJump jump = [] {
        std::vector<RawTrack> raw;
        for (std::uint32_t seed = 1; seed <= trackCount; ++seed) {
            datagen::SyntheticJump synthetic = datagen::makeSyntheticJump(samplesPerTrack, 0.5, seed);
            for (FlySightDataPoint &sample : synthetic.samples) sample.time.microseconds += seed * 3'000'000;
            raw.push_back(analyseTrackFile("Jumper", Color{},
                                           FlySightFile{Uuid::random(), "track", synthetic.samples}));
        }
        LoadedJump loaded{buildJumpTracks(std::move(raw)), {}};
        loaded.derived = deriveJumpData(loaded.tracks, {.useMetric = true, .useAGL = true});
        return loaded;
    }();
    return jump;
}

void cut(benchmark::State &state, const ZoomState &zoom) {
    const LoadedJump &jump = loadedJump();
    for (auto _ : state) benchmark::DoNotOptimize(updateVisibleData(jump.tracks, {}, zoom, jump.derived));
    state.counters["samples"] = static_cast<double>(trackCount * samplesPerTrack);
}

void updateVisibleDataWholeJump(benchmark::State &state) {
    cut(state, {});
}
BENCHMARK(updateVisibleDataWholeJump)->Unit(benchmark::kMillisecond);

// The state after a load: zoomed to freefall and canopy, so the map region is fitted too.
void updateVisibleDataFreefallAndCanopy(benchmark::State &state) {
    const LoadedJump &jump = loadedJump();
    const ZoomMode mode = ZoomMode::freefallAndCanopy;
    cut(state, {mode, zoomSpan(mode, visibleTracks(jump.tracks, {}))});
}
BENCHMARK(updateVisibleDataFreefallAndCanopy)->Unit(benchmark::kMillisecond);

// Pointer positions sweeping the whole jump, so every snap searches anew.
void hoverSnap(benchmark::State &state) {
    const LoadedJump &jump = loadedJump();
    const auto elapsed = jump.tracks.front().elapsed();
    const double span = elapsed.back() - elapsed.front();
    double pointer = elapsed.front();
    for (auto _ : state) {
        pointer += span * 0.0137;
        if (pointer > elapsed.back()) pointer -= span;
        benchmark::DoNotOptimize(snappedHoverTime(pointer, jump.tracks));
    }
}
BENCHMARK(hoverSnap)->Unit(benchmark::kNanosecond);

} // namespace
} // namespace korvanta
