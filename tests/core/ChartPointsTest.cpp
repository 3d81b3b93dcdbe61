#include "core/ChartPoints.h"

#include <gtest/gtest.h>
#include <vector>

namespace korvanta {
namespace {

ChartPoints numbered(int count) {
    std::vector<ChartPoint> points;
    for (int i = 0; i < count; ++i) points.push_back({i, i * 0.2, i * 10.0});
    return ChartPoints(std::move(points));
}

TEST(ChartPoints, SlicesShareTheStorageAndIterateLikeAList) {
    const ChartPoints all = numbered(10);
    const ChartPoints part = all.slice(3, 6);
    ASSERT_EQ(part.size(), 3u);
    EXPECT_EQ(part.begin(), all.begin() + 3);
    EXPECT_EQ(part[0].id, 3);
    EXPECT_EQ(part.back().id, 5);
    std::vector<std::int64_t> ids;
    for (const ChartPoint &point : part) ids.push_back(point.id);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{3, 4, 5}));
    EXPECT_EQ(part.slice(1, 2).front().id, 4);
}

TEST(ChartPoints, SliceBoundsAreClampedToTheList) {
    const ChartPoints all = numbered(4);
    EXPECT_EQ(all.slice(2, 99).size(), 2u);
    EXPECT_TRUE(all.slice(7, 9).empty());
    EXPECT_TRUE(all.slice(3, 1).empty());
    EXPECT_TRUE(ChartPoints().slice(0, 5).empty());
    EXPECT_EQ(ChartPoints().begin(), ChartPoints().end());
}

TEST(ChartPoints, EqualityComparesThePoints) {
    EXPECT_EQ(numbered(5).slice(1, 3), numbered(3).slice(1, 3));
    EXPECT_NE(numbered(5), numbered(4));
    EXPECT_EQ(ChartPoints(), numbered(3).slice(2, 2));
    std::vector<ChartPoint> changed{{0, 0, 0}, {1, 0.2, 11}};
    EXPECT_NE(numbered(2), ChartPoints(changed));
}

} // namespace
} // namespace korvanta
