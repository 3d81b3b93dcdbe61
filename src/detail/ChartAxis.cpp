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
    // The domain ends on fifths of a step: whole steps could leave most of a step empty below or above.
    const double margin = axis.step / 5;
    axis.domain = {std::floor(extent.lo / margin) * margin, std::ceil(extent.hi / margin) * margin};
    // A small allowance so that a tick on the domain's edge survives the rounding of the divisions.
    const double first = std::ceil(axis.domain.lo / axis.step - 1e-9);
    const double last = std::floor(axis.domain.hi / axis.step + 1e-9);
    for (double k = first; k <= last; ++k) axis.ticks.push_back(k * axis.step + 0.0);
    return axis;
}

} // namespace korvanta
