// libFuzzer target: everything a jump load computes after reading a file, on any file the reader accepts:
// phases, statistics, the common time axis, the derived data and the visible window of the zoom the load
// re-applies. The last bytes of the input choose the units, the altitude reference, whether the track is
// joined by a companion (the same file, read again) and the zoom; the rest is the file's text. A crash, a
// sanitizer report or a broken promise of the pipeline (checked below) is a fault.
#include "core/DerivedJumpData.h"
#include "core/JumpTrackBuilder.h"
#include "core/VisibleData.h"
#include "core/VisibleTracks.h"
#include "core/Zoom.h"
#include "track/FlySightReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace korvanta;

// At most one range per phase, in phase order, each inside the samples and ending after it starts, and each
// starting where the one before ends.
void checkPhases(const std::vector<JumpPhaseRange> &phases, std::size_t sampleCount) {
    for (std::size_t i = 0; i < phases.size(); ++i) {
        const JumpPhaseRange &range = phases[i];
        if (range.startIndex < 0 || range.startIndex >= range.endIndex) std::abort();
        if (static_cast<std::size_t>(range.endIndex) >= sampleCount) std::abort();
        if (i > 0 && (phases[i - 1].phase >= range.phase || phases[i - 1].endIndex != range.startIndex))
            std::abort();
    }
}

std::optional<ZoomMode> zoomModeOf(int choice) {
    if (choice == 0) return std::nullopt;
    return allZoomModes[static_cast<std::size_t>(choice - 1)];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const DerivationFlags flags{.useMetric = input.ConsumeBool(), .useAGL = input.ConsumeBool()};
    const bool withCompanion = input.ConsumeBool();
    const std::optional<ZoomMode> zoomMode =
        zoomModeOf(input.ConsumeIntegralInRange<int>(0, static_cast<int>(allZoomModes.size())));
    const std::string text = input.ConsumeRemainingBytesAsString();

    FlySightFile file;
    try {
        file = parseFlySightFile(text, "fuzz");
    } catch (const FlySightParseError &) {
        return 0;
    }

    std::vector<RawTrack> rawTracks;
    rawTracks.push_back(analyseTrackFile("me", Color{}, file));
    if (withCompanion) rawTracks.push_back(analyseTrackFile("companion", Color{}, std::move(file)));
    for (const RawTrack &raw : rawTracks) {
        checkPhases(raw.phases, raw.file.dataPoints.size());
        if (!raw.stats || raw.rawElapsed.size() != raw.file.dataPoints.size()) std::abort();
    }

    const std::size_t trackCount = rawTracks.size();
    const std::vector<JumpTrack> tracks = buildJumpTracks(std::move(rawTracks));
    if (tracks.size() != trackCount) std::abort();

    const DerivedJumpData derived = deriveJumpData(tracks, flags);
    if (derived.chartData.size() != trackCount || derived.horizontalDistanceData.size() != trackCount ||
        derived.distanceData.size() != trackCount - 1)
        std::abort();

    const TrackIdSet noneHidden;
    const std::optional<ClosedRange> zoomRange =
        zoomMode ? zoomSpan(*zoomMode, visibleTracks(tracks, noneHidden)) : std::nullopt;
    updateVisibleData(tracks, noneHidden, ZoomState{zoomMode, zoomRange}, derived);
    return 0;
}
