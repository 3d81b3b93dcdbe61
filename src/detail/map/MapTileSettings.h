#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace korvanta {

// The tile source the user set up (KORVANTA_TILE_URL, else the settings file), read once at start-up,
// for the map's tileURLTemplate and tileAttribution. Both empty when none is set up or it is not allowed.
class MapTileSettings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QString urlTemplate READ urlTemplate CONSTANT)
    Q_PROPERTY(QString attribution READ attribution CONSTANT)

public:
    explicit MapTileSettings(QObject *parent = nullptr);

    QString urlTemplate() const { return urlTemplate_; }
    QString attribution() const { return attribution_; }

private:
    QString urlTemplate_;
    QString attribution_;
};

} // namespace korvanta
