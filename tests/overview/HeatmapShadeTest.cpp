#include "overview/HeatmapShade.h"

#include "overview/TrendBars.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ostream>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace korvanta {

void PrintTo(const Shade &shade, std::ostream *os) {
    *os << (shade.color == ShadeColor::white ? "white" : "green") << " at " << shade.opacity;
}

} // namespace korvanta

using namespace korvanta;

TEST(HeatmapShade, QuartersOfTheBusiestDay) {
    const Shade white5{ShadeColor::white, 0.05};
    const Shade green30{ShadeColor::green, 0.3};
    const Shade green50{ShadeColor::green, 0.5};
    const Shade green70{ShadeColor::green, 0.7};
    const Shade green90{ShadeColor::green, 0.9};
    const struct {
        int count;
        int busiest;
        Shade want;
    } cases[] = {
        {0, 4, white5},  {1, 4, green30},   {2, 4, green50},    {3, 4, green70},    {4, 4, green90},
        {1, 1, green90}, {1, 0, green90},   {2, 7, green50},    {3, 7, green50},    {4, 7, green70},
        {5, 7, green70}, {6, 7, green90},   {1, 5, green30},    {2, 5, green50},    {1, 3, green50},
        {2, 3, green70}, {1, 100, green30}, {26, 100, green50}, {51, 100, green70}, {76, 100, green90},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cellShade(c.count, c.busiest), c.want) << c.count << "/" << c.busiest;

    std::vector<Shade> legend;
    for (int level = 0; level < shadeLevelCount; ++level) legend.push_back(levelShade(level));
    EXPECT_THAT(legend, ElementsAre(white5, green30, green50, green70, green90));
}

TEST(TrendBars, HeightsFollowTheBusiestWeek) {
    EXPECT_THAT(trendBarHeights({0, 1, 3, 6}), ElementsAre(2, 3, 9, 18));
    EXPECT_THAT(trendBarHeights({1, 0}), ElementsAre(18, 2));
    EXPECT_THAT(trendBarHeights({0, 0}), ElementsAre(2, 2));
    EXPECT_THAT(trendBarHeights({2}), ElementsAre(18));
    EXPECT_THAT(trendBarHeights({}), IsEmpty());
    EXPECT_EQ(trendBarX(0), 0);
    EXPECT_EQ(trendBarX(5), 20);
}

// A view 400 wide over content 4,000 wide: a strip that fits stays under the view's left edge; a strip of
// 1,200 shows its first 400 at the start and its last 400 at the end.
TEST(TrendBars, TheStripStaysInViewAsTheGridScrolls) {
    struct Case {
        double left, contentWidth, stripWidth, want;
    };
    const Case cases[] = {{0, 300, 100, 0},
                          {1000, 4000, 300, 1000},
                          {0, 4000, 1200, 0},
                          {1800, 4000, 1200, 1400},
                          {3600, 4000, 1200, 2800}};
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(trendStripLeft(c.left, 400, c.contentWidth, c.stripWidth), c.want) << c.left;
}
