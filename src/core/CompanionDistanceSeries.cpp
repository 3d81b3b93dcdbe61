#include "core/CompanionDistanceSeries.h"

#include "core/HaversineDistance.h"
#include "core/MedianFiltered.h"
#include "core/NearestSampleIndex.h"
#include "core/UnitFactors.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace korvanta {

namespace {

bool isAccurateEnough(const FlySightDataPoint &sample) {
    return sample.horizontalAccuracy < maximumSeparationAccuracy;
}

} // namespace

CompanionDistanceData companionDistanceSeries(const JumpTrack &primary, const JumpTrack &companion,
                                              bool useMetric) {
    const auto primarySamples = primary.samples();
    const auto companionSamples = companion.samples();
    const auto primaryElapsed = primary.elapsed();
    const double factor = distanceFactor(useMetric);

    PerDistanceSeries<std::vector<ChartPoint>> points;
    if (!companionSamples.empty()) {
        for (auto &list : points.values) list.resize(primarySamples.size());
        std::size_t used = 0;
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
            points[DistanceSeries::horizontalDistance][used] = {id, seconds, horizontal * factor};
            points[DistanceSeries::verticalDistance][used] = {id, seconds, vertical * factor};
            points[DistanceSeries::totalDistance][used] = {id, seconds, total * factor};
            ++used;
        }
        for (auto &list : points.values) list.resize(used);
    }

    CompanionDistanceData data{companion.id(), companion.jumperName(), companion.jumperColor(), {}};
    for (DistanceSeries series : allDistanceSeries) {
        data.data[series] = ChartPoints(medianFiltered(std::move(points[series]), separationMedianWindow));
    }
    return data;
}

} // namespace korvanta
