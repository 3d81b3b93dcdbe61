#include "detail/map/TileSource.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>

namespace korvanta {
namespace {

QString filled(QString urlTemplate, TileKey key) {
    return urlTemplate.replace(QStringLiteral("{z}"), QString::number(key.z))
        .replace(QStringLiteral("{x}"), QString::number(key.x))
        .replace(QStringLiteral("{y}"), QString::number(key.y));
}

} // namespace

bool isAllowedTileTemplate(const QString &urlTemplate) {
    for (const char *placeholder : {"{z}", "{x}", "{y}"})
        if (!urlTemplate.contains(QLatin1StringView(placeholder))) return false;
    const QUrl address(filled(urlTemplate, {}), QUrl::StrictMode);
    if (!address.isValid()) return false;
    if (address.scheme() == u"file") return address.host().isEmpty() && QDir::isAbsolutePath(address.path());
    if (address.host().isEmpty()) return false;
    if (address.scheme() == u"https") return true;
    // A name such as "localhost" could resolve anywhere; only a literal loopback address counts.
    return address.scheme() == u"http" && QHostAddress(address.host()).isLoopback();
}

std::optional<TileSource> configuredTileSource(const QString &settingsFile,
                                               const QProcessEnvironment &environment) {
    TileSource source;
    if (const QString fromEnvironment = environment.value(QStringLiteral("KORVANTA_TILE_URL"));
        !fromEnvironment.isEmpty()) {
        source = {fromEnvironment, environment.value(QStringLiteral("KORVANTA_TILE_ATTRIBUTION"))};
    } else {
        // Only a regular file is opened: a FIFO in its place would block the app.
        if (!QFileInfo(settingsFile).isFile()) return std::nullopt;
        QFile file(settingsFile);
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        const QJsonObject settings = QJsonDocument::fromJson(file.readAll()).object();
        source = {settings.value(u"tileURLTemplate").toString(),
                  settings.value(u"tileAttribution").toString()};
    }
    if (!isAllowedTileTemplate(source.urlTemplate)) return std::nullopt;
    return source;
}

QUrl tileAddress(const QString &urlTemplate, TileKey key) {
    return QUrl(filled(urlTemplate, key));
}

QString tileCacheFileName(const QString &urlTemplate, TileKey key) {
    const QByteArray hash = QCryptographicHash::hash(urlTemplate.toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("%1-%2-%3-%4")
        .arg(QString::fromLatin1(hash.toHex().left(16)))
        .arg(key.z)
        .arg(key.x)
        .arg(key.y);
}

} // namespace korvanta
