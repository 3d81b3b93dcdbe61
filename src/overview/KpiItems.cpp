#include "overview/KpiItems.h"

#include "overview/OverviewTexts.h"

namespace korvanta {

std::array<KpiItem, 6> kpiItems(const KeyFigures &figures,
                                const std::function<QString(Instant)> &dateTimeText) {
    return {{
        {QStringLiteral("Last Jump"),
         figures.lastJumpDate ? dateTimeText(*figures.lastJumpDate) : QStringLiteral("-")},
        {QStringLiteral("This Week"), QString::number(figures.thisWeek)},
        {QStringLiteral("This Month"), QString::number(figures.thisMonth)},
        {QStringLiteral("Current Streak"), daysText(figures.streaks.current)},
        {QStringLiteral("Best Streak"), daysText(figures.streaks.best)},
        {QStringLiteral("Visible Jumps"), QString::number(figures.visibleJumps)},
    }};
}

} // namespace korvanta
