#include "detail/ChartAxis.h"

#include "core/ValueTexts.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace korvanta {
namespace {

constexpr int fewestTicks = 3;
constexpr int mostTicks = 6;
// About one tick per this many points of plot height, within the bounds above.
constexpr double pointsPerTick = 25;
// The labels show no finer than tenths, so a finer step could never label every tick apart.
constexpr double finestLabelStep = 0.1;
constexpr double niceFactors[] = {1, 2, 2.5, 5};

ValueRange roomyExtent(std::optional<ValueRange> valueExtent) {
    ValueRange extent = valueExtent.value_or(ValueRange{0, 1});
    if (extent.hi == extent.lo) {
        const double room = std::max(1.0, std::abs(extent.lo) * 0.1);
        extent = {extent.lo - room, extent.hi + room};
    }
    // Also where the room took the values beyond the largest double.
    if (!std::isfinite(extent.hi - extent.lo) || extent.hi < extent.lo) return {0, 1};
    return extent;
}

int wantedTickCount(double plotHeight) {
    return static_cast<int>(
        std::lround(std::clamp(plotHeight / pointsPerTick, 1.0 * fewestTicks, 1.0 * mostTicks)));
}

// The nice steps, ascending, from the finest that could give no more than the most ticks up to one that
// spans all values many times over. The finest is also kept far above the doubles' resolution at the
// values, so that whole multiples of it stay apart.
std::vector<double> candidateSteps(ValueRange extent) {
    const double largest = std::max({std::abs(extent.lo), std::abs(extent.hi), finestLabelStep});
    const double finest = std::max({finestLabelStep, (extent.hi - extent.lo) / mostTicks, largest * 1e-12});
    std::vector<double> steps;
    const int lastDecade = static_cast<int>(std::ceil(std::log10(largest))) + 1;
    for (int decade = static_cast<int>(std::floor(std::log10(finest))); decade <= lastDecade; ++decade) {
        for (double factor : niceFactors) {
            const double step = factor * std::pow(10.0, decade);
            if (std::isfinite(step)) steps.push_back(step);
        }
    }
    return steps;
}

// The whole multiples of `step` inside `domain`; none when there would be more than the most ticks.
std::vector<double> ticksWithin(ValueRange domain, double step) {
    // A small allowance so that a tick on the domain's edge survives the rounding of the divisions.
    const double first = std::ceil(domain.lo / step - 1e-9);
    const double last = std::floor(domain.hi / step + 1e-9);
    std::vector<double> ticks;
    if (last - first + 1 > mostTicks) return ticks;
    for (int index = 0; first + index <= last; ++index) ticks.push_back((first + index) * step + 0.0);
    return ticks;
}

// The value a label states: "2.5k" states 2500.
double statedValue(std::string label) {
    const bool thousands = label.ends_with('k');
    if (thousands) label.pop_back();
    double value = 0;
    std::from_chars(label.data(), label.data() + label.size(), value);
    return thousands ? value * 1000 : value;
}

// Every tick's label states its value; "1.3k" at 1250 would not, nor would "0.2" at 0.25. Labels that
// read exactly also differ from each other.
bool labelsReadExactly(const ChartAxis &axis) {
    return std::ranges::all_of(axis.ticks, [&](double tick) {
        return std::abs(statedValue(formatAxisValue(tick)) - tick) <= axis.step * 1e-6;
    });
}

bool isReadable(const ChartAxis &axis) {
    const auto count = static_cast<int>(axis.ticks.size());
    return count >= fewestTicks && count <= mostTicks && labelsReadExactly(axis);
}

// The domain ends on fifths of a step: whole steps could leave most of a step empty below or above.
ChartAxis axisWithStep(ValueRange extent, double step) {
    const double margin = step / 5;
    const ValueRange domain{std::floor(extent.lo / margin) * margin, std::ceil(extent.hi / margin) * margin};
    return {domain, step, ticksWithin(domain, step)};
}

// Three ticks with the values' middle nearest the middle one; the domain ends on the outer two.
ChartAxis threeTicksAround(ValueRange extent, double step) {
    const double middle = std::round((extent.lo / 2 + extent.hi / 2) / step);
    const std::vector<double> ticks{(middle - 1) * step + 0.0, middle * step + 0.0,
                                    (middle + 1) * step + 0.0};
    return {{ticks.front(), ticks.back()}, step, ticks};
}

bool spans(const ChartAxis &axis, ValueRange extent) {
    return axis.domain.lo <= extent.lo && axis.domain.hi >= extent.hi;
}

// Of the steps with readable ticks, the one whose tick count comes nearest the wanted one; of two equally
// near, the coarser: fewer labels to read.
std::optional<ChartAxis> nearestReadableAxis(ValueRange extent, const std::vector<double> &steps,
                                             int wanted) {
    const auto misfit = [&](const ChartAxis &axis) {
        return std::abs(static_cast<int>(axis.ticks.size()) - wanted);
    };
    std::optional<ChartAxis> best;
    for (double step : steps) {
        ChartAxis axis = axisWithStep(extent, step);
        if (isReadable(axis) && (!best || misfit(axis) <= misfit(*best))) best = std::move(axis);
    }
    return best;
}

// For values too close together for three readable ticks inside fifths of a step: three ticks around them
// at the finest step that spans them and reads exactly. The coarsest step always does, its ticks being
// -step, 0 and step.
ChartAxis finestThreeTicksAround(ValueRange extent, const std::vector<double> &steps) {
    for (double step : steps) {
        ChartAxis axis = threeTicksAround(extent, step);
        if (spans(axis, extent) && labelsReadExactly(axis)) return axis;
    }
    return threeTicksAround(extent, steps.back());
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

ChartAxis chartAxis(std::optional<ValueRange> valueExtent, double plotHeight) {
    const ValueRange extent = roomyExtent(valueExtent);
    const std::vector<double> steps = candidateSteps(extent);
    if (auto axis = nearestReadableAxis(extent, steps, wantedTickCount(plotHeight))) return *std::move(axis);
    return finestThreeTicksAround(extent, steps);
}

} // namespace korvanta
