#include "content/RelativeTimeText.h"

#include "Instants.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace korvanta {
namespace {

using testing::at;
using testing::fixedZone;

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
    for (const auto &c : cases) EXPECT_EQ(relativeTimeText(c.when, now, zone), c.text) << c.text;
}

TEST(RelativeTimeText, CalendarDaysCountInTheZone) {
    // Across the spring change in New York the day has 23 hours; it still counts as one day.
    const QTimeZone newYork("America/New_York");
    if (!newYork.isValid()) GTEST_SKIP() << "no time-zone data";
    EXPECT_EQ(relativeTimeText(at(2026, 3, 7, 12, 0, newYork), at(2026, 3, 8, 12, 0, newYork), newYork),
              "1 day ago");
}

} // namespace
} // namespace korvanta
