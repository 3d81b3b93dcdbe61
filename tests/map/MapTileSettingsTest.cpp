#include "detail/map/MapTileSettings.h"

#include "fakes/InMemorySettingsStore.h"
#include "model/JsonSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace korvanta {
namespace {

// The template the map's QML sees, through an engine of its own.
QString templateSeenByQml() {
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(
        "import QtQml\nimport Korvanta.Map\nQtObject { property string seen: MapTileSettings.urlTemplate }",
        QUrl());
    const std::unique_ptr<QObject> object(component.create());
    if (!object) {
        ADD_FAILURE() << component.errorString().toStdString();
        return {};
    }
    return object->property("seen").toString();
}

TEST(MapTileSettings, QmlSeesTheSourceTheAppReadFromItsSettings) {
    InMemorySettingsStore settings;
    settings.setValue("tileURLTemplate", SettingValue::fromText("https://a.example/{z}/{x}/{y}.png"));
    {
        const MapTileSettings app(settings, QProcessEnvironment());
        EXPECT_EQ(templateSeenByQml(), "https://a.example/{z}/{x}/{y}.png");
        EXPECT_EQ(templateSeenByQml(), "https://a.example/{z}/{x}/{y}.png")
            << "each engine, the one instance";
    }
    EXPECT_EQ(templateSeenByQml(), "") << "after the app's instance is gone";
}

// A view under test, with no app around it, reads no settings file: not even one in the config folder.
TEST(MapTileSettings, WithoutTheAppsInstanceNoFileIsRead) {
    const QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QDir().mkpath(JsonSettingsStore::defaultFolder());
    QFile file(QDir(JsonSettingsStore::defaultFolder()).filePath("settings.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"tileURLTemplate": "https://a.example/{z}/{x}/{y}.png"})");
    file.close();

    EXPECT_EQ(templateSeenByQml(), "");
    qunsetenv("XDG_CONFIG_HOME"); // the test programs run without it
}

} // namespace
} // namespace korvanta
