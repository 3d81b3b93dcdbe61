#include "core/JumpTrackBuilder.h"

#include "track/Instant.h"

namespace korvanta {

namespace {

std::vector<double> secondsSince(Instant origin, const std::vector<FlySightDataPoint> &samples) {
    std::vector<double> seconds;
    seconds.reserve(samples.size());
    for (const FlySightDataPoint &sample : samples) seconds.push_back(secondsBetween(origin, sample.time));
    return seconds;
}

JumpTrack makeTrack(RawTrack &&raw, std::vector<double> elapsed) {
    return JumpTrack(Uuid::random(), std::move(raw.jumperName), raw.jumperColor, std::move(raw.file),
                     std::move(raw.phases), std::move(raw.stats), std::move(elapsed));
}

} // namespace

RawTrack analyseTrackFile(std::string jumperName, Color jumperColor, FlySightFile file) {
    std::vector<JumpPhaseRange> phases = detectPhases(file.dataPoints);
    std::optional<JumpStatistics> stats = computeStatistics(file.dataPoints, phases);
    std::vector<double> elapsed = elapsedTimes(file.dataPoints);
    return {std::move(jumperName), jumperColor,      std::move(file),
            std::move(phases),     std::move(stats), std::move(elapsed)};
}

std::vector<JumpTrack> buildJumpTracks(std::vector<RawTrack> rawTracks) {
    if (rawTracks.empty() || rawTracks.front().file.dataPoints.empty()) return {};
    const Instant origin = rawTracks.front().file.dataPoints.front().time;

    std::vector<JumpTrack> tracks;
    tracks.reserve(rawTracks.size());
    std::vector<double> primaryElapsed = std::move(rawTracks.front().rawElapsed);
    tracks.push_back(makeTrack(std::move(rawTracks.front()), std::move(primaryElapsed)));
    for (std::size_t i = 1; i < rawTracks.size(); ++i) {
        std::vector<double> elapsed = secondsSince(origin, rawTracks[i].file.dataPoints);
        tracks.push_back(makeTrack(std::move(rawTracks[i]), std::move(elapsed)));
    }
    return tracks;
}

} // namespace korvanta
