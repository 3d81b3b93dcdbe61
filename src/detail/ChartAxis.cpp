#include "detail/ChartAxis.h"

#include "core/ValueTexts.h"

#include <algorithm>
#include <cmath>

namespace korvanta {
namespace {

double niceStep(double span, int targetTickCount) {
    const double rough = span / std::max(1, targetTickCount);
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0}) {
        if (factor * magnitude >= rough) return factor * magnitude;
    }
    return 10 * magnitude;
}

} // namespace

std::string formatAxisValue(double value) {
    const double magnitude = std::abs(value);
    if (magnitude >= 10000) return fixedText(value / 1000, 0) + "k";
    if (magnitude >= 1000) return fixedText(value / 1000, 1) + "k";
    if (value == 0) return "0";
    if (magnitude >= 1) return fixedText(value, 0);
    return fixedText(value, 1);
}

ChartAxis chartAxis(std::optional<ValueRange> valueExtent, int targetTickCount) {
    ValueRange extent = valueExtent.value_or(ValueRange{0, 1});
    if (!std::isfinite(extent.lo) || !std::isfinite(extent.hi) || extent.hi < extent.lo) extent = {0, 1};
    if (extent.hi == extent.lo) {
        const double room = std::max(1.0, std::abs(extent.lo) * 0.1);
        extent = {extent.lo - room, extent.hi + room};
    }
    ChartAxis axis;
    axis.step = niceStep(extent.hi - extent.lo, targetTickCount);
    const double first = std::floor(extent.lo / axis.step);
    const double last = std::ceil(extent.hi / axis.step);
    axis.domain = {first * axis.step, last * axis.step};
    for (double k = first; k <= last; ++k) axis.ticks.push_back(k * axis.step + 0.0);
    return axis;
}

} // namespace korvanta
