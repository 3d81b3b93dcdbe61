#pragma once

#include "detail/map/TileRange.h"

#include <QProcessEnvironment>
#include <QString>
#include <QUrl>
#include <optional>

namespace korvanta {

class SettingsStore;

// Where the map's imagery comes from: an address template with {z}, {x} and {y} in it, and the provider's
// attribution text (may be empty).
struct TileSource {
    QString urlTemplate;
    QString attribution;

    friend bool operator==(const TileSource &, const TileSource &) = default;
};

// Whether tiles may be fetched from the template: it names all three of {z}, {x} and {y}, and is HTTPS
// with a host, a file:// address with an absolute path, or plain HTTP only to a literal loopback address.
bool isAllowedTileTemplate(const QString &urlTemplate);

// The source the user set up: KORVANTA_TILE_URL (and KORVANTA_TILE_ATTRIBUTION) when set, else the texts
// "tileURLTemplate" (and "tileAttribution") in the settings. None when neither names a template or the
// template is not allowed, so that nothing is fetched.
std::optional<TileSource> configuredTileSource(const SettingsStore &settings,
                                               const QProcessEnvironment &environment);

// The tile's address: the template with the three numbers put in; nothing else of the template changes.
QUrl tileAddress(const QString &urlTemplate, TileKey key);

// The name of the tile's file in the disk cache, made only of digits, lower-case hex and dashes: a hash of
// the template (so two providers never share a file) and the three numbers.
QString tileCacheFileName(const QString &urlTemplate, TileKey key);

} // namespace korvanta
