#include "detail/map/MapCameraState.h"

#include <gtest/gtest.h>

namespace korvanta {
namespace {

constexpr ViewportSize viewport{800, 600};
const CoordinateBounds wholeJump{46.9, 47.1, 7.9, 8.1};
const CoordinateBounds companionHidden{46.95, 47.0, 7.95, 8.0};
const MapRegion canopy{{46.96, 7.96}, 0.01, 0.012};

MapCameraState::Frame frameOf(const std::optional<CoordinateBounds> &content) {
    return {content, viewport};
}

TEST(MapCameraState, AppearingFramesTheContentOrTheRegion) {
    MapCameraState automatic;
    EXPECT_TRUE(automatic.appear(std::nullopt, frameOf(wholeJump)));
    EXPECT_EQ(automatic.camera(), fittedCamera(wholeJump, viewport, MapCameraState::automaticPadding));
    EXPECT_EQ(automatic.position(), MapCameraState::Position(MapCameraState::Automatic{}));

    MapCameraState zoomed;
    zoomed.appear(canopy, frameOf(wholeJump));
    EXPECT_EQ(zoomed.camera(), regionCamera(canopy, viewport));

    // Nothing to frame yet: no camera until the first load rebuilds the map.
    MapCameraState empty;
    EXPECT_FALSE(empty.appear(std::nullopt, frameOf(std::nullopt)));
    EXPECT_EQ(empty.camera(), std::nullopt);
    EXPECT_TRUE(empty.rebuild(frameOf(wholeJump)));
    EXPECT_EQ(empty.camera(), fittedCamera(wholeJump, viewport, MapCameraState::automaticPadding));
}

TEST(MapCameraState, OnlyADifferentRegionMovesTheCamera) {
    MapCameraState state;
    state.appear(std::nullopt, frameOf(wholeJump));
    EXPECT_TRUE(state.setVisibleRegion(canopy, frameOf(wholeJump)));
    EXPECT_EQ(state.camera(), regionCamera(canopy, viewport));

    // The user pans; the same region again (all four numbers equal) leaves their camera.
    const MapCamera userCamera{{47.2, 8.3}, 13, 10};
    EXPECT_TRUE(state.moveByUser(userCamera));
    EXPECT_FALSE(state.setVisibleRegion(canopy, frameOf(wholeJump)));
    EXPECT_EQ(state.camera(), userCamera);

    // Any one number different is a new region.
    for (MapRegion other : {MapRegion{{46.961, 7.96}, 0.01, 0.012}, MapRegion{{46.96, 7.961}, 0.01, 0.012},
                            MapRegion{{46.96, 7.96}, 0.011, 0.012}, MapRegion{{46.96, 7.96}, 0.01, 0.013}}) {
        MapCameraState s;
        s.appear(canopy, frameOf(wholeJump));
        s.moveByUser(userCamera);
        EXPECT_TRUE(s.setVisibleRegion(other, frameOf(wholeJump)));
        EXPECT_EQ(s.camera(), regionCamera(other, viewport));
    }

    // Back to the whole jump: no region hands the camera back to automatic framing.
    EXPECT_TRUE(state.setVisibleRegion(std::nullopt, frameOf(wholeJump)));
    EXPECT_EQ(state.position(), MapCameraState::Position(MapCameraState::Automatic{}));
    EXPECT_EQ(state.camera(), fittedCamera(wholeJump, viewport, MapCameraState::automaticPadding));
}

TEST(MapCameraState, ARegionBeforeAppearingIsOnlyRemembered) {
    MapCameraState state;
    EXPECT_FALSE(state.setVisibleRegion(canopy, frameOf(wholeJump)));
    EXPECT_EQ(state.camera(), std::nullopt);
    EXPECT_FALSE(state.rebuild(frameOf(wholeJump)));
    state.appear(canopy, frameOf(wholeJump));
    EXPECT_EQ(state.camera(), regionCamera(canopy, viewport));
    // The value seen on appearing is the last one: setting it again is no change.
    EXPECT_FALSE(state.setVisibleRegion(canopy, frameOf(wholeJump)));
}

TEST(MapCameraState, ARebuildReframesOnlyAnAutomaticCamera) {
    MapCameraState automatic;
    automatic.appear(std::nullopt, frameOf(wholeJump));
    EXPECT_TRUE(automatic.rebuild(frameOf(companionHidden)));
    EXPECT_EQ(automatic.camera(), fittedCamera(companionHidden, viewport, MapCameraState::automaticPadding));
    // Same content, same frame: nothing moves.
    EXPECT_FALSE(automatic.rebuild(frameOf(companionHidden)));
    // All tracks hidden and no jump run: the camera stays where it was.
    EXPECT_FALSE(automatic.rebuild(frameOf(std::nullopt)));
    EXPECT_EQ(automatic.camera(), fittedCamera(companionHidden, viewport, MapCameraState::automaticPadding));

    MapCameraState user;
    user.appear(std::nullopt, frameOf(wholeJump));
    const MapCamera userCamera{{47.2, 8.3}, 13, 10};
    user.moveByUser(userCamera);
    EXPECT_FALSE(user.rebuild(frameOf(companionHidden)));
    EXPECT_EQ(user.camera(), userCamera);

    // A region camera is fitted again to a resized view.
    MapCameraState region;
    region.appear(canopy, frameOf(wholeJump));
    EXPECT_TRUE(region.rebuild({wholeJump, {400, 300}}));
    EXPECT_EQ(region.camera(), regionCamera(canopy, {400, 300}));
}

} // namespace
} // namespace korvanta
