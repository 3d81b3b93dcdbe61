#pragma once

#include <QString>
#include <QtGlobal>

namespace korvanta {

// The disk cache of tiles is kept under this many bytes.
inline constexpr qint64 maxTileCacheBytes = 200LL * 1024 * 1024;

// Deletes the least recently used tiles in `folder` until those left take at most `maxBytes`. A tile's
// use is its file's modification time, which the loader renews on each read. Only files named as the
// cache names tiles are counted or deleted. Returns how many were deleted.
int trimTileCache(const QString &folder, qint64 maxBytes);

// The same on a thread of its own, so that walking a large folder never holds up the view. Trims run one
// after the other, never on Qt's global pool, which the raster painter needs.
void trimTileCacheInBackground(const QString &folder, qint64 maxBytes);

} // namespace korvanta
