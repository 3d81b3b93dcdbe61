#include "app/DottedVersion.h"
#include "app/UpdateChecker.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QUrl>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(KorvantaPlugin)
Q_IMPORT_QML_PLUGIN(Korvanta_ContentPlugin)

int main(int argc, char *argv[]) {
    using namespace korvanta;

    // Widgets only for the folder chooser; the window is Qt Quick.
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("korvanta"));
    QApplication::setApplicationVersion(QStringLiteral(KORVANTA_VERSION));
    // Fusion looks the same everywhere and follows the palette, light or dark.
    QQuickStyle::setStyle(QStringLiteral("Fusion"));

    UpdateChecker updateChecker(DottedVersion::parse(KORVANTA_VERSION).value());
    updateChecker.setFeedAddress(QUrl(QStringLiteral(KORVANTA_UPDATE_FEED_URL)));

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.setInitialProperties({{QStringLiteral("updateChecker"), QVariant::fromValue(&updateChecker)}});
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Korvanta/Main.qml")));
    if (engine.rootObjects().isEmpty()) return 1;
    return QApplication::exec();
}
