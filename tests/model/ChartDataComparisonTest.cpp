#include "model/ChartDataComparison.h"

#include "model/ThreadPoolExecutor.h"

#include <gtest/gtest.h>
#include <limits>

namespace korvanta {

namespace {

// A track's chart data with `count` points in every series, the values counting up from `first`.
ChartSeriesMap track(std::size_t count, double first = 0) {
    ChartSeriesMap map;
    for (DataSeries series : allDataSeries) {
        std::vector<ChartPoint> points;
        for (std::size_t i = 0; i < count; ++i)
            points.push_back(
                {static_cast<std::int64_t>(i), 0.2 * static_cast<double>(i), first + static_cast<double>(i)});
        map[series] = ChartPoints(std::move(points));
    }
    return map;
}

} // namespace

TEST(ChartDataComparison, ComparesEveryPointAndTellsSharedPointsApart) {
    ThreadPoolExecutor executor;
    const std::vector<ChartSeriesMap> jump{track(500), track(300)};
    const std::vector<ChartSeriesMap> shared = jump;
    const std::vector<ChartSeriesMap> rebuilt{track(500), track(300)};
    std::vector<ChartSeriesMap> lastPointDiffers = rebuilt;
    std::vector<ChartPoint> points(lastPointDiffers[1][DataSeries::diveAngle].begin(),
                                   lastPointDiffers[1][DataSeries::diveAngle].end());
    points.back().value += 1e-9;
    lastPointDiffers[1][DataSeries::diveAngle] = ChartPoints(points);
    std::vector<ChartSeriesMap> shorter = rebuilt;
    shorter[0][DataSeries::elevation] = shorter[0][DataSeries::elevation].slice(0, 499);

    const struct {
        const char *what;
        const std::vector<ChartSeriesMap> &other;
        bool isEqual;
        bool shares;
    } cases[] = {
        {"a copy", shared, true, true},
        {"the same points built again", rebuilt, true, false},
        {"the last point of the last series differs", lastPointDiffers, false, false},
        {"a shorter series", shorter, false, false},
        {"fewer tracks", std::vector<ChartSeriesMap>{track(500)}, false, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(equalChartData(jump, c.other, executor), c.isEqual) << c.what;
        EXPECT_EQ(sharesChartPoints(jump, c.other), c.shares) << c.what;
    }
    EXPECT_TRUE(equalChartData({}, {}, executor));
}

// Shared points say nothing about equality: a point that is not a number equals nothing, not even itself.
TEST(ChartDataComparison, APointThatIsNotANumberEqualsNothing) {
    ThreadPoolExecutor executor;
    const std::vector<ChartSeriesMap> jump{track(3, std::numeric_limits<double>::quiet_NaN())};
    EXPECT_TRUE(sharesChartPoints(jump, jump));
    EXPECT_FALSE(equalChartData(jump, jump, executor));
}

} // namespace korvanta
