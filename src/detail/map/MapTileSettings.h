#pragma once

#include "detail/map/TileSource.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

class QJSEngine;
class QProcessEnvironment;
class QQmlEngine;

namespace korvanta {

class SettingsStore;

// The tile source the user set up (KORVANTA_TILE_URL, else the settings), read once at start-up, for the
// map's tileURLTemplate and tileAttribution. Both empty when none is set up or it is not allowed.
//
// The app makes the one instance from its settings store before QML loads, and QML is handed that
// instance: the map never reads the settings file on its own.
class MapTileSettings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QString urlTemplate READ urlTemplate CONSTANT)
    Q_PROPERTY(QString attribution READ attribution CONSTANT)

public:
    MapTileSettings(const SettingsStore &settings, const QProcessEnvironment &environment,
                    QObject *parent = nullptr);
    ~MapTileSettings() override;

    // For the QML engine: the app's instance, or where no app made one (a test of a view) one without a
    // source, which the engine owns.
    static MapTileSettings *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    QString urlTemplate() const { return source_ ? source_->urlTemplate : QString(); }
    QString attribution() const { return source_ ? source_->attribution : QString(); }

private:
    MapTileSettings() = default;

    // QML singletons are made by the engine; this is how it finds the one the app made.
    inline static MapTileSettings *appInstance_ = nullptr;

    std::optional<TileSource> source_;
};

} // namespace korvanta
