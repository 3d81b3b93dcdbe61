#include "overview/OverviewTexts.h"

#include "QtPrinters.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace korvanta;

// The stats rows name the month stand-alone ("LLLL yyyy"), the heatmap's labels abbreviate it ("MMM"). In
// Polish and Russian the stand-alone name differs from the one used inside a date.
TEST(OverviewTexts, MonthNamesStandAloneAndAbbreviated) {
    const struct {
        const char *locale;
        QDate month;
        const char16_t *monthYear;
        const char16_t *shortMonth;
    } cases[] = {
        {"en_US", QDate(2026, 12, 1), u"December 2026", u"Dec"},
        {"pl_PL", QDate(2026, 12, 1), u"grudzień 2026", u"gru"},
        {"pl_PL", QDate(2026, 5, 1), u"maj 2026", u"maj"},
        {"ru_RU", QDate(2026, 12, 1), u"декабрь 2026", u"дек."},
        {"ru_RU", QDate(2026, 3, 1), u"март 2026", u"мар."},
        {"ru_RU", QDate(2026, 5, 1), u"май 2026", u"мая"},
    };
    for (const auto &c : cases) {
        const QLocale locale(QString::fromLatin1(c.locale));
        EXPECT_EQ(monthYearText(c.month, locale), QString::fromUtf16(c.monthYear)) << c.locale;
        EXPECT_EQ(shortMonthText(c.month, locale), QString::fromUtf16(c.shortMonth)) << c.locale;
    }
}

TEST(OverviewTexts, CountsAndAverages) {
    EXPECT_EQ(jumpsText(1), "1 jumps");
    EXPECT_EQ(jumpsText(12345), "12345 jumps");
    EXPECT_EQ(daysText(0), "0 days");
    EXPECT_EQ(jumpsOnDayText(1, "Dec 18, 2026"), "1 jump on Dec 18, 2026");
    EXPECT_EQ(jumpsOnDayText(0, "Dec 18, 2026"), "0 jumps on Dec 18, 2026");
    EXPECT_EQ(jumpsOnDayText(2, "Dec 18, 2026"), "2 jumps on Dec 18, 2026");
    EXPECT_EQ(perWeekText(2.1), "2.1/wk");
    EXPECT_EQ(perWeekText(3.0), "3.0/wk");
    EXPECT_EQ(perWeekText(2 * 7.0 / 31), "0.5/wk");
    EXPECT_EQ(perWeekText(7.0 / 29), "0.2/wk");
    EXPECT_EQ(perWeekText(0.04), "0.0/wk");
}

// A point, also where the locale writes a comma.
TEST(OverviewTexts, AverageIgnoresTheDefaultLocale) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    const QString text = perWeekText(2.26);
    QLocale::setDefault(previous);
    EXPECT_EQ(text, "2.3/wk");
}
