#include "detail/map/MapTileSettings.h"

#include "detail/map/TileSource.h"
#include "model/JsonSettingsStore.h"

#include <QDir>
#include <QProcessEnvironment>

namespace korvanta {

MapTileSettings::MapTileSettings(QObject *parent)
    : QObject(parent) {
    const auto source = configuredTileSource(
        QDir(JsonSettingsStore::defaultFolder()).filePath(QStringLiteral("settings.json")),
        QProcessEnvironment::systemEnvironment());
    if (!source) return;
    urlTemplate_ = source->urlTemplate;
    attribution_ = source->attribution;
}

} // namespace korvanta
