#include "detail/map/TileCacheTrim.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThreadPool>
#include <algorithm>
#include <vector>

namespace korvanta {

namespace {

class TrimPool : public QThreadPool {
public:
    TrimPool() { setMaxThreadCount(1); }
};

} // namespace

int trimTileCache(const QString &folder, qint64 maxBytes) {
    static const QRegularExpression tileName(QStringLiteral("^[0-9a-f]{16}-\\d+-\\d+-\\d+$"));
    struct Tile {
        QString path;
        QDateTime used;
        qint64 bytes;
    };
    std::vector<Tile> tiles;
    qint64 total = 0;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks); it.hasNext();) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (!tileName.match(info.fileName()).hasMatch()) continue;
        tiles.push_back({info.filePath(), info.lastModified(), info.size()});
        total += info.size();
    }
    if (total <= maxBytes) return 0;
    std::ranges::sort(tiles, {}, &Tile::used);
    int deleted = 0;
    for (const Tile &tile : tiles) {
        if (total <= maxBytes) break;
        if (!QFile::remove(tile.path)) continue;
        total -= tile.bytes;
        ++deleted;
    }
    return deleted;
}

void trimTileCacheInBackground(const QString &folder, qint64 maxBytes) {
    static TrimPool pool;
    pool.start([folder, maxBytes] { trimTileCache(folder, maxBytes); });
}

} // namespace korvanta
