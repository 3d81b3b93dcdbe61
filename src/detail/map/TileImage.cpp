#include "detail/map/TileImage.h"

#include <QImageReader>

namespace korvanta {

QImage decodeTileImage(QIODevice &device) {
    QImageReader reader(&device);
    const QSize size = reader.size();
    // A format that cannot tell its size without decoding is refused as well.
    if (!size.isValid() || size.width() > maxTileSide || size.height() > maxTileSide) return {};
    return reader.read();
}

} // namespace korvanta
