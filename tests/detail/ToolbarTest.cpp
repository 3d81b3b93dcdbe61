#include "DetailFixtures.h"
#include "detail/DataSeriesMenu.h"
#include "detail/PageTexts.h"
#include "detail/ZoomToggles.h"

#include <gtest/gtest.h>

namespace korvanta {
namespace {

using testing::detailTrack;
using testing::phaseRange;

std::string labelsOf(const std::vector<ZoomToggleButton> &buttons) {
    std::string text;
    for (const ZoomToggleButton &button : buttons)
        text += std::string(button.label) + (button.isOn ? "* " : " ");
    return text;
}

TEST(ZoomToggles, ShownByTheFirstTracksPhasesAndOnByTheNamedZoom) {
    const auto freefall = phaseRange(JumpPhase::freefall, 10, 20);
    const auto canopy = phaseRange(JumpPhase::canopy, 25, 80);
    const auto aircraft = phaseRange(JumpPhase::aircraft, 0, 10);
    struct Case {
        std::vector<JumpPhaseRange> phases;
        std::optional<ZoomMode> active;
        std::string want;
    };
    const Case cases[] = {
        {{}, std::nullopt, ""},
        {{aircraft}, std::nullopt, "All* "},
        {{aircraft, freefall, canopy}, ZoomMode::freefallAndCanopy, "All FF+Canopy* Freefall Canopy "},
        {{aircraft, freefall}, ZoomMode::freefall, "All FF+Canopy Freefall* "},
        // The load re-applies the initial freefall-and-canopy zoom: none of the shown buttons is on.
        {{aircraft, canopy}, ZoomMode::freefallAndCanopy, "All Canopy "},
        {{aircraft, canopy}, ZoomMode::canopy, "All Canopy* "},
    };
    for (const Case &c : cases) {
        const std::vector<JumpTrack> tracks{detailTrack(c.phases)};
        EXPECT_EQ(labelsOf(zoomToggleButtons(tracks, c.active)), c.want) << c.want;
    }
    EXPECT_TRUE(zoomToggleButtons({}, std::nullopt).empty());
}

TEST(ZoomToggles, ThePrimaryTrackDecidesEvenWithCompanionsThatHaveMore) {
    const std::vector<JumpTrack> tracks{detailTrack({phaseRange(JumpPhase::canopy, 0, 5)}),
                                        detailTrack({phaseRange(JumpPhase::freefall, 0, 5)})};
    EXPECT_EQ(labelsOf(zoomToggleButtons(tracks, std::nullopt)), "All* Canopy ");
}

TEST(ZoomToggles, PressingAnOnButtonResetsAndAllAlwaysResets) {
    using enum ZoomToggle;
    struct Case {
        ZoomToggle toggle;
        std::optional<ZoomMode> active;
        std::optional<ZoomMode> want;
    };
    const Case cases[] = {
        {all, std::nullopt, std::nullopt},
        {all, ZoomMode::canopy, std::nullopt},
        {freefall, std::nullopt, ZoomMode::freefall},
        {canopy, ZoomMode::freefall, ZoomMode::canopy},
        {canopy, ZoomMode::canopy, std::nullopt},
        {freefallAndCanopy, ZoomMode::freefallAndCanopy, std::nullopt},
        {freefallAndCanopy, ZoomMode::canopy, ZoomMode::freefallAndCanopy},
    };
    for (const Case &c : cases) EXPECT_EQ(zoomModeAfterPressing(c.toggle, c.active), c.want);
}

TEST(DataSeriesMenu, DistanceSectionOnlyWithCompanions) {
    const auto one = dataSeriesMenuSections({DataSeries::elevation, DataSeries::diveAngle}, false,
                                            {DistanceSeries::totalDistance}, 1);
    ASSERT_EQ(one.size(), 2u);
    EXPECT_EQ(one[0].title, "Data Series");
    const std::vector<MenuToggle> series{{"Elevation", true},       {"Horizontal Speed", false},
                                         {"Vertical Speed", false}, {"Total Speed", false},
                                         {"Glide Ratio", false},    {"Dive Angle", true}};
    EXPECT_EQ(one[0].toggles, series);
    EXPECT_EQ(one[1], (MenuSection{"Display", {{"Altitude AGL", false}}}));

    const auto two = dataSeriesMenuSections({}, true, {DistanceSeries::totalDistance}, 2);
    ASSERT_EQ(two.size(), 3u);
    EXPECT_EQ(two[1].toggles.front().isOn, true);
    EXPECT_EQ(two[2],
              (MenuSection{
                  "Distance",
                  {{"Horizontal Distance", false}, {"Vertical Distance", false}, {"Total Distance", true}}}));
}

TEST(PageTexts, TitleIsThePrimaryFileAndTheLegendNamesEveryTrack) {
    EXPECT_EQ(pageTitle({}), "");
    const std::vector<JumpTrack> one{detailTrack({}, {}, 10, 0, "alice")};
    EXPECT_EQ(pageTitle(one), "alice.csv");
    EXPECT_TRUE(legendItems(one).empty());

    const std::vector<JumpTrack> two{detailTrack({}, {}, 10, 0, "alice", {1, 2, 3}),
                                     detailTrack({}, {}, 10, 0, "bob", {4, 5, 6})};
    const auto legend = legendItems(two);
    ASSERT_EQ(legend.size(), 2u);
    EXPECT_EQ(legend[0], (LegendItem{two[0].id(), "Me", {1, 2, 3}}));
    EXPECT_EQ(legend[1], (LegendItem{two[1].id(), "bob", {4, 5, 6}}));
    EXPECT_EQ(pageTitle(two), "alice.csv");
}

} // namespace
} // namespace korvanta
