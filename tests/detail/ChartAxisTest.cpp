#include "detail/ChartAxis.h"

#include <cmath>
#include <gtest/gtest.h>

namespace korvanta {
namespace {

TEST(ChartAxis, ValueTexts) {
    const std::pair<double, const char *> cases[] = {
        {0, "0"},        {-0.0, "0"},    {0.04, "0.0"},  {0.4, "0.4"},    {-0.4, "-0.4"}, {12.6, "13"},
        {999.6, "1000"}, {1000, "1.0k"}, {2500, "2.5k"}, {9999, "10.0k"}, {10000, "10k"}, {-1500, "-1.5k"}};
    for (auto [value, want] : cases) EXPECT_EQ(formatAxisValue(value), want) << value;
}

TEST(ChartAxis, TicksAreWholeStepsSoZeroIsExactlyZero) {
    const ChartAxis axis = chartAxis(ValueRange{-0.3, 0.7}, 5);
    EXPECT_DOUBLE_EQ(axis.step, 0.2);
    EXPECT_DOUBLE_EQ(axis.domain.lo, -0.32);
    EXPECT_DOUBLE_EQ(axis.domain.hi, 0.72);
    ASSERT_EQ(axis.ticks.size(), 5u);
    EXPECT_EQ(axis.ticks[1], 0.0);
    EXPECT_FALSE(std::signbit(axis.ticks[1]));
    for (double tick : axis.ticks) EXPECT_NE(formatAxisValue(tick), "-0.0");

    const ChartAxis elevation = chartAxis(ValueRange{-3, 3987}, 4);
    EXPECT_EQ(elevation.step, 1000);
    EXPECT_EQ(elevation.domain, (ValueRange{-200, 4000}));
    EXPECT_EQ(elevation.ticks, (std::vector<double>{0, 1000, 2000, 3000, 4000}));
}

TEST(ChartAxis, EmptyAndFlatValuesStillGiveAnAxis) {
    EXPECT_EQ(chartAxis(std::nullopt, 4).domain, (ValueRange{0, 1}));
    const ChartAxis flat = chartAxis(ValueRange{50, 50}, 4);
    EXPECT_LT(flat.domain.lo, 50);
    EXPECT_GT(flat.domain.hi, 50);
}

} // namespace
} // namespace korvanta
