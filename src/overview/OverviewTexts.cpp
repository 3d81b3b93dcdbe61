#include "overview/OverviewTexts.h"

#include <charconv>
#include <iterator>

namespace korvanta {

QString jumpsText(int count) {
    return QString::number(count) + QStringLiteral(" jumps");
}

QString daysText(int count) {
    return QString::number(count) + QStringLiteral(" days");
}

QString jumpsOnDayText(int count, const QString &dayText) {
    return QString::number(count) +
           (count == 1 ? QStringLiteral(" jump on ") : QStringLiteral(" jumps on ")) + dayText;
}

QString perWeekText(double average) {
    char digits[32];
    const auto end =
        std::to_chars(std::begin(digits), std::end(digits), average, std::chars_format::fixed, 1).ptr;
    return QString::fromLatin1(digits, end - digits) + QStringLiteral("/wk");
}

QString monthYearText(QDate month, const QLocale &locale) {
    return locale.standaloneMonthName(month.month(), QLocale::LongFormat) + u' ' +
           locale.toString(month, QStringLiteral("yyyy"));
}

QString shortMonthText(QDate month, const QLocale &locale) {
    return locale.toString(month, QStringLiteral("MMM"));
}

} // namespace korvanta
