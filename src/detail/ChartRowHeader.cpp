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
        for (auto signal : {&KorvantaModel::useMetricChanged, &KorvantaModel::useAGLChanged,
                            &KorvantaModel::visibleChartTracksChanged,
                            &KorvantaModel::visibleHorizontalDistanceTracksChanged,
                            &KorvantaModel::visibleDistanceDataCacheChanged, &KorvantaModel::tracksChanged})
            connect(model_, signal, this, &ChartRowHeader::rowChanged);
        connect(model_, &KorvantaModel::hoveredSecondsChanged, this, &ChartRowHeader::updateHover);
    }
    rowChanged();
}

void ChartRowHeader::setKind(const QString &kind) {
    if (kind_ == kind) return;
    kind_ = kind;
    rowChanged();
}

void ChartRowHeader::setSeries(const QString &series) {
    if (series_ == series) return;
    series_ = series;
    rowChanged();
}

void ChartRowHeader::setPrimaryColor(const QColor &color) {
    if (primaryColor_ == color) return;
    primaryColor_ = color;
    rowChanged();
}

void ChartRowHeader::rowChanged() {
    const auto row = chartRowNamed(kind_, series_);
    widestValues_.clear();
    if (model_ && row) {
        for (const std::string &text : widestReadoutValues(*model_, *row))
            widestValues_.append(QString::fromStdString(text));
    }
    emit changed();
    updateHover();
}

void ChartRowHeader::updateHover() {
    QString label;
    const auto row = chartRowNamed(kind_, series_);
    if (model_ && row && row->kind == ChartRowKind::series && row->series == DataSeries::elevation) {
        label =
            QString::fromStdString(hoveredTimeLabel(model_->hoveredSeconds(), exitSeconds(model_->tracks()))
                                       .value_or(std::string()));
    }
    readouts_.setRows(readoutRows());
    if (label == timeLabel_) return;
    timeLabel_ = label;
    emit hoverChanged();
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

std::vector<HoverReadoutRow> ChartRowHeader::readoutRows() const {
    std::vector<HoverReadoutRow> rows;
    const auto row = chartRowNamed(kind_, series_);
    if (!model_ || !row) return rows;
    // A series row of one track shows its value alone; the other rows always name it.
    const bool showsNames = row->kind != ChartRowKind::series || model_->visibleChartTracks().size() >= 2;
    const std::vector<HoverReadout> readouts = hoverReadouts(*model_, *row, colorOf(primaryColor_));
    for (std::size_t i = 0; i < readouts.size(); ++i) {
        rows.push_back(
            {qColorOf(readouts[i].color), showsNames ? QString::fromStdString(readouts[i].name) : QString(),
             QString::fromStdString(readouts[i].value), widestValues_.value(static_cast<qsizetype>(i))});
    }
    return rows;
}

} // namespace korvanta
