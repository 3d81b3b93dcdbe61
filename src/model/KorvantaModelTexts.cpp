#include "core/AdaptiveColor.h"
#include "core/ValueTexts.h"
#include "model/KorvantaModel.h"
#include "model/QmlForms.h"

namespace korvanta {

namespace {

std::optional<DataSeries> dataSeriesNamed(const QString &text) {
    return dataSeriesFromRawText(text.toStdString());
}

} // namespace

QString KorvantaModel::unit(DataSeries series) const {
    return QString::fromStdString(korvanta::unit(series, useMetric_, useAGL_));
}

QString KorvantaModel::unit(const QString &series) const {
    const auto named = dataSeriesNamed(series);
    return named ? unit(*named) : QString();
}

QString KorvantaModel::formattedValue(DataSeries series, double value) const {
    return QString::fromStdString(korvanta::formattedValue(series, value, useMetric_, useAGL_));
}

QString KorvantaModel::formattedValue(const QString &series, double value) const {
    const auto named = dataSeriesNamed(series);
    return named ? formattedValue(*named, value) : QString();
}

QString KorvantaModel::formatAltitude(double metres) const {
    return QString::fromStdString(korvanta::formatAltitude(metres, useMetric_));
}

QString KorvantaModel::formatSpeed(double metresPerSecond) const {
    return QString::fromStdString(korvanta::formatSpeed(metresPerSecond, useMetric_));
}

QString KorvantaModel::formatDuration(double seconds) const {
    return QString::fromStdString(korvanta::formatDuration(seconds));
}

QString KorvantaModel::chartColor(bool isPrimary, const QString &jumperColor, bool isDarkAppearance) const {
    return isPrimary ? colorText(adaptiveWhiteColor(isDarkAppearance)) : jumperColor;
}

} // namespace korvanta
