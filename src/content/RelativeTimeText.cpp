#include "content/RelativeTimeText.h"

#include "content/DateTexts.h"

#include <QDateTime>
#include <algorithm>
#include <cstdint>

namespace korvanta {

namespace {

// The most whole steps of `add` from `from` that do not pass `to`, starting from the estimate `steps`.
template <typename AddSteps>
std::int64_t wholeSteps(const QDateTime &from, const QDateTime &to, std::int64_t steps, AddSteps add) {
    while (steps > 0 && add(from, steps) > to) --steps;
    return std::max<std::int64_t>(steps, 0);
}

QString unitText(std::int64_t count, const char *unit, bool isFuture) {
    const QString amount = QString::number(count) + u' ' + QLatin1StringView(unit);
    return isFuture ? QStringLiteral("in ") + amount : amount + QStringLiteral(" ago");
}

} // namespace

QString relativeTimeText(Instant when, Instant now, const QTimeZone &zone) {
    const bool isFuture = when > now;
    const QDateTime earlier = dateTimeIn(isFuture ? now : when, zone);
    const QDateTime later = dateTimeIn(isFuture ? when : now, zone);

    const std::int64_t years =
        wholeSteps(earlier, later, later.date().year() - earlier.date().year(),
                   [](const QDateTime &t, std::int64_t n) { return t.addYears(int(n)); });
    if (years > 0) return unitText(years, "yr.", isFuture);

    const int monthIndex = later.date().year() * 12 + later.date().month();
    const std::int64_t months =
        wholeSteps(earlier, later, monthIndex - (earlier.date().year() * 12 + earlier.date().month()),
                   [](const QDateTime &t, std::int64_t n) { return t.addMonths(int(n)); });
    if (months > 0) return unitText(months, "mo.", isFuture);

    const std::int64_t days = wholeSteps(earlier, later, earlier.date().daysTo(later.date()),
                                         [](const QDateTime &t, std::int64_t n) { return t.addDays(n); });
    if (days >= 7) return unitText(days / 7, "wk.", isFuture);
    if (days > 0) return unitText(days, days == 1 ? "day" : "days", isFuture);

    const std::int64_t seconds = earlier.secsTo(later);
    if (seconds >= 3600) return unitText(seconds / 3600, "hr.", isFuture);
    if (seconds >= 60) return unitText(seconds / 60, "min.", isFuture);
    if (seconds >= 1) return unitText(seconds, "sec.", isFuture);
    return QStringLiteral("now");
}

} // namespace korvanta
