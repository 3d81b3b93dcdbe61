#include "QuickTestMain.h"

#include <QGuiApplication>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Korvanta_MapPlugin)

int main(int argc, char **argv) {
    return korvanta::runQuickTests<QGuiApplication>(argc, argv);
}
