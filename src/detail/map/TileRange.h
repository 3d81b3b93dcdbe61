#pragma once

#include "detail/map/MapCamera.h"

#include <vector>

namespace korvanta {

// One XYZ raster tile: column x from the antimeridian eastwards, row y from the north, both 0 … 2^z − 1.
struct TileKey {
    int z = 0;
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(const TileKey &, const TileKey &) = default;
};

// Tiles exist down to this zoom; closer cameras enlarge them.
inline constexpr int maxTileZoom = 19;

// The tile zoom whose tiles are nearest to their natural size at the camera's zoom.
int tileZoom(double cameraZoom);

// The columns and rows of tiles that cover the view at `zoom`, turned map included. Columns may lie
// outside 0 … 2^z − 1 (the world repeats east and west); rows are cut to the world.
struct TileRange {
    int zoom = 0;
    int minX = 0;
    int maxX = -1;
    int minY = 0;
    int maxY = -1;

    friend constexpr bool operator==(const TileRange &, const TileRange &) = default;
};

TileRange visibleTileRange(const MapCamera &camera, ViewportSize viewport);

// The tiles to fetch for the range, each column wrapped into the world; a world narrower than the view
// gives each tile once.
std::vector<TileKey> tileKeys(const TileRange &range);

} // namespace korvanta
