#include "overview/OverviewCalendar.h"

#include "OverviewFixtures.h"

#include <gtest/gtest.h>

using namespace korvanta;
using namespace korvanta::testing;

// The remembered offset span must give the same day as Qt's own conversion, also right at the transitions
// and when the instants come in any order.
TEST(OverviewCalendar, DaysMatchQtAcrossTransitionsInAnyOrder) {
    for (const char *name : {"Europe/Warsaw", "America/Santiago", "Australia/Lord_Howe"}) {
        const QTimeZone zone(name);
        if (!zone.isValid()) GTEST_SKIP() << "no tz database entry for " << name;
        const OverviewCalendar calendar(zone, Qt::Monday);
        std::vector<std::int64_t> milliseconds;
        for (const QTimeZone::OffsetData &transition :
             zone.transitions(QDateTime(QDate(2015, 1, 1), QTime(0, 0), QTimeZone::utc()),
                              QDateTime(QDate(2027, 1, 1), QTime(0, 0), QTimeZone::utc()))) {
            const std::int64_t at = transition.atUtc.toMSecsSinceEpoch();
            for (std::int64_t delta : {-3'600'001, -1, 0, 1, 3'600'000}) milliseconds.push_back(at + delta);
        }
        ASSERT_GT(milliseconds.size(), 20U) << name;
        for (std::size_t i = 0; i < milliseconds.size(); ++i) {
            // Alternate between both ends of the list so that the remembered span rarely holds.
            const std::int64_t ms = milliseconds[i % 2 ? milliseconds.size() - 1 - i / 2 : i / 2];
            EXPECT_EQ(calendar.day(Instant{ms * 1000}), QDateTime::fromMSecsSinceEpoch(ms, zone).date())
                << name << " " << ms;
        }
    }
}

TEST(OverviewCalendar, InstantsBeforeNineteenSeventyStayOnTheirDay) {
    const OverviewCalendar utc(QTimeZone::utc(), Qt::Monday);
    EXPECT_EQ(utc.day(Instant{-1}), QDate(1969, 12, 31));
    EXPECT_EQ(utc.day(Instant{0}), QDate(1970, 1, 1));
    EXPECT_EQ(fixedCalendar().day(at(1960, 3, 1, 0, 0, fixedZone())), QDate(1960, 3, 1));
    EXPECT_EQ(fixedCalendar().day(Instant{at(1960, 3, 1, 0, 0, fixedZone()).microseconds - 1}),
              QDate(1960, 2, 29));
}

TEST(OverviewCalendar, WeeksStartOnTheFirstWeekday) {
    const QDate sunday(2026, 3, 29);
    const QDate monday(2026, 3, 30);
    EXPECT_EQ(fixedCalendar(Qt::Monday).weekStart(sunday), QDate(2026, 3, 23));
    EXPECT_EQ(fixedCalendar(Qt::Monday).weekStart(monday), monday);
    EXPECT_EQ(fixedCalendar(Qt::Sunday).weekStart(sunday), sunday);
    EXPECT_EQ(fixedCalendar(Qt::Sunday).weekStart(monday), sunday);
    EXPECT_EQ(fixedCalendar(Qt::Saturday).weekStart(sunday), QDate(2026, 3, 28));
    EXPECT_EQ(OverviewCalendar(QLocale(QStringLiteral("en_US"))).firstWeekday(), Qt::Sunday);
    EXPECT_EQ(OverviewCalendar(QLocale(QStringLiteral("pl_PL"))).firstWeekday(), Qt::Monday);
}

TEST(OverviewCalendar, AddingMonthsKeepsTheTimeOfDayAndClampsTheDay) {
    const OverviewCalendar calendar = fixedCalendar();
    const Instant now{at(2026, 5, 31, 15, 30, fixedZone(), 10).microseconds + 123};
    EXPECT_EQ(calendar.addingMonths(now, -3),
              Instant{at(2026, 2, 28, 15, 30, fixedZone(), 10).microseconds + 123});
    EXPECT_EQ(calendar.addingMonths(now, -12),
              Instant{at(2025, 5, 31, 15, 30, fixedZone(), 10).microseconds + 123});
}
