#include "detail/map/MapTiles.h"

#include "detail/map/TileLoader.h"
#include "detail/map/TileRange.h"
#include "detail/map/WebMercator.h"

#include <cmath>

namespace korvanta {
namespace {

// A coarser tile stands in for a missing one down to this many levels up.
constexpr int fallbackLevels = 4;

} // namespace

TileLayout tileLayout(const MapCamera &camera, ViewportSize viewport, TileLoader &tiles) {
    const TileRange range = visibleTileRange(camera, viewport);
    const int count = 1 << range.zoom;
    // Positions are kept near the view's so that the scene graph's single-precision floats stay exact.
    const WorldPoint center = worldPoint(camera.center, range.zoom);
    const double scale = std::exp2(camera.zoom - range.zoom);
    TileLayout layout;
    layout.placement.translate(viewport.width / 2, viewport.height / 2);
    layout.placement.rotate(camera.rotation);
    layout.placement.scale(scale, scale);
    layout.placement.translate(range.minX * tileSize - center.x, range.minY * tileSize - center.y);
    for (int y = range.minY; y <= range.maxY; ++y) {
        for (int x = range.minX; x <= range.maxX; ++x) {
            const QRectF target((x - range.minX) * tileSize, (y - range.minY) * tileSize, tileSize, tileSize);
            const TileKey key{range.zoom, ((x % count) + count) % count, y};
            for (int up = 0; up <= fallbackLevels && up <= key.z; ++up) {
                const QImage image = tiles.tile({key.z - up, key.x >> up, key.y >> up});
                if (image.isNull()) continue;
                const double part = static_cast<double>(image.width()) / (1 << up);
                const QRectF source((key.x & ((1 << up) - 1)) * part, (key.y & ((1 << up) - 1)) * part, part,
                                    part);
                layout.tiles.push_back({image, source, target});
                break;
            }
        }
    }
    return layout;
}

} // namespace korvanta
