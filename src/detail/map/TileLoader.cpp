#include "detail/map/TileLoader.h"

#include "detail/map/TileCacheTrim.h"
#include "detail/map/TileImage.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QtGlobal>

namespace korvanta {
namespace {

constexpr int maxFetches = 6;
// A tile is a few tens of kilobytes; anything far larger is not one.
constexpr qint64 maxTileBytes = 4 * 1024 * 1024;
constexpr int transferTimeoutMs = 15000;
// About 250 tiles of 256 × 256 pixels.
constexpr int memoryCostKilobytes = 64 * 1024;
// The disk cache is trimmed again after this many new tiles, some megabytes.
constexpr int writesPerTrim = 256;

QString keyText(TileKey key) {
    return QStringLiteral("%1/%2/%3").arg(key.z).arg(key.x).arg(key.y);
}

int costKilobytes(const QImage &image) {
    return static_cast<int>(image.sizeInBytes() / 1024) + 1;
}

} // namespace

TileLoader::TileLoader(std::optional<TileSource> source, QString cacheFolder, QObject *parent)
    : QObject(parent)
    , source_(std::move(source))
    , cacheFolder_(std::move(cacheFolder))
    , memory_(memoryCostKilobytes) {
    network_.setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    network_.setTransferTimeout(transferTimeoutMs);
    if (isNetworkSource()) trimTileCacheInBackground(cacheFolder_, maxTileCacheBytes);
}

QImage TileLoader::tile(TileKey key) {
    if (!source_) return {};
    const QString text = keyText(key);
    if (const QImage *image = memory_.object(text)) return *image;
    if (!isNetworkSource()) return {};
    QFile file(cachePath(key));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QImage image = decodeTileImage(file);
    if (image.isNull()) return {};
    // The time of the last use, by which the cache is trimmed.
    file.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
    memory_.insert(text, new QImage(image), costKilobytes(image));
    return image;
}

void TileLoader::setWantedTiles(const std::vector<TileKey> &keys) {
    if (!source_) return;
    queue_.clear();
    for (TileKey key : keys) {
        const QString text = keyText(key);
        if (failed_.contains(text) || inFlight_.contains(text) || !tile(key).isNull()) continue;
        queue_.push_back(key);
    }
    startFetches();
}

void TileLoader::startFetches() {
    while (inFlight_.size() < maxFetches && !queue_.empty()) {
        const TileKey key = queue_.front();
        queue_.erase(queue_.begin());
        QNetworkRequest request(tileAddress(source_->urlTemplate, key));
        request.setHeader(QNetworkRequest::UserAgentHeader,
                          QStringLiteral("Korvanta/%1").arg(QCoreApplication::applicationVersion()));
        QNetworkReply *reply = network_.get(request);
        inFlight_.insert(keyText(key));
        // Qt stops reading once the tile is too large to be one, and readyRead tells so at once
        // (downloadProgress comes at most every 100 ms, by when Qt would have read on and on).
        reply->setReadBufferSize(maxTileBytes + 1);
        connect(reply, &QNetworkReply::readyRead, reply, [reply] {
            if (reply->bytesAvailable() > maxTileBytes) reply->abort();
        });
        connect(reply, &QNetworkReply::finished, this, [this, reply, key] { finish(reply, key); });
    }
}

void TileLoader::finish(QNetworkReply *reply, TileKey key) {
    reply->deleteLater();
    const QString text = keyText(key);
    inFlight_.remove(text);
    const QByteArray bytes = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QImage image = decodeTileImage(buffer);
    if (image.isNull()) {
        failed_.insert(text);
        emit tileFailed(key.z, key.x, key.y);
    } else {
        if (isNetworkSource() && QDir().mkpath(cacheFolder_)) {
            QSaveFile file(cachePath(key));
            if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit() &&
                ++writesSinceTrim_ == writesPerTrim) {
                writesSinceTrim_ = 0;
                trimTileCacheInBackground(cacheFolder_, maxTileCacheBytes);
            }
        }
        memory_.insert(text, new QImage(image), costKilobytes(image));
        emit tileLoaded(key.z, key.x, key.y);
    }
    startFetches();
}

QString TileLoader::cachePath(TileKey key) const {
    return QDir(cacheFolder_).filePath(tileCacheFileName(source_->urlTemplate, key));
}

bool TileLoader::isNetworkSource() const {
    return source_ && tileAddress(source_->urlTemplate, {}).scheme() != u"file";
}

} // namespace korvanta
