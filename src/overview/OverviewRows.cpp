#include "overview/OverviewRows.h"

#include "overview/OverviewTexts.h"

#include <algorithm>
#include <cmath>

namespace korvanta {

std::vector<JumpListRow> jumpListRows(const std::vector<JumpGroup> &groups,
                                      const std::function<QString(Instant)> &dateTimeText) {
    std::vector<JumpListRow> rows;
    rows.reserve(groups.size());
    for (const JumpGroup &group : groups) {
        const QString name = QString::fromStdString(group.primaryEntry.name);
        rows.push_back({QString::fromStdString(group.id.toString()),
                        group.jumpDate ? dateTimeText(*group.jumpDate) : name, name});
    }
    return rows;
}

std::vector<MonthStatRow> monthStatRows(const std::vector<MonthStat> &stats, const QLocale &locale) {
    std::vector<MonthStatRow> rows;
    rows.reserve(stats.size());
    for (const MonthStat &stat : stats)
        rows.push_back(
            {monthYearText(stat.monthStart, locale), jumpsText(stat.jumps), perWeekText(stat.avgPerWeek)});
    return rows;
}

int adaptiveColumnCount(double width, double minimumWidth, double spacing) {
    if (!(width > 0) || !(minimumWidth > 0)) return 1;
    return std::max(1, static_cast<int>(std::floor((width + spacing) / (minimumWidth + spacing))));
}

} // namespace korvanta
