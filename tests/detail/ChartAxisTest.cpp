#include "detail/ChartAxis.h"

#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace korvanta {
namespace {

// The value a label states: "2.5k" states 2500.
double statedValue(std::string label) {
    const bool thousands = label.ends_with('k');
    if (thousands) label.pop_back();
    double value = 0;
    std::from_chars(label.data(), label.data() + label.size(), value);
    return thousands ? value * 1000 : value;
}

std::vector<std::string> labelsOf(const ChartAxis &axis) {
    std::vector<std::string> labels;
    for (double mark : axis.ticks) labels.push_back(formatAxisValue(mark));
    return labels;
}

TEST(ChartAxis, ValueTexts) {
    const std::pair<double, const char *> cases[] = {
        {0, "0"},        {-0.0, "0"},    {0.04, "0.0"},  {0.4, "0.4"},    {-0.4, "-0.4"}, {12.6, "13"},
        {999.6, "1000"}, {1000, "1.0k"}, {2500, "2.5k"}, {9999, "10.0k"}, {10000, "10k"}, {-1500, "-1.5k"}};
    for (auto [value, want] : cases) EXPECT_EQ(formatAxisValue(value), want) << value;
}

TEST(ChartAxis, EveryRangeAndHeightGetsThreeToSixMarksWhoseLabelsReadTheirValues) {
    const ValueRange ranges[] = {
        {-3, 3000},     {0, 3987},      {-10, 15000},  {12, 14980},   {0, 12413}, // elevations
        {-2, 110},      {-4, 190},      {-1, 55},      {20, 104},     {0, 1300},  // speeds
        {0, 3.2},       {0.4, 2.8},     {0, 42},       {1.1, 1.6},                // glide ratios
        {-120, -20},    {-0.6, -0.1},   {-15000, 300}, {-3, 3},                   // negative
        {2.30, 2.31},   {0.001, 0.002}, {950, 1050},   {9990, 10010}, {50, 50},   // tiny spans
        {1e6, 1e6 + 1}, {-0.04, 0},     {0, 0},                                   //
        {0, 2.5e7},     {-3e12, 4e12},  {1e15, 1e15},  {0, 9e305}};               // huge spans
    const double plotHeights[] = {60, 80, 100, 125, 150, 250, 600};
    for (ValueRange range : ranges) {
        for (double height : plotHeights) {
            const ChartAxis axis = chartAxis(range, height);
            const std::string where = "range " + std::to_string(range.lo) + " ... " +
                                      std::to_string(range.hi) + ", height " + std::to_string(height);
            const std::vector<std::string> labels = labelsOf(axis);
            EXPECT_GE(labels.size(), 3u) << where;
            EXPECT_LE(labels.size(), 6u) << where;
            EXPECT_EQ(std::set(labels.begin(), labels.end()).size(), labels.size()) << where;
            EXPECT_LE(axis.domain.lo, range.lo) << where;
            EXPECT_GE(axis.domain.hi, range.hi) << where;
            for (double mark : axis.ticks) {
                EXPECT_EQ(mark, std::round(mark / axis.step) * axis.step) << where << ", mark " << mark;
                EXPECT_NEAR(statedValue(formatAxisValue(mark)), mark, axis.step * 1e-9)
                    << where << ", mark " << mark << " reads " << formatAxisValue(mark);
                // A tick on the domain's edge may lie beyond it by the rounding of a division.
                EXPECT_GE(mark, axis.domain.lo - axis.step * 1e-9) << where;
                EXPECT_LE(mark, axis.domain.hi + axis.step * 1e-9) << where;
            }
        }
    }
}

TEST(ChartAxis, StepsOfTwoAndAHalfOnlyWhereEveryLabelReadsExactly) {
    using Labels = std::vector<std::string>;
    // 15,000 ft in a short row and a freefall's vertical speed: no longer only "0" and "10k" or "100".
    EXPECT_EQ(labelsOf(chartAxis(ValueRange{-10, 15000}, 80)), (Labels{"0", "5.0k", "10k", "15k"}));
    EXPECT_EQ(labelsOf(chartAxis(ValueRange{-2, 110}, 80)), (Labels{"0", "50", "100"}));
    EXPECT_EQ(labelsOf(chartAxis(ValueRange{-2, 104}, 125)), (Labels{"0", "25", "50", "75", "100"}));
    EXPECT_EQ(labelsOf(chartAxis(ValueRange{0, 12000}, 125)), (Labels{"0", "2.5k", "5.0k", "7.5k", "10k"}));
    // 1250 would read "1.3k".
    EXPECT_EQ(chartAxis(ValueRange{0, 1300}, 150).step, 500);
    // More marks for a taller plot.
    EXPECT_EQ(chartAxis(ValueRange{-3, 3987}, 80).ticks, (std::vector<double>{0, 2000, 4000}));
    EXPECT_EQ(chartAxis(ValueRange{-3, 3987}, 125).ticks, (std::vector<double>{0, 1000, 2000, 3000, 4000}));
}

TEST(ChartAxis, ValuesCloserThanTheLabelsResolveGetThreeMarksAroundThem) {
    const ChartAxis glide = chartAxis(ValueRange{2.30, 2.31}, 150);
    EXPECT_EQ(glide.ticks, (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(glide.domain, (ValueRange{1, 3}));
    EXPECT_EQ(chartAxis(ValueRange{950, 1050}, 150).ticks, (std::vector<double>{900, 1000, 1100}));
}

TEST(ChartAxis, TicksAreWholeStepsSoZeroIsExactlyZero) {
    const ChartAxis axis = chartAxis(ValueRange{-0.3, 0.7}, 150);
    EXPECT_DOUBLE_EQ(axis.step, 0.2);
    EXPECT_DOUBLE_EQ(axis.domain.lo, -0.32);
    EXPECT_DOUBLE_EQ(axis.domain.hi, 0.72);
    ASSERT_EQ(axis.ticks.size(), 5u);
    EXPECT_EQ(axis.ticks[1], 0.0);
    EXPECT_FALSE(std::signbit(axis.ticks[1]));
    for (double tick : axis.ticks) EXPECT_NE(formatAxisValue(tick), "-0.0");

    const ChartAxis elevation = chartAxis(ValueRange{-3, 3987}, 125);
    EXPECT_EQ(elevation.step, 1000);
    EXPECT_EQ(elevation.domain, (ValueRange{-200, 4000}));
}

TEST(ChartAxis, EmptyAndFlatValuesStillGiveAnAxis) {
    EXPECT_EQ(chartAxis(std::nullopt, 100).domain, (ValueRange{0, 1}));
    const ChartAxis flat = chartAxis(ValueRange{50, 50}, 100);
    EXPECT_LT(flat.domain.lo, 50);
    EXPECT_GT(flat.domain.hi, 50);
    // Room around a value near the largest double would overflow: an axis as without values.
    for (ValueRange beyond : {ValueRange{1.7e308, 1.7e308}, ValueRange{-INFINITY, 0}, ValueRange{NAN, NAN}})
        EXPECT_EQ(chartAxis(beyond, 100).domain, (ValueRange{0, 1}));
}

} // namespace
} // namespace korvanta
