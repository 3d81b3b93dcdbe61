#include "overview/OverviewCalendar.h"

#include <QDateTime>
#include <limits>
#include <utility>

namespace korvanta {

namespace {

constexpr std::int64_t millisecondsPerDay = 86'400'000;
constexpr qint64 julianDayOfEpoch = 2'440'588; // 1970-01-01

std::int64_t floorDivide(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return value % divisor < 0 ? quotient - 1 : quotient;
}

// Rounded towards the past, so that an instant before 1970 stays on its own day.
std::int64_t floorMilliseconds(Instant instant) {
    return floorDivide(instant.microseconds, 1000);
}

Instant instantOf(const QDateTime &dateTime) {
    return Instant{dateTime.toMSecsSinceEpoch() * 1000};
}

} // namespace

OverviewCalendar::OverviewCalendar(QTimeZone zone, Qt::DayOfWeek firstWeekday)
    : zone_(std::move(zone))
    , firstWeekday_(firstWeekday) {}

OverviewCalendar::OverviewCalendar(const QLocale &locale)
    : OverviewCalendar(QTimeZone::systemTimeZone(), locale.firstDayOfWeek()) {}

QDate OverviewCalendar::day(Instant instant) const {
    const std::int64_t milliseconds = floorMilliseconds(instant);
    if (milliseconds < spanStart_ || milliseconds >= spanEnd_) findOffsetSpan(milliseconds);
    return QDate::fromJulianDay(julianDayOfEpoch +
                                floorDivide(milliseconds + spanOffset_, millisecondsPerDay));
}

std::optional<Instant> OverviewCalendar::addingMonths(Instant instant, int months) const {
    const std::int64_t milliseconds = floorMilliseconds(instant);
    const QDateTime moved = QDateTime::fromMSecsSinceEpoch(milliseconds, zone_).addMonths(months);
    if (!moved.isValid()) return std::nullopt;
    // QDateTime counts milliseconds; the microseconds below them move along unchanged.
    return Instant{instantOf(moved).microseconds + (instant.microseconds - milliseconds * 1000)};
}

Instant OverviewCalendar::startOfDay(QDate day) const {
    return instantOf(day.startOfDay(zone_));
}

QDate OverviewCalendar::weekStart(QDate day) const {
    return day.addDays(-((day.dayOfWeek() - firstWeekday_ + 7) % 7));
}

void OverviewCalendar::findOffsetSpan(std::int64_t milliseconds) const {
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(milliseconds, QTimeZone::utc());
    spanOffset_ = std::int64_t{zone_.offsetFromUtc(at)} * 1000;
    // A transition exactly at `at` already holds, so the span starts there.
    const QTimeZone::OffsetData previous = zone_.previousTransition(at.addMSecs(1));
    const QTimeZone::OffsetData next = zone_.nextTransition(at);
    spanStart_ = previous.atUtc.isValid() ? previous.atUtc.toMSecsSinceEpoch()
                                          : std::numeric_limits<std::int64_t>::min();
    spanEnd_ =
        next.atUtc.isValid() ? next.atUtc.toMSecsSinceEpoch() : std::numeric_limits<std::int64_t>::max();
}

} // namespace korvanta
