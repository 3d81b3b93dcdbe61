#include "core/ChartPoint.h"
#include "core/JumpGroup.h"
#include "core/JumpTrack.h"
#include "core/Jumper.h"
#include "core/SidebarSelection.h"
#include "core/VisibleMapSegment.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <unordered_set>

namespace korvanta {
namespace {

JumpFileEntry entry(const char *url) {
    return JumpFileEntry{url, "name", {}, {}, Uuid::random()};
}

TEST(Identity, JumpersCompareAndHashByIdAlone) {
    const Uuid id = Uuid::random();
    const Jumper a{id, "Anna", "/jumps/anna", Color{255, 255, 255}};
    const Jumper renamed{id, "Other", "/elsewhere", Color{0, 255, 255}};
    const Jumper sameFolderReloaded{Uuid::random(), "Anna", "/jumps/anna", Color{255, 255, 255}};
    EXPECT_EQ(a, renamed);
    EXPECT_EQ(std::hash<Jumper>{}(a), std::hash<Jumper>{}(renamed));
    EXPECT_NE(a, sameFolderReloaded);
}

TEST(Identity, GroupsCompareAndHashByIdAlone) {
    const Uuid id = Uuid::random();
    const JumpGroup group{id, entry("/a.csv"), {}, {}};
    const JumpGroup withCompanion{id, entry("/b.csv"), {entry("/c.csv")}, Instant{5}};
    const JumpGroup rebuilt{Uuid::random(), entry("/a.csv"), {}, {}};
    EXPECT_EQ(group, withCompanion);
    EXPECT_EQ(std::unordered_set<JumpGroup>({group, withCompanion}).size(), 1u);
    EXPECT_NE(group, rebuilt);
}

TEST(Identity, SidebarSelectionsCompareByKindAndGroupId) {
    const Uuid id = Uuid::random();
    const auto selected = SidebarSelection::jumpGroup(JumpGroup{id, entry("/a.csv"), {}, {}});
    const auto otherCompanions =
        SidebarSelection::jumpGroup(JumpGroup{id, entry("/a.csv"), {entry("/c.csv")}, {}});
    const auto afterRebuild = SidebarSelection::jumpGroup(JumpGroup{Uuid::random(), entry("/a.csv"), {}, {}});

    EXPECT_EQ(selected, otherCompanions);
    EXPECT_EQ(std::hash<SidebarSelection>{}(selected), std::hash<SidebarSelection>{}(otherCompanions));
    EXPECT_NE(selected, afterRebuild);
    EXPECT_EQ(SidebarSelection::overview(), SidebarSelection::overview());
    EXPECT_NE(selected, SidebarSelection::overview());
    EXPECT_NE(SidebarSelection::jumpGroup(JumpGroup{Uuid{}, entry("/a.csv"), {}, {}}),
              SidebarSelection::overview());
}

TEST(Identity, ChartPointsAreEqualOnlyInAllThreeFields) {
    EXPECT_EQ((ChartPoint{3, 1.5, 10}), (ChartPoint{3, 1.5, 10}));
    EXPECT_NE((ChartPoint{3, 1.5, 10}), (ChartPoint{3, 1.6, 10}));
    EXPECT_NE((ChartPoint{3, 1.5, 10}), (ChartPoint{3, 1.5, 11}));
}

TEST(Identity, MapSegmentIdIsUpperCaseTrackIdPhaseAndRange) {
    EXPECT_EQ(mapSegmentId(Uuid{0, 0x2a}, JumpPhase::canopy, 412, 903),
              "00000000-0000-0000-0000-00000000002A-Canopy-412-903");
    EXPECT_EQ(mapSegmentId(Uuid{0xabcdef0123456789ull, 0xfedcba9876543210ull}, JumpPhase::freefall, 0, 1),
              "ABCDEF01-2345-6789-FEDC-BA9876543210-Freefall-0-1");
}

JumpTrack trackWithElapsed(std::vector<double> elapsed) {
    FlySightFile file{Uuid::random(), "track", std::vector<FlySightDataPoint>(elapsed.size())};
    return JumpTrack(Uuid::random(), "Anna", Color{}, std::move(file), {}, std::nullopt, std::move(elapsed));
}

TEST(JumpTrack, KnowsWhetherItsElapsedTimesAscend) {
    const std::pair<std::vector<double>, bool> cases[] = {{{}, true},
                                                          {{4}, true},
                                                          {{-30, -29.8, 0, 0.2}, true},
                                                          {{0, 0.2, 0.2, 0.4}, true}, // a shared time
                                                          {{0.2, 0.2}, true},
                                                          {{0, 0.2, 0.1}, false}};
    for (const auto &[elapsed, ascending] : cases) {
        EXPECT_EQ(trackWithElapsed(elapsed).isElapsedAscending(), ascending) << elapsed.size();
    }
}

TEST(JumpTrack, RefusesElapsedTimesThatDoNotMatchTheSamples) {
    FlySightFile file{Uuid::random(), "track", std::vector<FlySightDataPoint>(3)};
    EXPECT_THROW(JumpTrack(Uuid::random(), "Anna", Color{}, file, {}, std::nullopt, {0, 1}),
                 std::invalid_argument);
}

} // namespace
} // namespace korvanta
