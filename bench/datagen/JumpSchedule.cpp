#include "datagen/JumpSchedule.h"

#include <algorithm>
#include <random>
#include <set>

namespace korvanta::datagen {

namespace {

using namespace std::chrono;

constexpr int maximumJumpsOnDay = 6;

// How likely a jump day is, relative to a summer weekend day.
double dayWeight(sys_days day) {
    static constexpr double seasonOfMonth[] = {0.05, 0.05, 0.15, 0.4, 0.8, 1, 1, 1, 0.8, 0.5, 0.15, 0.05};
    const unsigned month = static_cast<unsigned>(year_month_day{day}.month());
    const weekday dayOfWeek{day};
    const bool weekend = dayOfWeek == Saturday || dayOfWeek == Sunday;
    return seasonOfMonth[month - 1] * (weekend ? 1 : 0.08);
}

// The day's jumps: the first between 08:00 and 10:00, each next one 60 to 100 minutes after.
void appendJumpsOfDay(std::vector<Instant> &jumps, sys_days day, int count, std::mt19937 &random) {
    std::uniform_int_distribution<int> firstSecond(8 * 3600, 10 * 3600);
    std::uniform_int_distribution<int> gapSeconds(60 * 60, 100 * 60);
    sys_seconds time = day + seconds{firstSecond(random)};
    for (int i = 0; i < count; ++i, time += seconds{gapSeconds(random)})
        jumps.push_back({duration_cast<microseconds>(time.time_since_epoch()).count()});
}

} // namespace

std::vector<Instant> jumpSchedule(int jumpCount, int years, sys_days lastDay, std::uint32_t seed) {
    const sys_days firstDay = sys_days{year_month_day{lastDay} - std::chrono::years{years}} + days{1};
    std::vector<sys_days> days;
    std::vector<double> weights;
    for (sys_days day = firstDay; day <= lastDay; day += std::chrono::days{1}) {
        days.push_back(day);
        weights.push_back(dayWeight(day));
    }

    std::mt19937 random(seed);
    std::discrete_distribution<std::size_t> pickDay(weights.begin(), weights.end());
    std::uniform_int_distribution<int> jumpsOnDay(1, maximumJumpsOnDay);
    std::set<sys_days> jumpDays;
    std::vector<Instant> jumps;
    while (static_cast<int>(jumps.size()) < jumpCount && jumpDays.size() < days.size()) {
        const sys_days day = days[pickDay(random)];
        if (!jumpDays.insert(day).second) continue;
        appendJumpsOfDay(jumps, day, std::min(jumpsOnDay(random), jumpCount - static_cast<int>(jumps.size())),
                         random);
    }
    std::ranges::sort(jumps);
    return jumps;
}

} // namespace korvanta::datagen
