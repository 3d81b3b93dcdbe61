#include "detail/PixelDecimation.h"

#include <gtest/gtest.h>

namespace korvanta {
namespace {

// 100 s over 10 pixels: ten samples per pixel column.
const PlotMapping mapping{{0, 0, 10, 100}, {0, 100}, {0, 100}};

void expectNear(const std::vector<PlotPoint> &got, const std::vector<PlotPoint> &want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << i;
    }
}

std::vector<ChartPoint> flatLine(std::size_t count) {
    std::vector<ChartPoint> points;
    for (std::size_t i = 0; i < count; ++i) points.push_back({0, static_cast<double>(i) * 100 / count, 50});
    return points;
}

TEST(PixelDecimation, KeepsFirstExtremesAndLastOfEveryColumn) {
    std::vector<ChartPoint> points = flatLine(100);
    points[34].value = 99; // a one-sample spike inside column 3
    points[36].value = 1;
    std::vector<PlotPoint> out;
    decimateToPixels(points, mapping, out);

    // Two points (first and last) per flat column, four for the column with the spikes.
    ASSERT_EQ(out.size(), 9 * 2 + 4u);
    expectNear({out.front(), out.back()}, {{0, 50}, {9.9, 50}});
    expectNear({out.begin() + 6, out.begin() + 10}, {{3.0, 50}, {3.4, 1}, {3.6, 99}, {3.9, 50}});
}

TEST(PixelDecimation, SparsePointsAreAllKept) {
    const std::vector<ChartPoint> points{{0, 0, 10}, {1, 50, 20}, {2, 100, 30}};
    std::vector<PlotPoint> out{{7, 7}};
    decimateToPixels(points, mapping, out);
    expectNear(out, {{0, 90}, {5, 80}, {10, 70}});
    decimateToPixels({}, mapping, out);
    EXPECT_TRUE(out.empty());
}

} // namespace
} // namespace korvanta
