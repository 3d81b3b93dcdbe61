#include "app/AppOptions.h"
#include "app/DottedVersion.h"
#include "app/FileDialogFolderPicker.h"
#include "app/ScriptedRun.h"
#include "app/UnitsSetting.h"
#include "app/UpdateChecker.h"
#include "app/UpdateFeedAddress.h"
#include "app/WindowGeometry.h"
#include "core/FreedMemoryReuse.h"
#include "detail/map/MapTileSettings.h"
#include "model/JsonSettingsStore.h"
#include "model/KorvantaModel.h"
#include "model/LocalFolderAccess.h"
#include "model/ThreadPoolExecutor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcessEnvironment>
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

namespace {

// The arguments as QCoreApplication::arguments() gives them, for use before there is an application.
QStringList commandLineOf(int argc, char *argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

} // namespace

int main(int argc, char *argv[]) {
    using namespace korvanta;

    QElapsedTimer sinceStart;
    sinceStart.start();
    keepFreedMemoryForReuse();

    QApplication::setApplicationName(QStringLiteral("korvanta"));
    QApplication::setApplicationVersion(QStringLiteral(KORVANTA_VERSION));
    if (asksForHelpOrVersion(commandLineOf(argc, argv))) {
        // Before the QApplication, which needs a display that the answer does not.
        const QCoreApplication answering(argc, argv);
        answerHelpOrVersion(answering);
    }

    // Widgets only for the folder chooser; the window is Qt Quick.
    QApplication application(argc, argv);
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

    // Read from the one store: nothing else opens the settings file.
    const MapTileSettings mapTileSettings(settings, QProcessEnvironment::systemEnvironment());
    UpdateChecker updateChecker(DottedVersion::parse(KORVANTA_VERSION).value());
    updateChecker.setFeedAddress(
        configuredFeedAddress(settings, QUrl(QStringLiteral(KORVANTA_UPDATE_FEED_URL))));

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
    if (startKindOf(*options) != StartKind::asUsual) run.start();
    return QApplication::exec();
}
