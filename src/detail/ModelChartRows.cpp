#include "detail/ModelChartRows.h"

#include "detail/ChartRowLogic.h"

namespace korvanta {
namespace {

template <typename Chart>
Chart withMarkers(Chart chart, const KorvantaModel &model, Color primaryColor, ClosedRange window) {
    const ChartMarkers markers = chartMarkers(model.visibleTracks(), primaryColor);
    chart.pitchMarkers = markersInRange(markers.pitch, window);
    chart.saddleMarkers = markersInRange(markers.saddle, window);
    return chart;
}

} // namespace

ClosedRange displayRange(const KorvantaModel &model) {
    return displayWindow(model.zoomRange(), model.tracks());
}

std::optional<ChartRow> chartRowNamed(const QString &kind, const QString &series) {
    if (kind == kindName(ChartRowKind::horizontalDistance))
        return ChartRow{ChartRowKind::horizontalDistance, {}, {}};
    if (kind == kindName(ChartRowKind::series)) {
        if (const auto named = dataSeriesFromRawText(series.toStdString()))
            return ChartRow{ChartRowKind::series, *named, {}};
    }
    if (kind == kindName(ChartRowKind::distance)) {
        if (const auto named = distanceSeriesFromRawText(series.toStdString()))
            return ChartRow{ChartRowKind::distance, {}, *named};
    }
    return std::nullopt;
}

QString kindName(ChartRowKind kind) {
    switch (kind) {
    case ChartRowKind::series:
        return QStringLiteral("series");
    case ChartRowKind::horizontalDistance:
        return QStringLiteral("horizontalDistance");
    case ChartRowKind::distance:
        break;
    }
    return QStringLiteral("distance");
}

StaticChart staticChart(const KorvantaModel &model, const ChartRow &row, Color primaryColor) {
    const ClosedRange window = displayRange(model);
    switch (row.kind) {
    case ChartRowKind::series:
        return withMarkers(
            StaticSeriesChart{row.series,
                              seriesTrackData(model.visibleChartTracks(), row.series, primaryColor),
                              window,
                              {},
                              {}},
            model, primaryColor, window);
    case ChartRowKind::horizontalDistance:
        return withMarkers(
            StaticHorizontalDistanceChart{
                horizontalDistanceTrackData(model.visibleHorizontalDistanceTracks(), primaryColor), {}, {}},
            model, primaryColor, window);
    case ChartRowKind::distance:
        break;
    }
    return withMarkers(
        StaticDistanceChart{row.distanceSeries,
                            distanceCompanionData(model.visibleDistanceDataCache(), row.distanceSeries),
                            {},
                            {}},
        model, primaryColor, window);
}

std::vector<HoverReadout> hoverReadouts(const KorvantaModel &model, const ChartRow &row, Color primaryColor) {
    switch (row.kind) {
    case ChartRowKind::series:
        return seriesHoverReadouts(seriesTrackData(model.visibleChartTracks(), row.series, primaryColor),
                                   row.series, model.hoveredSeconds(), model.useMetric(), model.useAGL());
    case ChartRowKind::horizontalDistance:
        return horizontalDistanceHoverReadouts(
            horizontalDistanceTrackData(model.visibleHorizontalDistanceTracks(), primaryColor),
            model.hoveredSeconds(), model.useMetric());
    case ChartRowKind::distance:
        break;
    }
    return distanceHoverReadouts(distanceCompanionData(model.visibleDistanceDataCache(), row.distanceSeries),
                                 model.hoveredSeconds(), model.useMetric());
}

std::vector<std::string> widestReadoutValues(const KorvantaModel &model, const ChartRow &row) {
    // The colours do not change the texts.
    const Color anyColor;
    switch (row.kind) {
    case ChartRowKind::series:
        return widestSeriesReadoutValues(seriesTrackData(model.visibleChartTracks(), row.series, anyColor),
                                         row.series, model.useMetric(), model.useAGL());
    case ChartRowKind::horizontalDistance:
        return widestHorizontalDistanceReadoutValues(
            horizontalDistanceTrackData(model.visibleHorizontalDistanceTracks(), anyColor),
            model.useMetric());
    case ChartRowKind::distance:
        break;
    }
    return widestDistanceReadoutValues(
        distanceCompanionData(model.visibleDistanceDataCache(), row.distanceSeries), model.useMetric());
}

std::vector<HoverChartPoint> hoverPoints(const StaticChart &chart, std::optional<double> hoveredSeconds,
                                         ClosedRange displayRange) {
    struct Visitor {
        std::optional<double> hovered;
        ClosedRange window;
        auto operator()(const StaticSeriesChart &c) const {
            return seriesHoverPoints(c.trackData, hovered, window);
        }
        auto operator()(const StaticDistanceChart &c) const {
            return distanceHoverPoints(c.companionData, hovered, window);
        }
        auto operator()(const StaticHorizontalDistanceChart &c) const {
            return horizontalDistanceHoverPoints(c.trackData, hovered, window);
        }
    };
    return std::visit(Visitor{hoveredSeconds, displayRange}, chart);
}

} // namespace korvanta
