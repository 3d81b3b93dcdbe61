#include "detail/map/StrokeStyles.h"

namespace korvanta {

StrokeStyle strokeStyle(JumpPhase phase, bool isPrimary) {
    const double base = isPrimary ? 3.0 : 2.5;
    switch (phase) {
    case JumpPhase::aircraft:
        return {base * 0.5, {6, 4}};
    case JumpPhase::freefall:
        return {base, {}};
    case JumpPhase::deployment:
        return {base, {4, 3}};
    case JumpPhase::canopy:
        return {base * 0.7, {8, 3}};
    case JumpPhase::ground:
        return {base * 0.3, {2, 4}};
    }
    return {base, {}};
}

StrokeStyle casingStyle(const StrokeStyle &line) {
    return {line.width + 2, line.dashes};
}

double casingOpacity(double segmentOpacity) {
    return 0.45 * segmentOpacity;
}

StrokeStyle jumpRunStrokeStyle() {
    return {2, {8, 6}};
}

} // namespace korvanta
