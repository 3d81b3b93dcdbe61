#pragma once

#include "model/SettingsStore.h"

#include <QFileSystemWatcher>
#include <QJsonObject>
#include <optional>

namespace korvanta {

// Settings kept in `settings.json` in a folder (the app's XDG config folder in production). Every change
// is written at once and atomically, under the lock `settings.json.lock` beside it, changing only the
// key written: other instances of the app share the file. Edits of the file by other programs are
// picked up while it runs.
// A file that cannot be read is never overwritten: before the first write it is moved aside, as
// `settings.json.unreadable-<UTC time>`, and the move is reported on stderr.
//
// Form: a boolean is a JSON boolean, a text a string, a list of texts an array of strings, bytes an
// object {"base64": "..."}, a list of bytes an array of such objects. Anything else reads as `other` and
// is kept in the file as it is.
//
// It is the app's one reader of the file: whatever else needs a setting (the update feed, the map's
// tiles) asks the store.
class JsonSettingsStore : public SettingsStore {
    Q_OBJECT
public:
    explicit JsonSettingsStore(const QString &folder, QObject *parent = nullptr);

    // QStandardPaths::AppConfigLocation.
    static QString defaultFolder();

    SettingValue value(const QString &key) const override;
    void setValue(const QString &key, const SettingValue &value) override;

private:
    std::optional<QJsonObject> readFile() const;
    void writeChange(const QString &key, const SettingValue &value);
    bool keepUnreadableFileAside() const;
    void watchFile();
    void reloadIfChangedOutside();

    QString folder_;
    QString filePath_;
    // The file's content as last read or written. A file that cannot be read counts as empty at the
    // start, and leaves the values held unchanged later.
    QJsonObject settings_;
    QFileSystemWatcher watcher_;
};

} // namespace korvanta
