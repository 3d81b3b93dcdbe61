#include "overview/HeatmapHover.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace korvanta;

namespace {

const HeatmapDay first{QDate(2026, 12, 17), 2};
const HeatmapDay neighbour{QDate(2026, 12, 18), 0};

} // namespace

TEST(HeatmapHover, LeavingClearsOnlyTheCellsOwnDay) {
    std::optional<HeatmapDay> hovered = hoveredDayAfter(std::nullopt, CellHoverPhase::entered, first);
    EXPECT_EQ(hovered, first);
    // Straight to the neighbour, its enter coming before the first cell's leave.
    hovered = hoveredDayAfter(hovered, CellHoverPhase::entered, neighbour);
    hovered = hoveredDayAfter(hovered, CellHoverPhase::left, first);
    EXPECT_EQ(hovered, neighbour);
    // In the usual order too.
    EXPECT_EQ(hoveredDayAfter(hoveredDayAfter(first, CellHoverPhase::left, first), CellHoverPhase::entered,
                              neighbour),
              neighbour);
    hovered = hoveredDayAfter(hovered, CellHoverPhase::left, neighbour);
    EXPECT_EQ(hovered, std::nullopt);
    EXPECT_EQ(hoveredDayAfter(std::nullopt, CellHoverPhase::left, first), std::nullopt);
}

TEST(HeatmapHover, ReadOut) {
    EXPECT_EQ(hoverReadOut({QDate(2026, 12, 17), 1}, "Dec 17, 2026"), "1 jump on Dec 17, 2026");
    EXPECT_EQ(hoverReadOut({QDate(2026, 12, 17), 3}, "Dec 17, 2026"), "3 jumps on Dec 17, 2026");
    EXPECT_EQ(hoverReadOut({QDate(2026, 12, 17), 0}, "Dec 17, 2026"), "No jumps on Dec 17, 2026");
}
