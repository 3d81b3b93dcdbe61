#pragma once

#include "model/SettingsStore.h"

#include <QFileSystemWatcher>
#include <QJsonObject>

namespace korvanta {

// Settings kept in `settings.json` in a folder (the app's XDG config folder in production). Every change
// is written at once and atomically; edits of the file by other programs are picked up while it runs.
//
// Form: a boolean is a JSON boolean, a list of texts an array of strings, bytes an object
// {"base64": "..."}, a list of bytes an array of such objects. Anything else reads as `other` and is
// kept in the file as it is.
class JsonSettingsStore : public SettingsStore {
    Q_OBJECT
public:
    explicit JsonSettingsStore(const QString &folder, QObject *parent = nullptr);

    // QStandardPaths::AppConfigLocation.
    static QString defaultFolder();

    SettingValue value(const QString &key) const override;
    void setValue(const QString &key, const SettingValue &value) override;

private:
    QJsonObject readFile() const;
    void writeFile() const;
    void watchFile();
    void reloadIfChangedOutside();

    QString folder_;
    QString filePath_;
    // The file's content as last read or written; a corrupt or unreadable file counts as empty.
    QJsonObject settings_;
    QFileSystemWatcher watcher_;
};

} // namespace korvanta
