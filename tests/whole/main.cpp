#include "QuickTestMain.h"

#include <QApplication>
#include <QStandardPaths>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(KorvantaPlugin)
Q_IMPORT_QML_PLUGIN(Korvanta_ContentPlugin)
Q_IMPORT_QML_PLUGIN(Korvanta_DetailPlugin)
Q_IMPORT_QML_PLUGIN(Korvanta_MapPlugin)
Q_IMPORT_QML_PLUGIN(Korvanta_OverviewPlugin)

// The application's own kind of application object. The standard folders are the test ones, so that
// nothing the app reads by itself (the map's tile settings, its caches) comes from the user's own.
int main(int argc, char **argv) {
    QStandardPaths::setTestModeEnabled(true);
    return korvanta::runQuickTests<QApplication>(argc, argv);
}
