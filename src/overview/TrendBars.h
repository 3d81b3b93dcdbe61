#pragma once

#include <vector>

namespace korvanta {

inline constexpr double trendBarWidth = 3;
inline constexpr double trendBarSpacing = 1;
inline constexpr double trendBarMaxHeight = 18;
inline constexpr double trendBarMinHeight = 2;

// Per week the height of its bar: the busiest week's bar is the tallest, and a week without jumps still
// shows a stub. A busiest week of one jump or none keeps a scale of 1.
std::vector<double> trendBarHeights(const std::vector<int> &weeklyCounts);

// The left edge of a week's bar; the bars are packed tighter than the grid's columns.
inline constexpr double trendBarX(int week) {
    return week * (trendBarWidth + trendBarSpacing);
}

// Where the trend strip, `stripWidth` wide, begins in the content when the view shows [left, left + width)
// of `contentWidth`. Packed tighter than the grid, the strip would leave the view long before the grid's
// newest weeks come in; so it stays under the view's left edge while it fits, and a wider strip scrolls in
// step with the grid, showing its newest bars when the grid shows its newest weeks.
double trendStripLeft(double left, double width, double contentWidth, double stripWidth);

} // namespace korvanta
