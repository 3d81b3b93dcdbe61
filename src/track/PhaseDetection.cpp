#include "track/PhaseDetection.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

namespace korvanta {

namespace {

using Index = std::ptrdiff_t;

double totalSpeed(const FlySightDataPoint &sample) {
    return std::sqrt(sample.velocityNorth * sample.velocityNorth + sample.velocityEast * sample.velocityEast +
                     sample.velocityDown * sample.velocityDown);
}

// A key whose unsigned order is a total order of the doubles: -inf < ... < -0 < +0 < ... < +inf < every
// NaN. Windows then sort by plain integer comparison, with one defined median whatever the values.
std::uint64_t orderKey(double value) {
    constexpr std::uint64_t signBit = std::uint64_t{1} << 63;
    if (std::isnan(value)) return ~std::uint64_t{0};
    const auto bits = std::bit_cast<std::uint64_t>(value);
    return (bits & signBit) ? ~bits : bits | signBit;
}

double valueOfKey(std::uint64_t key) {
    constexpr std::uint64_t signBit = std::uint64_t{1} << 63;
    return std::bit_cast<double>((key & signBit) ? key & ~signBit : ~key); // the NaN key gives a NaN
}

void compareExchange(std::uint64_t &a, std::uint64_t &b) {
    const std::uint64_t low = std::min(a, b);
    b = std::max(a, b);
    a = low;
}

// The middle of five by a fixed network of seven compare-exchanges: a track's windows come in no
// predictable order, and a sort that branches mispredicts most of its comparisons.
std::uint64_t middleOfFive(std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t d,
                           std::uint64_t e) {
    compareExchange(a, b);
    compareExchange(d, e);
    compareExchange(a, d);
    compareExchange(b, e);
    compareExchange(b, c);
    compareExchange(c, d);
    compareExchange(b, c);
    return c;
}

// `window` is scratch space, reused so that filtering a track allocates once.
std::uint64_t windowMedian(Index i, Index halfWidth, const std::vector<std::uint64_t> &keys,
                           std::vector<std::uint64_t> &window) {
    const Index n = std::ssize(keys);
    const Index first = std::max(i - halfWidth, Index{0});
    const Index last = std::min(i + halfWidth, n - 1);
    if (last - first == 4)
        return middleOfFive(keys[first], keys[first + 1], keys[first + 2], keys[first + 3], keys[last]);
    window.assign(keys.begin() + first, keys.begin() + last + 1);
    std::sort(window.begin(), window.end());
    return window[window.size() / 2];
}

// Largest of values[first..last], first <= last; the first of equal values wins.
double largest(const std::vector<double> &values, Index first, Index last) {
    double result = values[first];
    for (Index i = first + 1; i <= last; ++i)
        if (values[i] > result) result = values[i];
    return result;
}

double mean(const std::vector<double> &values, Index first, Index last) {
    double sum = 0;
    for (Index i = first; i <= last; ++i) sum += values[i];
    return sum / static_cast<double>(last - first + 1);
}

// The first sample with a usable vertical fix; early fixes are often far off.
Index findStart(std::span<const FlySightDataPoint> samples) {
    const auto accurate = std::find_if(samples.begin(), samples.end(), [](const FlySightDataPoint &sample) {
        return sample.verticalAccuracy > 0 && sample.verticalAccuracy < 10;
    });
    return accurate == samples.end() ? 0 : accurate - samples.begin();
}

Index findPeak(std::span<const FlySightDataPoint> samples, Index start) {
    Index peak = start;
    for (Index i = start + 1; i < std::ssize(samples); ++i)
        if (samples[i].altitudeMSL > samples[peak].altitudeMSL) peak = i;
    return peak;
}

// A five-sample mean above 20 m/s down: a single noisy fix does not start freefall.
Index findExit(const std::vector<double> &vd, Index peak) {
    const Index n = std::ssize(vd);
    for (Index j = peak; j < std::max(peak + 1, n - 5); ++j)
        if (mean(vd, j, std::min(j + 4, n - 1)) > 20) return j;
    return peak;
}

// Slow, staying slow, and clearly slower than the recent fall.
Index findDeploymentStart(const std::vector<double> &vd, const std::vector<double> &sp, Index exit) {
    const Index n = std::ssize(vd);
    const Index s0 = std::min(exit + 10, n - 1);
    const Index kEnd = std::max(n - 10, s0 + 1);
    for (Index k = s0; k < kEnd; ++k) {
        if (vd[k] >= 15) continue;
        const Index b = std::max(k - 30, exit);
        const Index followingEnd = std::min(k + 10, n);
        const bool staysSlow =
            std::all_of(vd.begin() + k, vd.begin() + followingEnd, [](double v) { return v <= 20; });
        if (staysSlow && largest(vd, b, k) - vd[k] >= 12 && largest(sp, b, k) - sp[k] >= 10) return k;
    }
    return n - 1;
}

Index findPitch(const std::vector<double> &vd, const std::vector<double> &sp, Index exit, Index d) {
    const Index n = std::ssize(vd);
    const Index p0 = std::max(d - 35, exit);
    const double mv = largest(vd, p0, d);
    const double ms = largest(sp, p0, d);
    const double tv = std::max(0.28 * mv, 10.0);
    const double ts = std::max(0.18 * ms, 9.0);

    // The first sample clearly below the fall's top speed, on its own and over the next second.
    if (p0 < d - 5) {
        for (Index i = p0; i <= d - 5; ++i) {
            const Index w = std::min(i + 5, n - 1);
            if (mv - vd[i] >= tv && ms - sp[i] >= ts && mv - mean(vd, i, w) >= tv &&
                ms - mean(sp, i, w) >= ts)
                return i;
        }
    }
    // Otherwise walk back from the deployment to the last stretch where the fall was still steady.
    if (exit < d - 10) {
        for (Index j = d - 10; j >= exit; --j)
            if (vd[j] - vd[j + 10] < 8 && sp[j] - sp[j + 10] < 6) return j + 1;
    }
    return d;
}

// The slowest descent shortly after the opening: the canopy has taken the load.
Index findCanopyStart(const std::vector<double> &vd, Index pitch, Index d) {
    if (pitch + 2 >= d) return d;
    const Index e = std::min(d + 12, std::ssize(vd) - 1);
    Index candidate = d;
    for (Index k = pitch; k <= e; ++k)
        if (vd[k] < vd[candidate]) candidate = k;
    return candidate;
}

// Landing needs 20 slow samples in a row: one slow fix during a flare must not end the canopy flight.
Index findLanding(std::span<const FlySightDataPoint> samples, Index canopyStart) {
    constexpr Index runLength = 20;
    Index runStart = canopyStart;
    for (Index i = canopyStart; i < std::ssize(samples); ++i) {
        if (!(totalSpeed(samples[i]) < 3)) // a sample without a speed (NaN) is not standing still
            runStart = i + 1;
        else if (i - runStart + 1 == runLength)
            return runStart;
    }
    return std::ssize(samples) - 1;
}

} // namespace

std::string_view rawText(JumpPhase phase) {
    switch (phase) {
    case JumpPhase::aircraft:
        return "Aircraft";
    case JumpPhase::freefall:
        return "Freefall";
    case JumpPhase::deployment:
        return "Deployment";
    case JumpPhase::canopy:
        return "Canopy";
    case JumpPhase::ground:
        return "Ground";
    }
    return {};
}

std::optional<JumpPhase> jumpPhaseFromRawText(std::string_view text) {
    for (JumpPhase phase : allJumpPhases)
        if (rawText(phase) == text) return phase;
    return std::nullopt;
}

std::vector<double> medianFilteredValues(std::span<const double> values, int windowWidth) {
    if (values.empty() || windowWidth < 2) return {values.begin(), values.end()};
    const Index halfWidth = windowWidth / 2;
    std::vector<std::uint64_t> keys(values.size());
    std::transform(values.begin(), values.end(), keys.begin(), orderKey);
    std::vector<std::uint64_t> window;
    std::vector<double> filtered(values.size());
    for (Index i = 0; i < std::ssize(values); ++i)
        filtered[i] = valueOfKey(windowMedian(i, halfWidth, keys, window));
    return filtered;
}

std::optional<PhaseBoundaries> findPhaseBoundaries(std::span<const FlySightDataPoint> samples) {
    const Index n = std::ssize(samples);
    if (n < 11) return std::nullopt;

    std::vector<double> downSpeeds(samples.size());
    std::vector<double> totalSpeeds(samples.size());
    for (Index i = 0; i < n; ++i) {
        downSpeeds[i] = samples[i].velocityDown;
        totalSpeeds[i] = totalSpeed(samples[i]);
    }
    const std::vector<double> vd = medianFilteredValues(downSpeeds, 5);
    const std::vector<double> sp = medianFilteredValues(totalSpeeds, 5);

    PhaseBoundaries at;
    at.start = findStart(samples);
    at.exit = findExit(vd, findPeak(samples, at.start));
    at.deploymentStart = findDeploymentStart(vd, sp, at.exit);
    at.pitch = findPitch(vd, sp, at.exit, at.deploymentStart);
    at.canopyStart = findCanopyStart(vd, at.pitch, at.deploymentStart);
    at.landing = findLanding(samples, at.canopyStart);
    return at;
}

std::vector<JumpPhaseRange> detectPhases(std::span<const FlySightDataPoint> samples) {
    const std::optional<PhaseBoundaries> at = findPhaseBoundaries(samples);
    if (!at) return {};
    const std::pair<JumpPhase, std::pair<Index, Index>> bounds[] = {
        {JumpPhase::aircraft, {at->start, at->exit}},
        {JumpPhase::freefall, {at->exit, at->pitch}},
        {JumpPhase::deployment, {at->pitch, at->canopyStart}},
        {JumpPhase::canopy, {at->canopyStart, at->landing}},
        {JumpPhase::ground, {at->landing, std::ssize(samples) - 1}},
    };
    std::vector<JumpPhaseRange> ranges;
    for (const auto &[phase, range] : bounds)
        if (range.first < range.second) ranges.push_back({Uuid::random(), phase, range.first, range.second});
    return ranges;
}

} // namespace korvanta
