#include "detail/ChartRowHeader.h"

#include "detail/ChartPainter.h"
#include "detail/ChartStack.h"
#include "detail/ModelChartRows.h"

namespace korvanta {
namespace {

QString textOf(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

const char *seriesColorName(DataSeries series) {
    switch (series) {
    case DataSeries::elevation:
        return "blue";
    case DataSeries::horizontalSpeed:
        return "green";
    case DataSeries::verticalSpeed:
        return "red";
    case DataSeries::totalSpeed:
        return "purple";
    case DataSeries::glideRatio:
        return "orange";
    case DataSeries::diveAngle:
        break;
    }
    return "teal";
}

const char *distanceColorName(DistanceSeries series) {
    switch (series) {
    case DistanceSeries::horizontalDistance:
        return "green";
    case DistanceSeries::verticalDistance:
        return "blue";
    case DistanceSeries::totalDistance:
        break;
    }
    return "purple";
}

} // namespace

ChartRowHeader::ChartRowHeader(QObject *parent)
    : QObject(parent) {}

void ChartRowHeader::setModel(KorvantaModel *model) {
    if (model_ == model) return;
    if (model_) disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    if (model_) {
        for (auto signal : {&KorvantaModel::hoveredSecondsChanged, &KorvantaModel::visibleChartTracksChanged,
                            &KorvantaModel::visibleHorizontalDistanceTracksChanged,
                            &KorvantaModel::visibleDistanceDataCacheChanged, &KorvantaModel::tracksChanged,
                            &KorvantaModel::useMetricChanged, &KorvantaModel::useAGLChanged})
            connect(model_, signal, this, &ChartRowHeader::changed);
    }
    emit changed();
}

void ChartRowHeader::setKind(const QString &kind) {
    if (kind_ == kind) return;
    kind_ = kind;
    emit changed();
}

void ChartRowHeader::setSeries(const QString &series) {
    if (series_ == series) return;
    series_ = series;
    emit changed();
}

void ChartRowHeader::setPrimaryColor(const QColor &color) {
    if (primaryColor_ == color) return;
    primaryColor_ = color;
    emit changed();
}

QString ChartRowHeader::title() const {
    const auto row = chartRowNamed(kind_, series_);
    if (!row) return {};
    return row->kind == ChartRowKind::horizontalDistance ? QStringLiteral("Horizontal Distance") : series_;
}

QString ChartRowHeader::swatchColorName() const {
    const auto row = chartRowNamed(kind_, series_);
    if (!row) return {};
    switch (row->kind) {
    case ChartRowKind::series:
        return QString::fromLatin1(seriesColorName(row->series));
    case ChartRowKind::horizontalDistance:
        return QStringLiteral("yellow");
    case ChartRowKind::distance:
        break;
    }
    return QString::fromLatin1(distanceColorName(row->distanceSeries));
}

QString ChartRowHeader::unit() const {
    const auto row = chartRowNamed(kind_, series_);
    if (!row || !model_) return {};
    if (row->kind == ChartRowKind::series) return model_->unit(row->series);
    return textOf(distanceUnit(model_->useMetric()));
}

QString ChartRowHeader::timeLabel() const {
    const auto row = chartRowNamed(kind_, series_);
    if (!model_ || !row || row->kind != ChartRowKind::series || row->series != DataSeries::elevation)
        return {};
    return QString::fromStdString(
        hoveredTimeLabel(model_->hoveredSeconds(), exitSeconds(model_->tracks())).value_or(std::string()));
}

QVariantList ChartRowHeader::readouts() const {
    QVariantList list;
    const auto row = chartRowNamed(kind_, series_);
    if (!model_ || !row) return list;
    // A series row of one track shows its value alone; the other rows always name it.
    const bool showsNames = row->kind != ChartRowKind::series || model_->visibleChartTracks().size() >= 2;
    const std::vector<std::string> widest = widestReadoutValues(*model_, *row);
    const std::vector<HoverReadout> readouts = hoverReadouts(*model_, *row, colorOf(primaryColor_));
    for (std::size_t i = 0; i < readouts.size(); ++i) {
        list.append(QVariantMap{
            {QStringLiteral("color"), qColorOf(readouts[i].color)},
            {QStringLiteral("name"), showsNames ? QString::fromStdString(readouts[i].name) : QString()},
            {QStringLiteral("value"), QString::fromStdString(readouts[i].value)},
            {QStringLiteral("widestValue"),
             i < widest.size() ? QString::fromStdString(widest[i]) : QString()}});
    }
    return list;
}

} // namespace korvanta
