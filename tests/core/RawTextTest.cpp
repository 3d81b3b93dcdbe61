#include "core/OverviewOptions.h"
#include "core/SeriesKinds.h"
#include "core/ZoomMode.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace korvanta {
namespace {

template <typename Enum, std::size_t N>
std::vector<std::string> textsOf(const std::array<Enum, N> &cases) {
    std::vector<std::string> texts;
    for (Enum value : cases) texts.emplace_back(rawText(value));
    return texts;
}

TEST(RawText, AllCasesInDeclarationOrderWithTheirTexts) {
    EXPECT_EQ(textsOf(allDataSeries),
              (std::vector<std::string>{"Elevation", "Horizontal Speed", "Vertical Speed", "Total Speed",
                                        "Glide Ratio", "Dive Angle"}));
    EXPECT_EQ(textsOf(allDistanceSeries),
              (std::vector<std::string>{"Horizontal Distance", "Vertical Distance", "Total Distance"}));
    EXPECT_EQ(textsOf(allOverviewModes), (std::vector<std::string>{"Heatmap", "Stats"}));
    EXPECT_EQ(textsOf(allOverviewTimeRanges), (std::vector<std::string>{"3M", "6M", "1Y", "All"}));
}

TEST(RawText, EveryRawTextComesBackAsItsCase) {
    for (DataSeries series : allDataSeries) EXPECT_EQ(dataSeriesFromRawText(rawText(series)), series);
    for (DistanceSeries series : allDistanceSeries)
        EXPECT_EQ(distanceSeriesFromRawText(rawText(series)), series);
    for (OverviewMode mode : allOverviewModes) EXPECT_EQ(overviewModeFromRawText(rawText(mode)), mode);
    for (OverviewTimeRange range : allOverviewTimeRanges) {
        EXPECT_EQ(overviewTimeRangeFromRawText(rawText(range)), range);
    }
}

TEST(RawText, OnlyTheExactTextMatches) {
    for (const char *text : {"elevation", " Elevation", "Elevation ", "", "Horizontal Distance"}) {
        EXPECT_EQ(dataSeriesFromRawText(text), std::nullopt) << text;
    }
    EXPECT_EQ(distanceSeriesFromRawText("Horizontal Speed"), std::nullopt);
    EXPECT_EQ(overviewTimeRangeFromRawText("1y"), std::nullopt);
    EXPECT_EQ(overviewModeFromRawText("stats"), std::nullopt);
}

TEST(ZoomMode, PhasesAndLabels) {
    using enum JumpPhase;
    EXPECT_EQ(std::vector(zoomPhases(ZoomMode::freefall).begin(), zoomPhases(ZoomMode::freefall).end()),
              (std::vector{freefall, deployment}));
    EXPECT_EQ(std::vector(zoomPhases(ZoomMode::canopy).begin(), zoomPhases(ZoomMode::canopy).end()),
              (std::vector{canopy}));
    EXPECT_EQ(std::vector(zoomPhases(ZoomMode::freefallAndCanopy).begin(),
                          zoomPhases(ZoomMode::freefallAndCanopy).end()),
              (std::vector{freefall, deployment, canopy}));
    EXPECT_TRUE(zoomCovers(ZoomMode::freefall, deployment));
    EXPECT_FALSE(zoomCovers(ZoomMode::freefallAndCanopy, aircraft));
    EXPECT_EQ(toolbarLabel(ZoomMode::freefall), "Freefall");
    EXPECT_EQ(toolbarLabel(ZoomMode::canopy), "Canopy");
    EXPECT_EQ(toolbarLabel(ZoomMode::freefallAndCanopy), "FF+Canopy");
}

} // namespace
} // namespace korvanta
