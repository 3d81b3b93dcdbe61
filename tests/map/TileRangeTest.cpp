#include "detail/map/TileRange.h"

#include <gtest/gtest.h>

namespace korvanta {
namespace {

TEST(TileRange, TheTilesUnderAKnownView) {
    // Zoom 2: the world is 4 × 4 tiles of 256 points; a 512-point view at its centre covers the middle four.
    const MapCamera centre{{0, 0}, 2, 0};
    EXPECT_EQ(visibleTileRange(centre, {512, 512}), (TileRange{2, 1, 2, 1, 2}));
    // A quarter of a tile further east reaches into column 3.
    EXPECT_EQ(visibleTileRange(centre, {640, 512}), (TileRange{2, 0, 3, 1, 2}));
    // Turned 45°, the view's corners reach every tile.
    EXPECT_EQ(visibleTileRange({{0, 0}, 2, 45}, {512, 512}), (TileRange{2, 0, 3, 0, 3}));
    // Between zooms the nearest tile zoom is drawn larger or smaller: at 2.4 the view covers less world.
    EXPECT_EQ(visibleTileRange({{0, 0}, 2.4, 0}, {512, 512}), (TileRange{2, 1, 2, 1, 2}));
    EXPECT_EQ(visibleTileRange({{0, 0}, 1.6, 0}, {512, 512}), (TileRange{2, 0, 3, 0, 3}));
}

TEST(TileRange, ColumnsWrapAndRowsStopAtTheWorld) {
    // On the antimeridian at zoom 1 the view covers the east edge and the west edge of the world.
    const TileRange across = visibleTileRange({{0, 180}, 1, 0}, {512, 256});
    EXPECT_EQ(across, (TileRange{1, 1, 2, 0, 1}));
    const std::vector<TileKey> keys = tileKeys(across);
    EXPECT_EQ(keys, (std::vector<TileKey>{{1, 1, 0}, {1, 0, 0}, {1, 1, 1}, {1, 0, 1}}));

    // A view larger than the world: every tile once, no row beyond the poles.
    const TileRange world = visibleTileRange({{80, 0}, 0, 0}, {2000, 2000});
    EXPECT_EQ(world.minY, 0);
    EXPECT_EQ(world.maxY, 0);
    EXPECT_EQ(tileKeys(world), (std::vector<TileKey>{{0, 0, 0}}));

    EXPECT_EQ(tileZoom(25), maxTileZoom);
    EXPECT_EQ(tileZoom(-1), 0);
}

} // namespace
} // namespace korvanta
