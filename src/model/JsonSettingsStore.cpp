#include "model/JsonSettingsStore.h"

#include "model/SettingJson.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvanta {

namespace {

constexpr int lockWaitMs = 2000;

} // namespace

JsonSettingsStore::JsonSettingsStore(const QString &folder, QObject *parent)
    : SettingsStore(parent)
    , folder_(folder)
    , filePath_(QDir(folder).filePath(QStringLiteral("settings.json"))) {
    // The folder is watched too: it sees the file appear, and an atomic replacement by another program.
    QDir().mkpath(folder_);
    watcher_.addPath(folder_);
    settings_ = readFile().value_or(QJsonObject());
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
    writeChange(key, value);
    emit changed();
}

// Another window of the app may have written since this store last read the file: each write re-reads
// it under a lock and changes only its own key, so that the other's keys stay as that one wrote them.
void JsonSettingsStore::writeChange(const QString &key, const SettingValue &value) {
    QDir().mkpath(folder_);
    QLockFile lock(filePath_ + QStringLiteral(".lock"));
    // The lock is held only for a read and a write. One that is still held after that long belongs to
    // a process that hangs, which must not hang this app too: write without it.
    lock.tryLock(lockWaitMs);

    const std::optional<QJsonObject> current = readFile();
    QJsonObject settings = current.value_or(settings_);
    // Removing a key that is not there changes nothing, so it must not replace an unreadable file.
    if (value.isAbsent() && !settings.contains(key)) return;
    if (value.isAbsent())
        settings.remove(key);
    else
        settings.insert(key, settingToJson(value));
    settings_ = std::move(settings);

    // The user's file is never overwritten with less than it held: bytes that the store could not read
    // stay beside it.
    if (!current && !keepUnreadableFileAside()) return;
    QSaveFile file(filePath_);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(QJsonDocument(settings_).toJson());
    file.commit();
}

// Nothing when the file exists but holds no JSON object (it does not parse, holds another JSON value, or
// is no regular file); a file that is not there holds no settings.
std::optional<QJsonObject> JsonSettingsStore::readFile() const {
    // Opened without blocking and checked on the descriptor: a FIFO in the file's place, even one put
    // there a moment ago, must not block the app.
    const int descriptor =
        open(QFile::encodeName(filePath_).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) return errno == ENOENT ? std::optional(QJsonObject()) : std::nullopt;
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        close(descriptor);
        return std::nullopt;
    }
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    return document.object();
}

bool JsonSettingsStore::keepUnreadableFileAside() const {
    const QString keptName =
        QStringLiteral("settings.json.unreadable-") +
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss.zzz'Z'"));
    // Renames without replacing a file of that name, so that no earlier kept file is lost.
    if (!QDir(folder_).rename(QStringLiteral("settings.json"), keptName)) {
        qWarning().noquote() << "korvanta:" << filePath_
                             << "could not be read, nor moved aside; settings are not saved";
        return false;
    }
    qWarning().noquote() << "korvanta:" << filePath_ << "could not be read; it is kept as" << keptName
                         << "and the settings are written anew";
    return true;
}

// A watched file that is replaced or removed drops out of the watch; the new one is watched again.
void JsonSettingsStore::watchFile() {
    if (!watcher_.files().contains(filePath_) && QFileInfo::exists(filePath_)) watcher_.addPath(filePath_);
}

// Our own writes also wake the watcher; they match what is held, so they signal nothing twice.
void JsonSettingsStore::reloadIfChangedOutside() {
    watchFile();
    // A file caught halfway through an edit, or broken by one, changes nothing: the values held stay.
    std::optional<QJsonObject> current = readFile();
    if (!current || *current == settings_) return;
    settings_ = std::move(*current);
    emit changed();
}

} // namespace korvanta
