#include "track/JumpStatistics.h"

#include <algorithm>
#include <cmath>

namespace korvanta {

namespace {

using Index = std::ptrdiff_t;

// The first range of `phase` that lies within the samples; ranges that do not are ignored.
const JumpPhaseRange *firstRange(std::span<const JumpPhaseRange> phases, JumpPhase phase, Index sampleCount) {
    for (const JumpPhaseRange &range : phases) {
        const bool fits =
            range.startIndex >= 0 && range.startIndex <= range.endIndex && range.endIndex < sampleCount;
        if (range.phase == phase && fits) return &range;
    }
    return nullptr;
}

double horizontalSpeed(const FlySightDataPoint &sample) {
    return std::sqrt(sample.velocityNorth * sample.velocityNorth + sample.velocityEast * sample.velocityEast);
}

double totalSpeed(const FlySightDataPoint &sample) {
    return std::sqrt(sample.velocityNorth * sample.velocityNorth + sample.velocityEast * sample.velocityEast +
                     sample.velocityDown * sample.velocityDown);
}

// Below 0.5 m/s down the ratio means nothing (and would divide by almost zero).
double glideRatio(const FlySightDataPoint &sample) {
    const double down = std::abs(sample.velocityDown);
    return down > 0.5 ? horizontalSpeed(sample) / down : 0;
}

// Largest of `value` over the samples; the first of equal values wins. `samples` is not empty.
template <typename Value>
double largest(std::span<const FlySightDataPoint> samples, Value value) {
    double result = value(samples.front());
    for (const FlySightDataPoint &sample : samples.subspan(1))
        if (value(sample) > result) result = value(sample);
    return result;
}

void addFreefallFigures(JumpStatistics &statistics, std::span<const FlySightDataPoint> window) {
    statistics.deploymentAltitude = window.back().altitudeMSL;
    statistics.maxFreefallSpeed = largest(window, [](const FlySightDataPoint &s) { return s.velocityDown; });
    double sum = 0;
    for (const FlySightDataPoint &sample : window) sum += sample.velocityDown;
    statistics.avgFreefallSpeed = sum / static_cast<double>(window.size());
    statistics.maxHorizontalSpeed = largest(window, horizontalSpeed);
    statistics.freefallDuration = secondsBetween(window.front().time, window.back().time);
}

} // namespace

std::optional<JumpStatistics> computeStatistics(std::span<const FlySightDataPoint> samples,
                                                std::span<const JumpPhaseRange> phases) {
    if (samples.empty()) return std::nullopt;
    const Index n = std::ssize(samples);
    const JumpPhaseRange *freefall = firstRange(phases, JumpPhase::freefall, n);
    const JumpPhaseRange *deployment = firstRange(phases, JumpPhase::deployment, n);
    const JumpPhaseRange *canopy = firstRange(phases, JumpPhase::canopy, n);
    const JumpPhaseRange *aircraft = firstRange(phases, JumpPhase::aircraft, n);
    const JumpPhaseRange *ground = firstRange(phases, JumpPhase::ground, n);
    const auto part = [&](Index first, Index last) { return samples.subspan(first, last - first + 1); };

    JumpStatistics statistics;
    if (freefall)
        statistics.exitAltitude = samples[freefall->startIndex].altitudeMSL;
    else if (aircraft)
        statistics.exitAltitude = largest(part(aircraft->startIndex, aircraft->endIndex),
                                          [](const FlySightDataPoint &s) { return s.altitudeMSL; });
    else
        statistics.exitAltitude = samples.front().altitudeMSL;

    if (deployment) {
        statistics.pitchAltitude = samples[deployment->startIndex].altitudeMSL;
        statistics.deploymentSpeed = totalSpeed(samples[deployment->startIndex]);
        statistics.pitchIndex = deployment->startIndex;
    } else if (freefall) {
        statistics.pitchAltitude = samples[freefall->endIndex].altitudeMSL;
    }

    // Freefall and deployment together, from the exit to the start of canopy flight. Taking the later
    // end keeps the window a forward range for any pair of ranges.
    if (freefall) {
        const Index last =
            deployment ? std::max(deployment->endIndex, freefall->endIndex) : freefall->endIndex;
        addFreefallFigures(statistics, part(freefall->startIndex, last));
    }

    if (canopy) {
        const auto flight = part(canopy->startIndex, canopy->endIndex);
        statistics.canopyDuration = secondsBetween(flight.front().time, flight.back().time);
        statistics.maxGlideRatio = largest(flight, glideRatio);
    }

    statistics.landingAltitude =
        ground ? samples[ground->startIndex].altitudeMSL : samples.back().altitudeMSL;
    statistics.groundElevation = statistics.landingAltitude;
    statistics.totalDuration = secondsBetween(samples.front().time, samples.back().time);
    return statistics;
}

std::vector<double> elapsedTimes(std::span<const FlySightDataPoint> samples) {
    std::vector<double> seconds;
    seconds.reserve(samples.size());
    if (samples.empty()) return seconds;
    const Instant first = samples.front().time;
    for (const FlySightDataPoint &sample : samples) seconds.push_back(secondsBetween(first, sample.time));
    return seconds;
}

} // namespace korvanta
