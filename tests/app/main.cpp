#include "QuickTestMain.h"

#include <QApplication>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(KorvantaPlugin)
Q_IMPORT_QML_PLUGIN(Korvanta_ContentPlugin)
Q_IMPORT_QML_PLUGIN(Korvanta_DetailPlugin)
Q_IMPORT_QML_PLUGIN(Korvanta_MapPlugin)
Q_IMPORT_QML_PLUGIN(Korvanta_OverviewPlugin)

// The update checker's network replies arrive through the event loop; the main window needs the app's
// kind of application (QTest's key functions look for widgets when Widgets is linked).
int main(int argc, char **argv) {
    return korvanta::runQuickTests<QApplication>(argc, argv);
}
