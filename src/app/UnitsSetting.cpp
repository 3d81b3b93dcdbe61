#include "app/UnitsSetting.h"

#include "model/SettingKeys.h"
#include "model/SettingsStore.h"

namespace korvanta {

UnitsSetting::UnitsSetting(SettingsStore &settings, const QLocale &locale, QObject *parent)
    : QObject(parent)
    , settings_(settings)
    , locale_(locale) {
    shown_ = useMetric();
    connect(&settings_, &SettingsStore::changed, this, &UnitsSetting::settingsChanged);
}

bool UnitsSetting::useMetric() const {
    const SettingValue stored = settings_.value(settingKeys::useMetric);
    if (stored.isAbsent()) return locale_.measurementSystem() == QLocale::MetricSystem;
    return stored.toBool().value_or(false);
}

void UnitsSetting::setUseMetric(bool useMetric) {
    settings_.setValue(settingKeys::useMetric, SettingValue::fromBool(useMetric));
}

void UnitsSetting::settingsChanged() {
    const bool stored = useMetric();
    if (stored == shown_) return;
    shown_ = stored;
    emit useMetricChanged();
}

} // namespace korvanta
