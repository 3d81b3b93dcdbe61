#pragma once

#include "model/SettingsStore.h"

#include <QHash>
#include <QStringList>

namespace korvanta {

// Settings that live only as long as the object: for tests that must never touch a settings file.
class InMemorySettingsStore : public SettingsStore {
    Q_OBJECT
public:
    using SettingsStore::SettingsStore;

    SettingValue value(const QString &key) const override { return values_.value(key); }
    void setValue(const QString &key, const SettingValue &value) override;

    // The keys written or removed through the store, in order, so that a test sees writes of equal values.
    const QStringList &writes() const { return writes_; }

private:
    QHash<QString, SettingValue> values_;
    QStringList writes_;
};

} // namespace korvanta
