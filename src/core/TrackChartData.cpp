#include "core/TrackChartData.h"

#include "core/SeriesValue.h"

#include <cstdint>
#include <vector>

namespace korvanta {

ChartSeriesMap trackChartData(const JumpTrack &track, bool useMetric, bool useAGL) {
    const auto samples = track.samples();
    const auto elapsed = track.elapsed();
    const double offset = groundOffset(track, useAGL);

    // Sized up front and written in place: appending to six lists in the hot loop costs a fifth of the time.
    PerDataSeries<std::vector<ChartPoint>> points;
    for (auto &list : points.values) list.resize(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const PerDataSeries<double> values = seriesValues(samples[i], offset, useMetric);
        for (DataSeries series : allDataSeries) {
            points[series][i] = {static_cast<std::int64_t>(i), elapsed[i], values[series]};
        }
    }

    ChartSeriesMap data;
    for (DataSeries series : allDataSeries) data[series] = ChartPoints(std::move(points[series]));
    return data;
}

} // namespace korvanta
