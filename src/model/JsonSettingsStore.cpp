#include "model/JsonSettingsStore.h"

#include "model/SettingJson.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

namespace korvanta {

JsonSettingsStore::JsonSettingsStore(const QString &folder, QObject *parent)
    : SettingsStore(parent)
    , folder_(folder)
    , filePath_(QDir(folder).filePath(QStringLiteral("settings.json"))) {
    // The folder is watched too: it sees the file appear, and an atomic replacement by another program.
    QDir().mkpath(folder_);
    watcher_.addPath(folder_);
    settings_ = readFile();
    watchFile();
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &JsonSettingsStore::reloadIfChangedOutside);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this,
            &JsonSettingsStore::reloadIfChangedOutside);
}

QString JsonSettingsStore::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

SettingValue JsonSettingsStore::value(const QString &key) const {
    return settingFromJson(settings_.value(key));
}

void JsonSettingsStore::setValue(const QString &key, const SettingValue &value) {
    // Removing a key that is not there changes nothing, so it must not replace a corrupt file.
    if (!value.isAbsent() || settings_.contains(key)) {
        if (value.isAbsent())
            settings_.remove(key);
        else
            settings_.insert(key, settingToJson(value));
        writeFile();
    }
    emit changed();
}

QJsonObject JsonSettingsStore::readFile() const {
    // Only a regular file is opened: a FIFO in its place would block the app.
    if (!QFileInfo(filePath_).isFile()) return {};
    QFile file(filePath_);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

void JsonSettingsStore::writeFile() const {
    QDir().mkpath(folder_);
    QSaveFile file(filePath_);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(QJsonDocument(settings_).toJson());
    file.commit();
}

// A watched file that is replaced or removed drops out of the watch; the new one is watched again.
void JsonSettingsStore::watchFile() {
    if (!watcher_.files().contains(filePath_) && QFileInfo::exists(filePath_)) watcher_.addPath(filePath_);
}

// Our own writes also wake the watcher; they match what is held, so they signal nothing twice.
void JsonSettingsStore::reloadIfChangedOutside() {
    watchFile();
    QJsonObject current = readFile();
    if (current == settings_) return;
    settings_ = std::move(current);
    emit changed();
}

} // namespace korvanta
