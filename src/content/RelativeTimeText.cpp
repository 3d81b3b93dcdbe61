#include "content/RelativeTimeText.h"

#include "content/DateTexts.h"

#include <QDateTime>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <unicode/locid.h>
#include <unicode/reldatefmt.h>
#include <unicode/unistr.h>

namespace korvanta {

namespace {

// A whole number of one unit, negative for the past.
struct RelativeTime {
    std::int64_t count = 0;
    URelativeDateTimeUnit unit = UDAT_REL_UNIT_SECOND;
};

// The most whole steps of `add` from `from` that do not pass `to`, starting from the estimate `steps`.
template <typename AddSteps>
std::int64_t wholeSteps(const QDateTime &from, const QDateTime &to, std::int64_t steps, AddSteps add) {
    while (steps > 0 && add(from, steps) > to) --steps;
    return std::max<std::int64_t>(steps, 0);
}

// The largest unit of which at least one whole lies between the two instants; none when less than a
// second does.
std::optional<RelativeTime> relativeTimeOf(Instant when, Instant now, const QTimeZone &zone) {
    const bool isFuture = when > now;
    const QDateTime earlier = dateTimeIn(isFuture ? now : when, zone);
    const QDateTime later = dateTimeIn(isFuture ? when : now, zone);
    auto signedTime = [isFuture](std::int64_t count, URelativeDateTimeUnit unit) {
        return RelativeTime{isFuture ? count : -count, unit};
    };

    const std::int64_t years =
        wholeSteps(earlier, later, later.date().year() - earlier.date().year(),
                   [](const QDateTime &t, std::int64_t n) { return t.addYears(int(n)); });
    if (years > 0) return signedTime(years, UDAT_REL_UNIT_YEAR);

    const int monthIndex = later.date().year() * 12 + later.date().month();
    const std::int64_t months =
        wholeSteps(earlier, later, monthIndex - (earlier.date().year() * 12 + earlier.date().month()),
                   [](const QDateTime &t, std::int64_t n) { return t.addMonths(int(n)); });
    if (months > 0) return signedTime(months, UDAT_REL_UNIT_MONTH);

    const std::int64_t days = wholeSteps(earlier, later, earlier.date().daysTo(later.date()),
                                         [](const QDateTime &t, std::int64_t n) { return t.addDays(n); });
    if (days >= 7) return signedTime(days / 7, UDAT_REL_UNIT_WEEK);
    if (days > 0) return signedTime(days, UDAT_REL_UNIT_DAY);

    const std::int64_t seconds = earlier.secsTo(later);
    if (seconds >= 3600) return signedTime(seconds / 3600, UDAT_REL_UNIT_HOUR);
    if (seconds >= 60) return signedTime(seconds / 60, UDAT_REL_UNIT_MINUTE);
    if (seconds >= 1) return signedTime(seconds, UDAT_REL_UNIT_SECOND);
    return std::nullopt;
}

// One formatter per thread, made again only when the locale changes: making one reads the locale's
// data, and the sidebar words a relative time for every jump. None when ICU cannot make one.
const icu::RelativeDateTimeFormatter *shortFormatterFor(const QLocale &locale) {
    thread_local QString madeFor;
    thread_local std::unique_ptr<icu::RelativeDateTimeFormatter> formatter;
    const QString name = locale.bcp47Name();
    if (formatter && madeFor == name) return formatter.get();

    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale icuLocale = icu::Locale::forLanguageTag(name.toStdString(), status);
    formatter = std::make_unique<icu::RelativeDateTimeFormatter>(icuLocale, nullptr, UDAT_STYLE_SHORT,
                                                                 UDISPCTX_CAPITALIZATION_NONE, status);
    if (U_FAILURE(status)) formatter.reset();
    madeFor = name;
    return formatter.get();
}

QString toQString(const icu::UnicodeString &text) {
    return QStringView(text.getBuffer(), text.length()).toString();
}

} // namespace

QString relativeTimeText(Instant when, Instant now, const QTimeZone &zone, const QLocale &locale) {
    const icu::RelativeDateTimeFormatter *formatter = shortFormatterFor(locale);
    if (!formatter) return {};
    icu::UnicodeString text;
    UErrorCode status = U_ZERO_ERROR;
    // The numeric form: "1 day ago" where the plain one would say "yesterday".
    if (const auto time = relativeTimeOf(when, now, zone))
        formatter->formatNumeric(double(time->count), time->unit, text, status);
    else
        formatter->format(UDAT_DIRECTION_PLAIN, UDAT_ABSOLUTE_NOW, text, status);
    return U_SUCCESS(status) ? toQString(text) : QString();
}

} // namespace korvanta
