#include "fakes/InMemorySettingsStore.h"

namespace korvanta {

void InMemorySettingsStore::setValue(const QString &key, const SettingValue &value) {
    if (value.isAbsent())
        values_.remove(key);
    else
        values_.insert(key, value);
    writes_.append(key);
    emit changed();
}

} // namespace korvanta
