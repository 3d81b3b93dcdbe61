#include "core/CompanionDistanceSeries.h"

#include "core/HaversineDistance.h"
#include "core/MedianFiltered.h"
#include "core/NearestSampleIndex.h"
#include "core/UnitFactors.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace korvanta {

namespace {

bool isAccurateEnough(const FlySightDataPoint &sample) {
    return sample.horizontalAccuracy < maximumSeparationAccuracy;
}

} // namespace

std::size_t companionDistanceCapacity(const JumpTrack &primary, const JumpTrack &companion) {
    return companion.samples().empty() ? 0 : allDistanceSeries.size() * primary.samples().size();
}

CompanionDistanceData companionDistanceSeries(const JumpTrack &primary, const JumpTrack &companion,
                                              bool useMetric) {
    ChartPointsBlock block(companionDistanceCapacity(primary, companion));
    return companionDistanceSeries(primary, companion, useMetric, block);
}

CompanionDistanceData companionDistanceSeries(const JumpTrack &primary, const JumpTrack &companion,
                                              bool useMetric, ChartPointsBlock &block) {
    const auto primarySamples = primary.samples();
    const auto companionSamples = companion.samples();
    const auto primaryElapsed = primary.elapsed();
    const double factor = distanceFactor(useMetric);

    // Room for a point at every primary sample; only the pairs that pass the gate are written.
    const std::size_t capacity = companionDistanceCapacity(primary, companion) / allDistanceSeries.size();
    PerDistanceSeries<ChartPointsBuilder> points{
        {block.builder(capacity), block.builder(capacity), block.builder(capacity)}};
    if (!companionSamples.empty()) {
        const auto primaryPositions = primary.preparedPositions();
        const auto companionPositions = companion.preparedPositions();
        NearestSampleFinder finder(companion.elapsed(), companion.isElapsedAscending());
        for (std::size_t i = 0; i < primarySamples.size(); ++i) {
            const double seconds = primaryElapsed[i];
            const FlySightDataPoint &p = primarySamples[i];
            const std::size_t j = finder.nearest(seconds);
            const FlySightDataPoint &c = companionSamples[j];
            if (!isAccurateEnough(p) || !isAccurateEnough(c)) continue;

            const double horizontal = haversineDistance(primaryPositions[i], companionPositions[j]);
            const double vertical = std::abs(p.altitudeMSL - c.altitudeMSL);
            const double total = std::sqrt(horizontal * horizontal + vertical * vertical);
            const auto id = static_cast<std::int64_t>(i);
            points[DistanceSeries::horizontalDistance].push_back({id, seconds, horizontal * factor});
            points[DistanceSeries::verticalDistance].push_back({id, seconds, vertical * factor});
            points[DistanceSeries::totalDistance].push_back({id, seconds, total * factor});
        }
    }

    CompanionDistanceData data{companion.id(), companion.jumperName(), companion.jumperColor(), {}};
    for (DistanceSeries series : allDistanceSeries) {
        medianFilter(points[series].written(), separationMedianWindow);
        data.data[series] = std::move(points[series]).build();
    }
    return data;
}

} // namespace korvanta
