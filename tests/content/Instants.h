#pragma once

#include "track/Instant.h"

#include <QDateTime>
#include <QTimeZone>

namespace korvanta::testing {

// The instant of a wall-clock time in `zone`.
inline Instant at(int year, int month, int day, int hour, int minute, const QTimeZone &zone, int second = 0) {
    const QDateTime time(QDate(year, month, day), QTime(hour, minute, second), zone);
    return Instant{time.toMSecsSinceEpoch() * 1000};
}

// Five hours behind UTC, without daylight-saving time, so that no test depends on the tz database.
inline const QTimeZone &fixedZone() {
    static const QTimeZone zone(-5 * 3600);
    return zone;
}

} // namespace korvanta::testing
