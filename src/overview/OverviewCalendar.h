#pragma once

#include "track/Instant.h"

#include <QDate>
#include <QLocale>
#include <QTimeZone>
#include <cstdint>
#include <optional>

namespace korvanta {

// The user's calendar for one evaluation of the overview: days in its time zone, weeks from its first
// weekday. Make one per evaluation, so that a change of the zone or the locale shows at the next one.
//
// Turning an instant into a day through QDateTime costs about a microsecond per call in a real zone, too
// much for thousands of jumps; the offset stays the same between two transitions of the zone, so `day`
// remembers the last such span. That cache makes an object for one thread at a time.
class OverviewCalendar {
public:
    OverviewCalendar(QTimeZone zone, Qt::DayOfWeek firstWeekday);
    // The system's time zone and the locale's first weekday.
    explicit OverviewCalendar(const QLocale &locale);

    const QTimeZone &timeZone() const { return zone_; }
    Qt::DayOfWeek firstWeekday() const { return firstWeekday_; }

    QDate day(Instant instant) const;
    // The instant `months` calendar months later (earlier when negative) at the same time of day, the day
    // clamped to the month's last; none when the calendar cannot say.
    std::optional<Instant> addingMonths(Instant instant, int months) const;
    // The first instant of the day; the day's first valid time where midnight falls in a gap.
    Instant startOfDay(QDate day) const;
    // The first day of the calendar week that holds `day`.
    QDate weekStart(QDate day) const;

private:
    void findOffsetSpan(std::int64_t milliseconds) const;

    QTimeZone zone_;
    Qt::DayOfWeek firstWeekday_;
    // [spanStart_, spanEnd_) in milliseconds since the epoch, where the zone's offset is spanOffset_; empty
    // until the first use.
    mutable std::int64_t spanStart_ = 0;
    mutable std::int64_t spanEnd_ = 0;
    mutable std::int64_t spanOffset_ = 0;
};

} // namespace korvanta
