#include "QuickTestMain.h"

#include <QGuiApplication>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Korvanta_ContentPlugin)
Q_IMPORT_QML_PLUGIN(Korvanta_OverviewPlugin)

int main(int argc, char **argv) {
    return korvanta::runQuickTests<QGuiApplication>(argc, argv);
}
