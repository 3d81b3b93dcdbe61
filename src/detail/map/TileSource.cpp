#include "detail/map/TileSource.h"

#include "model/SettingsStore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QHostAddress>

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

std::optional<TileSource> configuredTileSource(const SettingsStore &settings,
                                               const QProcessEnvironment &environment) {
    const auto storedText = [&](const QString &key) {
        return settings.value(key).toText().value_or(QString());
    };
    TileSource source;
    if (const QString fromEnvironment = environment.value(QStringLiteral("KORVANTA_TILE_URL"));
        !fromEnvironment.isEmpty()) {
        source = {fromEnvironment, environment.value(QStringLiteral("KORVANTA_TILE_ATTRIBUTION"))};
    } else {
        source = {storedText(QStringLiteral("tileURLTemplate")),
                  storedText(QStringLiteral("tileAttribution"))};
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
