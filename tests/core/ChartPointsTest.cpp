#include "core/ChartPoints.h"

#include <gtest/gtest.h>
#include <stdexcept>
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

TEST(ChartPointsBlock, ListsShareOneBlockInConsecutivePieces) {
    ChartPointsBlock block(5);
    ChartPointsBuilder first = block.builder(3);
    ChartPointsBuilder second = block.builder(2);
    EXPECT_THROW(block.builder(1), std::length_error);
    first.push_back({0, 0.0, 1});
    first.push_back({1, 0.2, 2});
    second.push_back({7, 1.4, 9});
    second.push_back({8, 1.6, 8});
    EXPECT_THROW(second.push_back({9, 1.8, 7}), std::length_error);
    first.written()[1].value = 5; // the median smoothing changes points in place before the list is made

    const ChartPoints a = std::move(first).build();
    const ChartPoints b = std::move(second).build();
    EXPECT_EQ(a, ChartPoints(std::vector<ChartPoint>{{0, 0.0, 1}, {1, 0.2, 5}}));
    EXPECT_EQ(b, ChartPoints(std::vector<ChartPoint>{{7, 1.4, 9}, {8, 1.6, 8}}));
    EXPECT_EQ(b.begin(), a.begin() + 3); // one unused point of the first piece lies between them
}

TEST(ChartPointsBlock, ListsOutliveTheBlockAndEachOther) {
    ChartPoints survivor;
    {
        // Large enough for the huge-page path.
        const std::size_t count = (std::size_t{3} << 20) / sizeof(ChartPoint);
        ChartPointsBlock block(count);
        ChartPointsBuilder builder = block.builder(count);
        for (std::size_t i = 0; i < count; ++i)
            builder.push_back({static_cast<std::int64_t>(i), 0.2 * static_cast<double>(i), 1.0});
        const ChartPoints whole = std::move(builder).build();
        survivor = whole.slice(count - 2, count);
        EXPECT_EQ(ChartPointsBlock(0).builder(0).size(), 0u);
    }
    ASSERT_EQ(survivor.size(), 2u);
    EXPECT_EQ(survivor.back().id, static_cast<std::int64_t>((std::size_t{3} << 20) / sizeof(ChartPoint) - 1));
}

} // namespace
} // namespace korvanta
