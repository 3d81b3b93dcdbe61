#pragma once

#include "detail/map/MapCamera.h"

#include <QImage>
#include <QRectF>
#include <QTransform>
#include <vector>

namespace korvanta {

class TileLoader;

// A part of an image laid on the map: `source` in the image's pixels, `target` in the points of the
// layer it lies on.
struct PlacedImage {
    QImage image;
    QRectF source;
    QRectF target;
};

// The tiles at hand under the view, in world points at the tile zoom from the north-west corner of the
// first tile, and the transform that lays them on the view. A tile not loaded yet is stood in for by a
// part of a coarser one that is.
struct TileLayout {
    QTransform placement;
    std::vector<PlacedImage> tiles;
};

TileLayout tileLayout(const MapCamera &camera, ViewportSize viewport, TileLoader &tiles);

} // namespace korvanta
