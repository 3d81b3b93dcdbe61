#pragma once

#include "model/SettingValue.h"

#include <QObject>
#include <QString>

namespace korvanta {

// The app's persistent settings: typed values under text keys. Main thread only.
class SettingsStore : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual SettingValue value(const QString &key) const = 0;
    // Stores at once; an absent value removes the key.
    virtual void setValue(const QString &key, const SettingValue &value) = 0;
    void remove(const QString &key) { setValue(key, SettingValue()); }

signals:
    // After every write or removal made through the store (emitted before the call returns), and when
    // the settings were changed from outside.
    void changed();
};

} // namespace korvanta
