#include "detail/map/MapTileSettings.h"

#include <QJSEngine>

namespace korvanta {

MapTileSettings::MapTileSettings(const SettingsStore &settings, const QProcessEnvironment &environment,
                                 QObject *parent)
    : QObject(parent)
    , source_(configuredTileSource(settings, environment)) {
    appInstance_ = this;
}

MapTileSettings::~MapTileSettings() {
    if (appInstance_ == this) appInstance_ = nullptr;
}

MapTileSettings *MapTileSettings::create(QQmlEngine *, QJSEngine *) {
    if (!appInstance_) return new MapTileSettings();
    // The app owns its instance and outlives every engine; the engine must not delete it.
    QJSEngine::setObjectOwnership(appInstance_, QJSEngine::CppOwnership);
    return appInstance_;
}

} // namespace korvanta
