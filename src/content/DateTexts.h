#pragma once

#include "track/Instant.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTimeZone>

namespace korvanta {

// Qt's locales have a short and a long date format but no medium one. The medium format is the long one
// without the weekday and with the abbreviated month name, so it keeps the locale's order and words:
// "Dec 18, 2026" (en_US), "18 Dec 2026" (en_GB), "18. Dez. 2026" (de_DE), "2026年12月18日" (ja_JP).
// A long format without day, month or year gives way to the short format.
QString mediumDateFormat(const QLocale &locale);

// The instant as a date and time in `zone`.
QDateTime dateTimeIn(Instant instant, const QTimeZone &zone);

// Date texts in one locale and time zone. Cheap to make, so callers make one for each use with the zone
// current at that moment: a change of the system's time zone shows at the next use.
class DateTexts {
public:
    DateTexts(QLocale locale, QTimeZone zone);

    // The calendar day of the instant in the zone.
    QDate day(Instant instant) const;
    QString mediumDate(QDate day) const;
    QString mediumDate(Instant instant) const { return mediumDate(day(instant)); }
    // Medium date and short time joined by a comma, as most locales join them: "Dec 18, 2026, 3:45 PM".
    QString mediumDateTime(Instant instant) const;

    const QLocale &locale() const { return locale_; }
    const QTimeZone &timeZone() const { return zone_; }

private:
    QLocale locale_;
    QTimeZone zone_;
    QString dateFormat_;
    QString dateTimeFormat_;
};

} // namespace korvanta
