#include "app/AppOptions.h"
#include "app/DottedVersion.h"
#include "app/FileDialogFolderPicker.h"
#include "app/ScriptedRun.h"
#include "app/UnitsSetting.h"
#include "app/UpdateChecker.h"
#include "app/UpdateFeedAddress.h"
#include "app/WindowGeometry.h"
#include "core/FreedMemoryReuse.h"
#include "model/JsonSettingsStore.h"
#include "model/KorvantaModel.h"
#include "model/LocalFolderAccess.h"
#include "model/ThreadPoolExecutor.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QUrl>
#include <QtQml/QQmlExtensionPlugin>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(KorvantaPlugin)
Q_IMPORT_QML_PLUGIN(Korvanta_ContentPlugin)
Q_IMPORT_QML_PLUGIN(Korvanta_DetailPlugin)
Q_IMPORT_QML_PLUGIN(Korvanta_MapPlugin)
Q_IMPORT_QML_PLUGIN(Korvanta_OverviewPlugin)

int main(int argc, char *argv[]) {
    using namespace korvanta;

    QElapsedTimer sinceStart;
    sinceStart.start();
    keepFreedMemoryForReuse();

    // Widgets only for the folder chooser; the window is Qt Quick.
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("korvanta"));
    QApplication::setApplicationVersion(QStringLiteral(KORVANTA_VERSION));
    // Fusion looks the same everywhere and follows the palette, light or dark.
    QQuickStyle::setStyle(QStringLiteral("Fusion"));

    QString optionsError;
    const std::optional<AppOptions> options = parseAppOptions(QApplication::arguments(), &optionsError);
    if (!options) {
        std::fprintf(stderr, "korvanta: %s\n", qPrintable(optionsError));
        return 2;
    }

    const QString settingsFolder = JsonSettingsStore::defaultFolder();
    JsonSettingsStore settings(settingsFolder);
    LocalFolderAccess folderAccess;
    ThreadPoolExecutor executor;
    // The one model, made before any window and kept until the process ends.
    KorvantaModel model(settings, folderAccess, executor);
    UnitsSetting unitsSetting(settings);
    FileDialogFolderPicker folderPicker(model);

    UpdateChecker updateChecker(DottedVersion::parse(KORVANTA_VERSION).value());
    updateChecker.setFeedAddress(
        configuredFeedAddress(QDir(settingsFolder).filePath(QStringLiteral("settings.json")),
                              QUrl(QStringLiteral(KORVANTA_UPDATE_FEED_URL))));

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.setInitialProperties(
        {{QStringLiteral("korvantaModel"), QVariant::fromValue(&model)},
         {QStringLiteral("updateChecker"), QVariant::fromValue(&updateChecker)},
         {QStringLiteral("unitsSetting"), QVariant::fromValue(&unitsSetting)},
         {QStringLiteral("folderPicker"), QVariant::fromValue<QObject *>(&folderPicker)}});
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Korvanta/Main.qml")));
    if (engine.rootObjects().isEmpty()) return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().front());
    if (!window) return 1;

    folderPicker.setParentWindow(window);
    const WindowGeometry geometry(settingsFolder, QSize(1200, 700));
    geometry.restore(*window);
    if (options->size) window->resize(*options->size);
    QObject::connect(&application, &QCoreApplication::aboutToQuit, [&] { geometry.save(*window); });
    window->show();

    ScriptedRun run(*options, model, *window, sinceStart);
    if (ScriptedRun::isNeeded(*options)) run.start();
    return QApplication::exec();
}
