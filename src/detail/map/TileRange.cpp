#include "detail/map/TileRange.h"

#include "detail/map/WebMercator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace korvanta {

int tileZoom(double cameraZoom) {
    return std::clamp(static_cast<int>(std::lround(cameraZoom)), 0, maxTileZoom);
}

TileRange visibleTileRange(const MapCamera &camera, ViewportSize viewport) {
    const int zoom = tileZoom(camera.zoom);
    double minX = std::numeric_limits<double>::infinity(), maxX = -minX;
    double minY = minX, maxY = -minX;
    const double a = camera.rotation * std::numbers::pi / 180;
    const double scale = std::exp2(zoom - camera.zoom);
    const WorldPoint center = worldPoint(camera.center, zoom);
    for (ScreenPoint corner :
         {ScreenPoint{0, 0}, ScreenPoint{viewport.width, 0}, ScreenPoint{0, viewport.height},
          ScreenPoint{viewport.width, viewport.height}}) {
        // The corner's world position, worked out without clamping, so that a view reaching past the
        // poles still finds it.
        const double dx = corner.x - viewport.width / 2;
        const double dy = corner.y - viewport.height / 2;
        const double x = center.x + (dx * std::cos(a) + dy * std::sin(a)) * scale;
        const double y = center.y + (-dx * std::sin(a) + dy * std::cos(a)) * scale;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    const int last = (1 << zoom) - 1;
    // A corner exactly on a tile edge needs no tile beyond it.
    const auto lastTouched = [](double edge) { return static_cast<int>(std::ceil(edge / tileSize)) - 1; };
    return {zoom, static_cast<int>(std::floor(minX / tileSize)), lastTouched(maxX),
            std::clamp(static_cast<int>(std::floor(minY / tileSize)), 0, last),
            std::clamp(lastTouched(maxY), 0, last)};
}

std::vector<TileKey> tileKeys(const TileRange &range) {
    const int count = 1 << range.zoom;
    const int columns = std::min(range.maxX - range.minX + 1, count);
    std::vector<TileKey> keys;
    for (int y = range.minY; y <= range.maxY; ++y)
        for (int i = 0; i < columns; ++i) {
            const int x = range.minX + i;
            keys.push_back({range.zoom, ((x % count) + count) % count, y});
        }
    return keys;
}

} // namespace korvanta
