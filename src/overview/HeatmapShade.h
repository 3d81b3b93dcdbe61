#pragma once

namespace korvanta {

enum class ShadeColor { white, green };

// A cell's or a legend swatch's fill: a named colour at an opacity.
struct Shade {
    ShadeColor color = ShadeColor::white;
    double opacity = 0;

    friend bool operator==(const Shade &, const Shade &) = default;
};

inline constexpr int shadeLevelCount = 5; // the legend's swatches, levels 0 to 4

// 0 for a day without jumps; else 1 to 4 by quarters of the busiest day's count, so the scale follows the
// visible range rather than a fixed number of jumps. A busiest count of 0 (no jumps at all) counts as 1.
int shadeLevel(int count, int busiestDayCount);
Shade levelShade(int level);
Shade cellShade(int count, int busiestDayCount);

} // namespace korvanta
