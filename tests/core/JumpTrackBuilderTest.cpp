#include "core/JumpTrackBuilder.h"

#include "TrackFixture.h"
#include "core/CompanionDistanceSeries.h"
#include "core/DerivedJumpData.h"
#include "core/HorizontalDistanceSeries.h"
#include "core/TrackChartData.h"

#include <gtest/gtest.h>

namespace korvanta {
namespace {

constexpr std::int64_t second = 1'000'000;

RawTrack rawTrackStartingAt(const char *name, std::int64_t startMicroseconds, std::size_t count) {
    RawTrack raw;
    raw.jumperName = name;
    raw.jumperColor = Color{0, 255, 255};
    for (std::size_t i = 0; i < count; ++i) {
        FlySightDataPoint sample = testing::sampleAt({47, 8});
        sample.time = Instant{startMicroseconds + static_cast<std::int64_t>(i) * second / 5};
        raw.file.dataPoints.push_back(sample);
        raw.rawElapsed.push_back(static_cast<double>(i) * 0.2);
    }
    return raw;
}

TEST(JumpTrackBuilder, CompanionsAreTimedFromThePrimarysFirstSample) {
    const std::int64_t start = 1'700'000'000 * second;
    std::vector<RawTrack> raw;
    raw.push_back(rawTrackStartingAt("Me", start, 3));
    raw.push_back(rawTrackStartingAt("Early", start - 30 * second, 3));
    raw.push_back(rawTrackStartingAt("Late", start + second / 2, 2));
    const std::vector<JumpTrack> tracks = buildJumpTracks(std::move(raw));

    ASSERT_EQ(tracks.size(), 3u);
    EXPECT_EQ(tracks[0].jumperName(), "Me");
    EXPECT_EQ(std::vector(tracks[0].elapsed().begin(), tracks[0].elapsed().end()),
              (std::vector{0.0, 0.2, 0.4}));
    EXPECT_EQ(tracks[1].elapsed()[0], -30);
    EXPECT_DOUBLE_EQ(tracks[1].elapsed()[2], -29.6);
    EXPECT_EQ(tracks[2].elapsed()[0], 0.5);
    EXPECT_EQ(tracks[2].jumperColor(), (Color{0, 255, 255}));
    EXPECT_NE(tracks[0].id(), tracks[1].id());
    EXPECT_NE(tracks[1].id(), tracks[2].id());
    EXPECT_TRUE(tracks[1].isElapsedAscending());
}

TEST(JumpTrackBuilder, NothingLoadedOrAnEmptyFirstFileFailsTheLoad) {
    EXPECT_TRUE(buildJumpTracks({}).empty());
    std::vector<RawTrack> raw;
    raw.push_back(rawTrackStartingAt("Me", 0, 0));
    raw.push_back(rawTrackStartingAt("Companion", 0, 3));
    EXPECT_TRUE(buildJumpTracks(std::move(raw)).empty());
}

TEST(DeriveJumpData, EveryTrackIsChartedAndEveryCompanionMeasured) {
    const std::int64_t start = 1'700'000'000 * second;
    std::vector<RawTrack> raw;
    raw.push_back(rawTrackStartingAt("Me", start, 8));
    raw.push_back(rawTrackStartingAt("A", start, 8));
    raw.push_back(rawTrackStartingAt("B", start, 8));
    raw.push_back(rawTrackStartingAt("Empty", start, 0));
    const std::vector<JumpTrack> tracks = buildJumpTracks(std::move(raw));

    const DerivedJumpData derived = deriveJumpData(tracks, {.useMetric = true, .useAGL = true});
    ASSERT_EQ(derived.chartData.size(), 4u);
    EXPECT_EQ(derived.chartData[1][DataSeries::diveAngle].size(), 8u);
    ASSERT_EQ(derived.horizontalDistanceData.size(), 4u);
    for (const JumpTrack &track : tracks) EXPECT_TRUE(derived.horizontalDistanceData.contains(track.id()));
    ASSERT_EQ(derived.distanceData.size(), 3u);
    EXPECT_EQ(derived.distanceData[0].id, tracks[1].id());
    EXPECT_EQ(derived.distanceData[1].companionName, "B");

    // The same values as each derivation made alone.
    for (std::size_t k = 0; k < tracks.size(); ++k) {
        EXPECT_EQ(derived.chartData[k], trackChartData(tracks[k], true, true)) << k;
        const HorizontalDistanceSeriesData alone = horizontalDistanceSeries(tracks[k], true);
        EXPECT_EQ(derived.horizontalDistanceData.at(tracks[k].id()).traveled, alone.traveled) << k;
        EXPECT_EQ(derived.horizontalDistanceData.at(tracks[k].id()).fromExit, alone.fromExit) << k;
    }
    for (std::size_t k = 1; k < tracks.size(); ++k) {
        const CompanionDistanceData alone = companionDistanceSeries(tracks[0], tracks[k], true);
        for (DistanceSeries series : allDistanceSeries)
            EXPECT_EQ(derived.distanceData[k - 1].data[series], alone.data[series]) << k;
    }

    const DerivedJumpData alone =
        deriveJumpData(std::span(tracks).first(1), {.useMetric = false, .useAGL = false});
    EXPECT_EQ(alone.chartData.size(), 1u);
    EXPECT_TRUE(alone.distanceData.empty());
    EXPECT_TRUE(deriveJumpData({}, {.useMetric = true, .useAGL = true}).chartData.empty());
}

} // namespace
} // namespace korvanta
