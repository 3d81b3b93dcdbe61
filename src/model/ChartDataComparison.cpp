#include "model/ChartDataComparison.h"

#include <atomic>
#include <utility>

namespace korvanta {

namespace {

bool viewSamePoints(const ChartPoints &a, const ChartPoints &b) {
    return a.size() == b.size() && a.span().data() == b.span().data();
}

} // namespace

bool equalChartData(std::span<const ChartSeriesMap> a, std::span<const ChartSeriesMap> b,
                    Executor &executor) {
    if (a.size() != b.size()) return false;
    std::vector<std::pair<const ChartPoints *, const ChartPoints *>> pairs;
    for (std::size_t track = 0; track < a.size(); ++track) {
        for (DataSeries series : allDataSeries) {
            if (a[track][series].size() != b[track][series].size()) return false;
            pairs.emplace_back(&a[track][series], &b[track][series]);
        }
    }
    std::atomic<bool> isEqual = true;
    executor.runInParallel(pairs.size(), [&pairs, &isEqual](std::size_t index) {
        const auto &[first, second] = pairs[index];
        if (isEqual.load(std::memory_order_relaxed) && !(*first == *second))
            isEqual.store(false, std::memory_order_relaxed);
    });
    return isEqual;
}

bool sharesChartPoints(std::span<const ChartSeriesMap> a, std::span<const ChartSeriesMap> b) {
    if (a.size() != b.size()) return false;
    for (std::size_t track = 0; track < a.size(); ++track) {
        for (DataSeries series : allDataSeries) {
            if (!viewSamePoints(a[track][series], b[track][series])) return false;
        }
    }
    return true;
}

} // namespace korvanta
