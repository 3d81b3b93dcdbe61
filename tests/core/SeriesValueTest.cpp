#include "core/SeriesValue.h"

#include "TrackFixture.h"
#include "core/TrackChartData.h"

#include <cmath>
#include <gtest/gtest.h>

namespace korvanta {
namespace {

FlySightDataPoint moving(double north, double east, double down, double altitudeMSL = 0) {
    FlySightDataPoint sample;
    sample.velocityNorth = north;
    sample.velocityEast = east;
    sample.velocityDown = down;
    sample.altitudeMSL = altitudeMSL;
    return sample;
}

TEST(SeriesValue, UnitsFactorsAndCaps) {
    using enum DataSeries;
    struct Case {
        FlySightDataPoint sample;
        DataSeries series;
        bool useMetric;
        double want;
    };
    const Case cases[] = {
        {moving(3, 4, 0.4), horizontalSpeed, true, 18},
        {moving(3, 4, 0.4), horizontalSpeed, false, 11.1847},
        {moving(3, 4, 0.4), glideRatio, true, 0}, // down speed not above 0.5
        {moving(3, 4, 0.5), glideRatio, true, 0}, // exactly 0.5 is still too slow
        {moving(3, 4, 0.4), diveAngle, false, 4.5739},
        {moving(30, 0, 1), glideRatio, true, 10}, // 30 is capped
        {moving(30, 0, 5), glideRatio, false, 6},
        {moving(30, 0, -5), glideRatio, true, 6},           // climbing counts by the size of the down speed
        {moving(30, 0, std::nan("")), glideRatio, true, 0}, // no down speed is not above 0.5
        {moving(0, 0, 50), verticalSpeed, true, 180},
        {moving(0, 0, -2), verticalSpeed, false, -4.47388},
        {moving(3, 4, 12), totalSpeed, true, 46.8},
        {moving(3, 4, 12), totalSpeed, false, 29.08022},
        {moving(0, 0, 50), diveAngle, true, 90},
        {moving(10, 0, -10), diveAngle, true, -45},
        {moving(0, 0, -3), diveAngle, true, -90},
        {moving(0, 0, 0), diveAngle, true, 0},
        {moving(0, 0, 0, 1500), elevation, true, 1500},
        {moving(0, 0, 0, 1500), elevation, false, 1500 * 3.28084},
    };
    for (const Case &c : cases) {
        EXPECT_NEAR(seriesValue(c.sample, c.series, 0, c.useMetric), c.want, 1e-4)
            << rawText(c.series) << (c.useMetric ? " metric" : " imperial");
    }
}

TEST(SeriesValue, ElevationAboveGroundUsesTheTracksGroundElevation) {
    JumpStatistics statistics;
    statistics.groundElevation = 500;
    const JumpTrack withStatistics = testing::trackOf({moving(0, 0, 0, 1500)}, {0}, {}, statistics);
    const JumpTrack without = testing::trackOf({moving(0, 0, 0, 1500)}, {0});

    EXPECT_EQ(groundOffset(withStatistics, true), 500);
    EXPECT_EQ(groundOffset(withStatistics, false), 0);
    EXPECT_EQ(groundOffset(without, true), 0);
    EXPECT_NEAR(trackChartData(withStatistics, false, true)[DataSeries::elevation][0].value, 1000 * 3.28084,
                1e-9);
    EXPECT_EQ(trackChartData(withStatistics, true, false)[DataSeries::elevation][0].value, 1500);
}

TEST(TrackChartData, OnePointPerSampleInEverySeriesWithIndexAndElapsedSeconds) {
    // The clock jumped back at the third sample: points stay in sample order.
    const JumpTrack track =
        testing::trackOf({moving(1, 0, 10), moving(2, 0, 20), moving(3, 0, 30)}, {-1.0, 0.0, -0.5});
    const ChartSeriesMap data = trackChartData(track, true, true);
    for (DataSeries series : allDataSeries) {
        ASSERT_EQ(data[series].size(), 3u) << rawText(series);
        EXPECT_EQ(data[series][2].id, 2);
        EXPECT_EQ(data[series][2].seconds, -0.5);
    }
    EXPECT_EQ(data[DataSeries::verticalSpeed][1].value, 72);
    EXPECT_EQ(data[DataSeries::glideRatio][2].value, 0.1);
}

} // namespace
} // namespace korvanta
