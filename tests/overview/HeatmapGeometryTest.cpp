#include "overview/HeatmapGeometry.h"

#include <gtest/gtest.h>
#include <limits>

using namespace korvanta;

// Cells of 12 with gaps of 2: a column every 14 points, a square in its first 12.
TEST(HeatmapGeometry, HitTestingFindsSquaresNotGaps) {
    const HeatmapGeometry geometry{12, 2};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        QPointF point;
        std::optional<HeatmapCell> want;
    } cases[] = {
        {{0, 0}, HeatmapCell{0, 0}},  {{11.9, 11.9}, HeatmapCell{0, 0}},
        {{12, 5}, std::nullopt},      {{13.9, 5}, std::nullopt},
        {{14, 5}, HeatmapCell{1, 0}}, {{5, 12.5}, std::nullopt},
        {{5, 14}, HeatmapCell{0, 1}}, {{9 * 14 + 3, 6 * 14 + 11}, HeatmapCell{9, 6}},
        {{5, 7 * 14}, std::nullopt},  {{10 * 14 + 1, 5}, std::nullopt},
        {{-0.1, 5}, std::nullopt},    {{5, -0.1}, std::nullopt},
        {{nan, 5}, std::nullopt},     {{1e300, 5}, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(geometry.cellAt(c.point, 10), c.want) << c.point.x() << ", " << c.point.y();
    EXPECT_EQ(geometry.cellAt({5, 5}, 0), std::nullopt);
}

TEST(HeatmapGeometry, CellsColumnsAndSeparators) {
    const HeatmapGeometry geometry{12, 2};
    EXPECT_EQ(geometry.cellRect({3, 2}), QRectF(42, 28, 12, 12));
    EXPECT_EQ(geometry.columnX(3), 42);
    EXPECT_EQ(geometry.separatorX(3), 41);
    EXPECT_EQ(geometry.gridRect(10), QRectF(0, 0, 138, 96));
    EXPECT_EQ(geometry.gridRect(0), QRectF());
    for (int week : {0, 4, 521})
        for (int day = 0; day < 7; ++day)
            EXPECT_EQ(geometry.cellAt(geometry.cellRect({week, day}).center(), 522),
                      (HeatmapCell{week, day}));
}
