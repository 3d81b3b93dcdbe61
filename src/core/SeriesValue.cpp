#include "core/SeriesValue.h"

#include "core/UnitFactors.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvanta {

namespace {

double glideRatio(double horizontal, double down) {
    // Written so that a down speed the file left as "nan" also gives 0: it is not above the minimum.
    if (!(std::abs(down) > minimumGlideDownSpeed)) return 0;
    return std::min(horizontal / std::abs(down), maximumGlideRatio);
}

// Degrees below the horizon. For a positive horizontal speed the arctangent of the ratio is the same angle
// as atan2 gives, at half its cost, and the chart data compute one per sample.
double diveAngle(double horizontal, double down) {
    const double radians = horizontal > 0 ? std::atan(down / horizontal) : std::atan2(down, horizontal);
    return radians * 180 / std::numbers::pi;
}

} // namespace

PerDataSeries<double> seriesValues(const FlySightDataPoint &sample, double groundOffset, bool useMetric) {
    const double north = sample.velocityNorth;
    const double east = sample.velocityEast;
    const double down = sample.velocityDown;
    const double horizontal = std::sqrt(north * north + east * east);
    const double speed = speedFactor(useMetric);

    PerDataSeries<double> values;
    values[DataSeries::elevation] = (sample.altitudeMSL - groundOffset) * distanceFactor(useMetric);
    values[DataSeries::horizontalSpeed] = horizontal * speed;
    values[DataSeries::verticalSpeed] = down * speed;
    values[DataSeries::totalSpeed] = std::sqrt(north * north + east * east + down * down) * speed;
    values[DataSeries::glideRatio] = glideRatio(horizontal, down);
    values[DataSeries::diveAngle] = diveAngle(horizontal, down);
    return values;
}

double seriesValue(const FlySightDataPoint &sample, DataSeries series, double groundOffset, bool useMetric) {
    return seriesValues(sample, groundOffset, useMetric)[series];
}

double groundOffset(const JumpTrack &track, bool useAGL) {
    return useAGL && track.statistics() ? track.statistics()->groundElevation : 0;
}

} // namespace korvanta
