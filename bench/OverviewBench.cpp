// Every figure of the overview page for a large jump list: 5,000 jumps over ten years, several a day on
// jump days, newest first as the model keeps them. One evaluation as the page makes it: a fresh calendar,
// the figures, the key-figure texts, the heatmap's grid and the trend bars.
#include "core/JumpGroup.h"
#include "overview/HeatmapGrid.h"
#include "overview/KpiItems.h"
#include "overview/OverviewFigures.h"
#include "overview/TrendBars.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>

namespace korvanta {
namespace {

constexpr int jumpCount = 5'000;
constexpr int yearCount = 10;
constexpr int undatedEvery = 100; // a file now and then without a usable date

// A zone with daylight-saving time, so that days are found across transitions; UTC when the tz database
// lacks it.
QTimeZone benchZone() {
    const QTimeZone warsaw("Europe/Warsaw");
    return warsaw.isValid() ? warsaw : QTimeZone::utc();
}

Instant instantOf(const QDateTime &dateTime) {
    return Instant{dateTime.toMSecsSinceEpoch() * 1000};
}

std::vector<JumpGroup> makeJumpGroups(const QTimeZone &zone, QDate lastDay) {
    std::mt19937 random(8);
    std::uniform_int_distribution<qint64> dayOffset(0, qint64{365} * yearCount);
    std::uniform_int_distribution<int> jumpsOnDay(1, 8);
    std::uniform_int_distribution<int> minuteOfDay(8 * 60, 19 * 60);
    std::vector<JumpGroup> groups;
    while (static_cast<int>(groups.size()) < jumpCount) {
        const QDate day = lastDay.addDays(-dayOffset(random));
        for (int i = jumpsOnDay(random); i > 0 && static_cast<int>(groups.size()) < jumpCount; --i) {
            const int minute = minuteOfDay(random);
            const std::optional<Instant> date =
                groups.size() % undatedEvery == 0
                    ? std::nullopt
                    : std::optional(instantOf(QDateTime(day, QTime(minute / 60, minute % 60), zone)));
            const std::string name = "jump-" + std::to_string(groups.size());
            groups.push_back({Uuid::random(), {"/jumps/" + name + ".csv", name, date, date, {}}, {}, date});
        }
    }
    std::stable_sort(groups.begin(), groups.end(), [](const JumpGroup &a, const JumpGroup &b) {
        return a.jumpDate.value_or(Instant{INT64_MIN}) > b.jumpDate.value_or(Instant{INT64_MIN});
    });
    return groups;
}

void BM_OverviewEvaluation(benchmark::State &state) {
    const QTimeZone zone = benchZone();
    const QLocale locale(QStringLiteral("en_US"));
    const QDate today(2026, 12, 18);
    const Instant now = instantOf(QDateTime(today, QTime(15, 30), zone));
    const std::vector<JumpGroup> groups = makeJumpGroups(zone, today);
    const auto range = static_cast<OverviewTimeRange>(state.range(0));
    const std::optional<Instant> selectedDay = instantOf(today.addDays(-3).startOfDay(zone));
    const auto dateTimeText = [&](Instant instant) {
        return locale.toString(QDateTime::fromMSecsSinceEpoch(instant.microseconds / 1000, zone),
                               QLocale::ShortFormat);
    };
    for (auto _ : state) {
        const OverviewCalendar calendar(zone, locale.firstDayOfWeek());
        const OverviewFigures figures = overviewFigures(groups, range, selectedDay, now, calendar);
        const auto items = kpiItems(figures.keyFigures, dateTimeText);
        const HeatmapGrid grid = heatmapGrid(figures.jumpsPerDay, calendar, locale);
        const std::vector<double> bars = trendBarHeights(grid.weeklyCounts);
        benchmark::DoNotOptimize(items);
        benchmark::DoNotOptimize(bars);
        benchmark::DoNotOptimize(figures.monthlyStats.data());
    }
    state.SetLabel(zone.id().toStdString());
}
BENCHMARK(BM_OverviewEvaluation)
    ->ArgName("range")
    ->Arg(static_cast<int>(OverviewTimeRange::all))
    ->Arg(static_cast<int>(OverviewTimeRange::oneYear))
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvanta
