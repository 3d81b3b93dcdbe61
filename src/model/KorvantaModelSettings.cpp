#include "model/KorvantaModel.h"
#include "model/SeriesSetTexts.h"
#include "model/SettingKeys.h"
#include "model/SettingsStore.h"

namespace korvanta {

void KorvantaModel::readStoredSettings() {
    // Stored directly: reading the setting must not create it.
    useMetric_ = storedUseMetric();

    const SettingValue storedUseAGL = settings_.value(settingKeys::useAGL);
    if (!storedUseAGL.isAbsent()) setUseAGL(storedUseAGL.toBool().value_or(false));

    // An empty stored set, or one of unknown texts only, would leave no series to chart: keep the default.
    if (const auto series = storedDataSeries(settings_.value(settingKeys::enabledSeries));
        series && !series->empty())
        setEnabledSeries(*series);

    if (const auto series = storedDistanceSeries(settings_.value(settingKeys::enabledDistanceSeries)))
        setEnabledDistanceSeries(*series);
}

// The stored flag when the setting holds a value (one of another kind reads as false, as a non-boolean
// read as a boolean), else whether the locale measures in metric units.
bool KorvantaModel::storedUseMetric() const {
    const SettingValue stored = settings_.value(settingKeys::useMetric);
    if (stored.isAbsent()) return locale_.measurementSystem() == QLocale::MetricSystem;
    return stored.toBool().value_or(false);
}

// Taken over without writing it back: the change came from outside, and writing the locale's default in
// answer to a removal would put a value in the file that neither the user nor another window chose.
void KorvantaModel::userDefaultsDidChange() {
    const bool useMetric = storedUseMetric();
    if (useMetric == useMetric_) return;
    assign(useMetric_, useMetric, &KorvantaModel::useMetricChanged);
    recomputeDerivedData();
}

void KorvantaModel::setUseMetric(bool useMetric) {
    assign(useMetric_, useMetric, &KorvantaModel::useMetricChanged);
    settings_.setValue(settingKeys::useMetric, SettingValue::fromBool(useMetric_));
}

void KorvantaModel::setUseAGL(bool useAGL) {
    assign(useAGL_, useAGL, &KorvantaModel::useAGLChanged);
    settings_.setValue(settingKeys::useAGL, SettingValue::fromBool(useAGL_));
    recomputeDerivedData();
}

void KorvantaModel::setEnabledSeries(DataSeriesSet series) {
    assign(enabledSeries_, std::move(series), &KorvantaModel::enabledSeriesChanged);
    writeEnabledSeries();
}

void KorvantaModel::insertEnabledSeries(DataSeries series) {
    changeInPlace(
        enabledSeries_, [&](DataSeriesSet &set) { set.insert(series); },
        &KorvantaModel::enabledSeriesChanged);
    writeEnabledSeries();
}

void KorvantaModel::removeEnabledSeries(DataSeries series) {
    changeInPlace(
        enabledSeries_, [&](DataSeriesSet &set) { set.erase(series); }, &KorvantaModel::enabledSeriesChanged);
    writeEnabledSeries();
}

void KorvantaModel::setEnabledDistanceSeries(DistanceSeriesSet series) {
    assign(enabledDistanceSeries_, std::move(series), &KorvantaModel::enabledDistanceSeriesChanged);
    writeEnabledDistanceSeries();
}

void KorvantaModel::insertEnabledDistanceSeries(DistanceSeries series) {
    changeInPlace(
        enabledDistanceSeries_, [&](DistanceSeriesSet &set) { set.insert(series); },
        &KorvantaModel::enabledDistanceSeriesChanged);
    writeEnabledDistanceSeries();
}

void KorvantaModel::removeEnabledDistanceSeries(DistanceSeries series) {
    changeInPlace(
        enabledDistanceSeries_, [&](DistanceSeriesSet &set) { set.erase(series); },
        &KorvantaModel::enabledDistanceSeriesChanged);
    writeEnabledDistanceSeries();
}

void KorvantaModel::writeEnabledSeries() {
    settings_.setValue(settingKeys::enabledSeries, SettingValue::fromTexts(seriesTexts(enabledSeries_)));
}

void KorvantaModel::writeEnabledDistanceSeries() {
    settings_.setValue(settingKeys::enabledDistanceSeries,
                       SettingValue::fromTexts(seriesTexts(enabledDistanceSeries_)));
}

} // namespace korvanta
