#include "content/DateTexts.h"

#include "Instants.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace korvanta {
namespace {

using testing::at;
using testing::fixedZone;

TEST(DateTexts, MediumDateKeepsTheLocalesOrderWithAnAbbreviatedMonth) {
    const struct {
        const char *locale;
        const char16_t *text;
    } cases[] = {
        {"en_US", u"Dec 18, 2026"},
        {"en_GB", u"18 Dec 2026"},
        {"de_DE", u"18. Dez. 2026"},
        {"fr_FR", u"18 déc. 2026"},
        {"ja_JP", u"2026年12月18日"}, // weekday last, with no separator before
                                      // it
        {"hu_HU", u"2026. dec. 18."}, // weekday last after ", ": the day's own dot stays
        {"ar_EG", u"١٨ ديسمبر ٢٠٢٦"}, // the Arabic comma after the weekday goes with it
    };
    for (const auto &c : cases) {
        const DateTexts texts{QLocale(QString::fromLatin1(c.locale)), fixedZone()};
        EXPECT_EQ(texts.mediumDate(QDate(2026, 12, 18)), QString::fromUtf16(c.text)) << c.locale;
    }
}

TEST(DateTexts, DateTimeAddsTheShortTimeAndUsesTheGivenZone) {
    const Instant instant =
        at(2026, 12, 19, 2, 45, QTimeZone::utc()); // 21:45 the day before, five hours west
    EXPECT_EQ(DateTexts(QLocale("en_US"), fixedZone()).mediumDateTime(instant), "Dec 18, 2026, 9:45 PM");
    EXPECT_EQ(DateTexts(QLocale("de_DE"), fixedZone()).mediumDateTime(instant), "18. Dez. 2026, 21:45");
    EXPECT_EQ(DateTexts(QLocale("en_US"), QTimeZone::utc()).mediumDateTime(instant), "Dec 19, 2026, 2:45 AM");
    EXPECT_EQ(DateTexts(QLocale("en_US"), fixedZone()).mediumDate(instant), "Dec 18, 2026");
}

TEST(DateTexts, InstantsBefore1970FallOnTheirOwnDay) {
    // One microsecond before midnight UTC must not round up into the next day.
    const DateTexts texts{QLocale("en_US"), QTimeZone::utc()};
    EXPECT_EQ(texts.day(Instant{-1}), QDate(1969, 12, 31));
    EXPECT_EQ(texts.day(Instant{0}), QDate(1970, 1, 1));
}

} // namespace
} // namespace korvanta
