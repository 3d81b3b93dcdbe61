#pragma once

#include <QImage>

class QIODevice;

namespace korvanta {

// Tiles are 256 or 512 pixels a side; a few kilobytes of PNG can name an image of gigabytes.
inline constexpr int maxTileSide = 1024;

// The tile's image read from `device`, or a null image when it holds no image or one wider or higher than
// maxTileSide. The size is read from the image's header, before any pixel is decoded.
QImage decodeTileImage(QIODevice &device);

} // namespace korvanta
