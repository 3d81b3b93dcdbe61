#include "overview/HeatmapShade.h"

#include <algorithm>
#include <array>

namespace korvanta {

namespace {

constexpr std::array<Shade, shadeLevelCount> levelShades{{
    {ShadeColor::white, 0.05},
    {ShadeColor::green, 0.3},
    {ShadeColor::green, 0.5},
    {ShadeColor::green, 0.7},
    {ShadeColor::green, 0.9},
}};

} // namespace

int shadeLevel(int count, int busiestDayCount) {
    if (count <= 0) return 0;
    const long long busiest = std::max(busiestDayCount, 1);
    // The share count / busiest against 1/4, 1/2 and 3/4, in integers so that the bounds are exact.
    const long long n = count;
    if (4 * n <= busiest) return 1;
    if (2 * n <= busiest) return 2;
    if (4 * n <= 3 * busiest) return 3;
    return 4;
}

Shade levelShade(int level) {
    return levelShades[std::clamp(level, 0, shadeLevelCount - 1)];
}

Shade cellShade(int count, int busiestDayCount) {
    return levelShade(shadeLevel(count, busiestDayCount));
}

} // namespace korvanta
