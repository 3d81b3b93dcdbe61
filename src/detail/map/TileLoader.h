#pragma once

#include "detail/map/TileRange.h"
#include "detail/map/TileSource.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSet>
#include <QString>
#include <optional>
#include <vector>

class QNetworkReply;

namespace korvanta {

// Fetches the map's raster tiles from the user's source and keeps them: in memory, and for network
// sources on disk in `cacheFolder`, under names that depend only on the template and the tile numbers,
// the least recently used trimmed away beyond maxTileCacheBytes when the loader starts and as it writes.
// Without a source it fetches nothing. A tile of more than 4 MiB, or an image wider or higher than
// maxTileSide, fails; a tile that failed is not asked for again while the loader lives.
class TileLoader : public QObject {
    Q_OBJECT

public:
    TileLoader(std::optional<TileSource> source, QString cacheFolder, QObject *parent = nullptr);

    const std::optional<TileSource> &source() const { return source_; }

    // The tile's image from memory or the disk cache, or a null image when it is not at hand.
    QImage tile(TileKey key);

    // The tiles the view shows now, nearest first: those not at hand are fetched, a few at a time, and
    // tiles wanted before but no longer are not fetched.
    void setWantedTiles(const std::vector<TileKey> &keys);

signals:
    void tileLoaded(int z, int x, int y);
    void tileFailed(int z, int x, int y);

private:
    void startFetches();
    void finish(QNetworkReply *reply, TileKey key);
    QString cachePath(TileKey key) const;
    bool isNetworkSource() const;

    std::optional<TileSource> source_;
    QString cacheFolder_;
    QNetworkAccessManager network_;
    QCache<QString, QImage> memory_;
    std::vector<TileKey> queue_;
    QSet<QString> inFlight_;
    QSet<QString> failed_;
    int writesSinceTrim_ = 0;
};

} // namespace korvanta
