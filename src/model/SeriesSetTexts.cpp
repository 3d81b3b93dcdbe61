#include "model/SeriesSetTexts.h"

namespace korvanta {

namespace {

template <typename Series>
QStringList textsOf(const std::set<Series> &series) {
    QStringList texts;
    for (Series member : series) {
        const std::string_view text = rawText(member);
        texts.append(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    return texts;
}

template <typename Series, typename FromRawText>
std::set<Series> casesOf(const QStringList &texts, FromRawText fromRawText) {
    std::set<Series> series;
    for (const QString &text : texts) {
        if (const auto member = fromRawText(text.toStdString())) series.insert(*member);
    }
    return series;
}

} // namespace

QStringList seriesTexts(const DataSeriesSet &series) {
    return textsOf(series);
}

QStringList seriesTexts(const DistanceSeriesSet &series) {
    return textsOf(series);
}

DataSeriesSet dataSeriesFromTexts(const QStringList &texts) {
    return casesOf<DataSeries>(texts, dataSeriesFromRawText);
}

DistanceSeriesSet distanceSeriesFromTexts(const QStringList &texts) {
    return casesOf<DistanceSeries>(texts, distanceSeriesFromRawText);
}

std::optional<DataSeriesSet> storedDataSeries(const SettingValue &value) {
    const auto texts = value.toTexts();
    if (!texts) return std::nullopt;
    return dataSeriesFromTexts(*texts);
}

std::optional<DistanceSeriesSet> storedDistanceSeries(const SettingValue &value) {
    const auto texts = value.toTexts();
    if (!texts) return std::nullopt;
    return distanceSeriesFromTexts(*texts);
}

} // namespace korvanta
