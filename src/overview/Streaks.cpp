#include "overview/Streaks.h"

#include <QDate>
#include <algorithm>
#include <functional>

namespace korvanta {

namespace {

// The distinct jump days, latest first.
std::vector<QDate> jumpDaysNewestFirst(const std::vector<DatedGroup> &dated) {
    std::vector<QDate> days;
    days.reserve(dated.size());
    for (const DatedGroup &pair : dated) days.push_back(pair.day);
    std::sort(days.begin(), days.end(), std::greater<>());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    return days;
}

} // namespace

Streaks streaks(const std::vector<DatedGroup> &dated) {
    const std::vector<QDate> days = jumpDaysNewestFirst(dated);
    Streaks result;
    int run = 0;
    bool inLatestRun = true;
    for (std::size_t i = 0; i < days.size(); ++i) {
        const bool followsPrevious = i > 0 && days[i - 1].addDays(-1) == days[i];
        if (i > 0 && !followsPrevious) inLatestRun = false;
        run = followsPrevious ? run + 1 : 1;
        result.best = std::max(result.best, run);
        if (inLatestRun) result.current = run;
    }
    return result;
}

} // namespace korvanta
