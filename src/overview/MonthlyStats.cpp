#include "overview/MonthlyStats.h"

#include <algorithm>
#include <map>

namespace korvanta {

QDate monthStart(const DatedGroup &pair) {
    return pair.day.addDays(1 - pair.day.day());
}

std::vector<MonthStat> monthlyStats(const std::vector<DatedGroup> &visible) {
    std::map<QDate, int> jumpsByMonth;
    for (const DatedGroup &pair : visible) ++jumpsByMonth[monthStart(pair)];
    std::vector<MonthStat> stats;
    stats.reserve(jumpsByMonth.size());
    for (auto it = jumpsByMonth.rbegin(); it != jumpsByMonth.rend(); ++it) {
        const auto &[start, jumps] = *it;
        const double weeks = start.daysInMonth() / 7.0;
        stats.push_back({start, jumps, jumps / std::max(weeks, 1.0)});
    }
    return stats;
}

} // namespace korvanta
