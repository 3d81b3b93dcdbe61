#include "core/VisibleData.h"

#include "TrackFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace korvanta {
namespace {

using testing::sampleAt;
using testing::trackOf;

JumpPhaseRange range(JumpPhase phase, std::ptrdiff_t start, std::ptrdiff_t end) {
    return JumpPhaseRange{Uuid::random(), phase, start, end};
}

// Sample i at latitude 47 + i / 1000, with a freefall phase over all samples.
JumpTrack trackTimedAt(std::vector<double> elapsed) {
    std::vector<FlySightDataPoint> samples;
    for (std::size_t i = 0; i < elapsed.size(); ++i)
        samples.push_back(sampleAt({47 + 0.001 * static_cast<double>(i), 8}));
    const auto last = static_cast<std::ptrdiff_t>(elapsed.size()) - 1;
    return trackOf(std::move(samples), std::move(elapsed), {range(JumpPhase::freefall, 0, last)});
}

// One point per sample, valued by its index.
ChartPoints pointsOf(const JumpTrack &track) {
    std::vector<ChartPoint> points;
    for (std::size_t i = 0; i < track.elapsed().size(); ++i) {
        points.push_back({static_cast<std::int64_t>(i), track.elapsed()[i], static_cast<double>(i)});
    }
    return ChartPoints(std::move(points));
}

// Derived data whose every list is the track's pointsOf; separations at the primary's times.
DerivedJumpData derivedFrom(const std::vector<JumpTrack> &tracks) {
    DerivedJumpData derived;
    for (const JumpTrack &track : tracks) {
        ChartSeriesMap series;
        for (DataSeries kind : allDataSeries) series[kind] = pointsOf(track);
        derived.chartData.push_back(series);
        derived.horizontalDistanceData[track.id()] = {pointsOf(track), pointsOf(track)};
    }
    for (std::size_t k = 1; k < tracks.size(); ++k) {
        CompanionDistanceData distances{tracks[k].id(), tracks[k].jumperName(), tracks[k].jumperColor(), {}};
        for (DistanceSeries kind : allDistanceSeries) distances.data[kind] = pointsOf(tracks[0]);
        derived.distanceData.push_back(distances);
    }
    return derived;
}

std::vector<std::int64_t> ids(const ChartPoints &points) {
    std::vector<std::int64_t> result;
    for (const ChartPoint &point : points) result.push_back(point.id);
    return result;
}

class VisibleDataTest : public ::testing::Test {
protected:
    std::vector<JumpTrack> tracks{trackTimedAt({0, 1, 2, 3, 4, 5}), trackTimedAt({-1, 0.5, 1.5, 2.5}),
                                  trackTimedAt({3, 4, 1, 2})}; // the third one's clock jumped back
    DerivedJumpData derived = derivedFrom(tracks);
};

TEST_F(VisibleDataTest, EmptyWithoutTracks) {
    const VisibleData data = updateVisibleData({}, {}, {std::nullopt, ClosedRange{0, 1}}, derived);
    EXPECT_TRUE(data.visibleChartTracks.empty());
    EXPECT_TRUE(data.visibleHorizontalDistanceTracks.empty());
    EXPECT_TRUE(data.visibleDistanceDataCache.empty());
    EXPECT_TRUE(data.visibleMapSegments.empty());
    EXPECT_EQ(data.visibleMapRegionCache, std::nullopt);
}

TEST_F(VisibleDataTest, WholeJumpKeepsThePrimarysSpan) {
    const VisibleData data = updateVisibleData(tracks, {}, {}, derived);
    ASSERT_EQ(data.visibleChartTracks.size(), 3u);
    EXPECT_EQ(ids(data.visibleChartTracks[0].seriesData[DataSeries::elevation]),
              (std::vector<std::int64_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(ids(data.visibleChartTracks[1].seriesData[DataSeries::diveAngle]),
              (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(ids(data.visibleChartTracks[2].seriesData[DataSeries::glideRatio]),
              (std::vector<std::int64_t>{0, 1, 2, 3}));
    EXPECT_EQ(data.visibleMapRegionCache, std::nullopt); // not zoomed
    EXPECT_EQ(data.visibleMapSegments.size(), 3u);
}

TEST_F(VisibleDataTest, ZoomCutsEveryListToTheClosedWindow) {
    const ClosedRange window{1, 3};
    const VisibleData data = updateVisibleData(tracks, {}, {std::nullopt, window}, derived);

    ASSERT_EQ(data.visibleChartTracks.size(), 3u);
    for (DataSeries kind : allDataSeries) {
        EXPECT_EQ(ids(data.visibleChartTracks[0].seriesData[kind]), (std::vector<std::int64_t>{1, 2, 3}));
        EXPECT_EQ(ids(data.visibleChartTracks[1].seriesData[kind]), (std::vector<std::int64_t>{2, 3}));
        EXPECT_EQ(ids(data.visibleChartTracks[2].seriesData[kind]), (std::vector<std::int64_t>{0, 2, 3}));
    }
    // Ascending series are cut without copying.
    EXPECT_EQ(data.visibleChartTracks[0].seriesData[DataSeries::elevation].begin(),
              derived.chartData[0][DataSeries::elevation].begin() + 1);

    ASSERT_EQ(data.visibleHorizontalDistanceTracks.size(), 3u);
    EXPECT_EQ(ids(data.visibleHorizontalDistanceTracks[1].traveled), (std::vector<std::int64_t>{2, 3}));
    EXPECT_EQ(ids(data.visibleHorizontalDistanceTracks[2].fromExit), (std::vector<std::int64_t>{0, 2, 3}));

    ASSERT_EQ(data.visibleDistanceDataCache.size(), 2u);
    EXPECT_EQ(data.visibleDistanceDataCache[1].id, tracks[2].id());
    for (DistanceSeries kind : allDistanceSeries) {
        EXPECT_EQ(ids(data.visibleDistanceDataCache[0].data[kind]), (std::vector<std::int64_t>{1, 2, 3}));
    }

    // Positions in the window: primary samples 1...3, companion samples 2, 3 and the third track's 0, 2, 3.
    ASSERT_TRUE(data.visibleMapRegionCache);
    EXPECT_DOUBLE_EQ(data.visibleMapRegionCache->center.latitude, 47.0015);
    EXPECT_NEAR(data.visibleMapRegionCache->latitudeDelta, 0.003 * 1.3, 1e-12);
}

TEST_F(VisibleDataTest, HidingThePrimaryKeepsTheCompanionsIndexes) {
    const VisibleData data = updateVisibleData(tracks, {tracks[0].id()}, {}, derived);

    ASSERT_EQ(data.visibleChartTracks.size(), 2u);
    EXPECT_EQ(data.visibleChartTracks[0].id, tracks[1].id());
    EXPECT_EQ(data.visibleChartTracks[0].trackIndex, 1);
    EXPECT_FALSE(data.visibleChartTracks[0].isPrimary);
    ASSERT_EQ(data.visibleHorizontalDistanceTracks.size(), 2u);
    EXPECT_EQ(data.visibleHorizontalDistanceTracks[1].trackIndex, 2);
    EXPECT_FALSE(data.visibleHorizontalDistanceTracks[0].isPrimary);
    EXPECT_TRUE(data.visibleDistanceDataCache.empty());

    // On the map the first visible track leads.
    ASSERT_EQ(data.visibleMapSegments.size(), 2u);
    EXPECT_EQ(data.visibleMapSegments[0].id, mapSegmentId(tracks[1].id(), JumpPhase::freefall, 0, 3));
    EXPECT_TRUE(data.visibleMapSegments[0].isPrimary);
    EXPECT_FALSE(data.visibleMapSegments[1].isPrimary);
}

TEST_F(VisibleDataTest, HiddenCompanionsAndMissingEntriesAreLeftOut) {
    derived.horizontalDistanceData.erase(tracks[2].id());
    derived.chartData.push_back(derived.chartData[0]); // no track of that index
    const VisibleData data = updateVisibleData(tracks, {tracks[1].id()}, {}, derived);

    ASSERT_EQ(data.visibleChartTracks.size(), 2u);
    EXPECT_EQ(data.visibleChartTracks[1].trackIndex, 2);
    EXPECT_TRUE(data.visibleChartTracks[0].isPrimary);
    ASSERT_EQ(data.visibleHorizontalDistanceTracks.size(), 1u);
    EXPECT_TRUE(data.visibleHorizontalDistanceTracks[0].isPrimary);
    ASSERT_EQ(data.visibleDistanceDataCache.size(), 1u);
    EXPECT_EQ(data.visibleDistanceDataCache[0].id, tracks[2].id());
    EXPECT_EQ(data.visibleDistanceDataCache[0].companionName, tracks[2].jumperName());
}

TEST_F(VisibleDataTest, MapSegmentsFollowTheZoom) {
    const VisibleData named = updateVisibleData(tracks, {}, {ZoomMode::canopy, std::nullopt}, derived);
    ASSERT_EQ(named.visibleMapSegments.size(), 3u);
    EXPECT_EQ(named.visibleMapSegments[0].opacity, 0.2); // freefall, not in a canopy zoom
    EXPECT_EQ(named.visibleMapRegionCache, std::nullopt);

    const VisibleData outside = updateVisibleData(tracks, {}, {std::nullopt, ClosedRange{50, 60}}, derived);
    EXPECT_EQ(outside.visibleMapSegments[0].opacity, 0.2);
    EXPECT_EQ(outside.visibleMapRegionCache, std::nullopt); // no sample in the window
    const VisibleData allHidden = updateVisibleData(tracks, {tracks[0].id(), tracks[1].id(), tracks[2].id()},
                                                    {std::nullopt, ClosedRange{1, 3}}, derived);
    EXPECT_TRUE(allHidden.visibleMapSegments.empty());
    EXPECT_EQ(allHidden.visibleMapRegionCache, std::nullopt);
}

} // namespace
} // namespace korvanta
