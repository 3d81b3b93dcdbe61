#include "content/RelativeTimeText.h"

#include "IcuLocales.h"
#include "Instants.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace korvanta {
namespace {

using testing::at;
using testing::fixedZone;

const QLocale english("en_US");

TEST(RelativeTimeText, LargestWholeUnitAbbreviatedBothWays) {
    const QTimeZone &zone = fixedZone();
    const Instant now = at(2026, 3, 15, 12, 0, zone);
    const struct {
        Instant when;
        const char *text;
    } cases[] = {
        {now, "now"},
        {at(2026, 3, 15, 11, 59, zone, 59), "1 sec. ago"},
        {at(2026, 3, 15, 11, 59, zone, 15), "45 sec. ago"},
        {at(2026, 3, 15, 11, 55, zone, 1), "4 min. ago"}, // 4 min 59 s: truncated, not rounded
        {at(2026, 3, 15, 15, 0, zone), "in 3 hr."},
        {at(2026, 3, 14, 12, 30, zone), "23 hr. ago"},
        {at(2026, 3, 14, 12, 0, zone), "1 day ago"},
        {at(2026, 3, 17, 12, 0, zone), "in 2 days"},
        {at(2026, 3, 8, 12, 0, zone), "1 wk. ago"},
        {at(2026, 2, 16, 12, 0, zone), "3 wk. ago"},
        {at(2026, 2, 15, 12, 0, zone), "1 mo. ago"},
        {at(2025, 3, 16, 12, 0, zone), "11 mo. ago"},
        {at(2025, 3, 15, 12, 0, zone), "1 yr. ago"},
        {at(2029, 1, 1, 0, 0, zone), "in 2 yr."},
    };
    for (const auto &c : cases) EXPECT_EQ(relativeTimeText(c.when, now, zone, english), c.text) << c.text;
}

TEST(RelativeTimeText, WordedInTheLocalesLanguageAlwaysWithTheCount) {
    const QTimeZone &zone = fixedZone();
    const Instant now = at(2026, 3, 15, 12, 0, zone);
    const QLocale german("de_DE");
    if (!testing::icuHasLanguage("de")) GTEST_SKIP() << "ICU has no German data";
    const struct {
        Instant when;
        const char16_t *text;
    } cases[] = {
        {now, u"jetzt"},
        {at(2026, 3, 15, 11, 59, zone, 15), u"vor 45 Sek."},
        {at(2026, 3, 15, 15, 0, zone), u"in 3 Std."},
        {at(2026, 3, 14, 12, 0, zone), u"vor 1 Tag"}, // not "gestern"
        {at(2026, 3, 17, 12, 0, zone), u"in 2 Tagen"},
        {at(2026, 3, 8, 12, 0, zone), u"vor 1 Woche"},
        {at(2025, 3, 16, 12, 0, zone), u"vor 11\u00A0Monaten"}, // ICU's own no-break space
        {at(2024, 9, 16, 12, 0, zone), u"vor 1 Jahr"},
    };
    for (const auto &c : cases) {
        const QString want = QString::fromUtf16(c.text);
        EXPECT_EQ(relativeTimeText(c.when, now, zone, german), want) << want.toStdString();
    }
    // The other locale's formatter does not linger once the locale changes back.
    EXPECT_EQ(relativeTimeText(at(2026, 3, 14, 12, 0, zone), now, zone, english), "1 day ago");
}

TEST(RelativeTimeText, CalendarDaysCountInTheZone) {
    // Across the spring change in New York the day has 23 hours; it still counts as one day.
    const QTimeZone newYork("America/New_York");
    if (!newYork.isValid()) GTEST_SKIP() << "no time-zone data";
    EXPECT_EQ(
        relativeTimeText(at(2026, 3, 7, 12, 0, newYork), at(2026, 3, 8, 12, 0, newYork), newYork, english),
        "1 day ago");
}

} // namespace
} // namespace korvanta
