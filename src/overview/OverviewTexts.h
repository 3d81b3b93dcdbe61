#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace korvanta {

// Counts are plain digits without grouping; "jumps" and "days" stay plural after every count, 1 included.
QString jumpsText(int count); // "12 jumps"
QString daysText(int count);  // "3 days"
// "1 jump on Dec 18, 2026", "3 jumps on ...", "0 jumps on ..."; `dayText` is the day already formatted.
QString jumpsOnDayText(int count, const QString &dayText);
// One decimal with a point whatever the locale: "2.1/wk".
QString perWeekText(double average);

// The full stand-alone month name and the year ("LLLL yyyy"): "grudzień 2026", not the genitive "grudnia".
QString monthYearText(QDate month, const QLocale &locale);
// The abbreviated month name ("MMM"): "Dec", "gru", "дек.".
QString shortMonthText(QDate month, const QLocale &locale);

} // namespace korvanta
