#include "core/TrackChartData.h"

#include "core/SeriesValue.h"

#include <cstdint>

namespace korvanta {

ChartSeriesMap trackChartData(const JumpTrack &track, bool useMetric, bool useAGL) {
    ChartPointsBlock block(allDataSeries.size() * track.samples().size());
    return trackChartData(track, useMetric, useAGL, block);
}

ChartSeriesMap trackChartData(const JumpTrack &track, bool useMetric, bool useAGL, ChartPointsBlock &block) {
    const auto samples = track.samples();
    const auto elapsed = track.elapsed();
    const double offset = groundOffset(track, useAGL);

    const std::size_t count = samples.size();
    PerDataSeries<ChartPointsBuilder> points{{block.builder(count), block.builder(count),
                                              block.builder(count), block.builder(count),
                                              block.builder(count), block.builder(count)}};
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const PerDataSeries<double> values = seriesValues(samples[i], offset, useMetric);
        for (DataSeries series : allDataSeries) {
            points[series].push_back({static_cast<std::int64_t>(i), elapsed[i], values[series]});
        }
    }

    ChartSeriesMap data;
    for (DataSeries series : allDataSeries) data[series] = std::move(points[series]).build();
    return data;
}

} // namespace korvanta
