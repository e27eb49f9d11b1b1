/*
 * Pins down the calendar arithmetic: civil dates turn into a count of ticks since the start of
 * year 1, and back again. Tables of dates with known answers cover leap days, weekdays and month
 * lengths, while round trips tie the fields to the ticks. Results that would leave the years 1 to
 * 9999 stop at the nearest end instead of overflowing, and fields out of range are clamped one by
 * one.
 */
#include "engine/DateTime.h"

#include <gtest/gtest.h>

using engine::DateTime;

namespace {

// A bare date that the case tables can write in braces, independent of the DateTime under test.
struct Ymd {
    int y, m, d;
};

// Uses EXPECT, so a wrong date reports each differing field. Failures point at the lines in here;
// in the tables the caller's SCOPED_TRACE tells which case it was.
void ExpectDate(DateTime t, Ymd want)
{
    EXPECT_EQ(t.Year(), want.y);
    EXPECT_EQ(t.Month(), want.m);
    EXPECT_EQ(t.Day(), want.d);
}

}  // namespace

TEST(DateTime, AddDaysCrossesMonthsYearsAndLeapDays)
{
    // August 3 plus 28 days is August 31, so plus 30 is September 2. The century rule shows in
    // 2100, which has no February 29, and in 2000, which has one. The step from 1969 to 1970
    // guards against arithmetic that breaks below the Unix epoch.
    struct Case {
        Ymd from;
        int days;
        Ymd to;
    } const cases[] = {
        {{2026, 8, 3}, 30, {2026, 9, 2}},    {{2026, 8, 3}, 151, {2027, 1, 1}},
        {{2026, 8, 3}, 0, {2026, 8, 3}},     {{2026, 8, 3}, -3, {2026, 7, 31}},
        {{2028, 2, 28}, 1, {2028, 2, 29}},   {{2028, 2, 29}, 1, {2028, 3, 1}},
        {{2100, 2, 28}, 1, {2100, 3, 1}},    {{2000, 2, 28}, 1, {2000, 2, 29}},
        {{2026, 12, 31}, 1, {2027, 1, 1}},   {{2024, 1, 1}, 366, {2025, 1, 1}},
        {{1969, 12, 31}, 1, {1970, 1, 1}},   {{1, 1, 1}, 365, {2, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from.y << "-" << c.from.m << "-" << c.from.d << " + " << c.days);
        ExpectDate(DateTime::FromCivil(c.from.y, c.from.m, c.from.d).AddDays(c.days), c.to);
    }
}

TEST(DateTime, LeapYearsAndMonthLengths)
{
    EXPECT_TRUE(DateTime::IsLeapYear(2028));
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(2100));
    EXPECT_FALSE(DateTime::IsLeapYear(2026));
    EXPECT_EQ(DateTime::DaysInMonth(2028, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2026, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2026, 12), 31);
}

TEST(DateTime, DayOfWeekCountsFromSunday)
{
    // 0 is Sunday and 6 is Saturday, so August 8 and 9 of 2026 cover the wrap from 6 to 0. The
    // first and last days of the calendar are included as well.
    struct Case {
        Ymd date;
        int weekday;
    } const cases[] = {
        {{2026, 8, 3}, 1}, {{2026, 8, 8}, 6}, {{2026, 8, 9}, 0}, {{1970, 1, 1}, 4},
        {{1, 1, 1}, 1},    {{2000, 2, 29}, 2}, {{9999, 12, 31}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.date.y << "-" << c.date.m << "-" << c.date.d);
        EXPECT_EQ(DateTime::FromCivil(c.date.y, c.date.m, c.date.d).DayOfWeek(), c.weekday);
    }
}

TEST(DateTime, TicksRoundTripThroughCivilFields)
{
    // 719162 days lie between 0001-01-01 and 1970-01-01; times 86400 seconds and 10,000,000 ticks
    // a second that gives this number.
    EXPECT_EQ(DateTime::FromCivil(1970, 1, 1).Ticks(), 621355968000000000);
    EXPECT_EQ(DateTime::FromCivil(1, 1, 1).Ticks(), 0);
    // The largest value is the last tick of the final second, hence that second's start plus one
    // second less a tick.
    EXPECT_EQ(DateTime::FromCivil(9999, 12, 31, 23, 59, 59).Ticks() + DateTime::TICKS_PER_SECOND - 1,
              DateTime::MAX_TICKS);

    // Whole seconds only: rebuilding from the fields stops at the second, so a finer remainder
    // would be lost and the second comparison would fail.
    const DateTime samples[] = {
        DateTime::FromCivil(2026, 8, 3, 8, 0, 0),  DateTime::FromCivil(2028, 2, 29, 23, 59, 59),
        DateTime::FromCivil(1600, 3, 1, 12, 30, 5), DateTime::FromCivil(1, 1, 1, 0, 0, 1),
    };
    for (const DateTime& t : samples) {
        const DateTime back = DateTime::FromTicks(t.Ticks());
        EXPECT_EQ(back, t);
        EXPECT_EQ(DateTime::FromCivil(back.Year(), back.Month(), back.Day(), back.Hour(), back.Minute(), back.Second()),
                  t);
    }
}

TEST(DateTime, TimeOfDayMinutesAndMidnight)
{
    // The 1234 ticks are a fraction of a second: they must not change the fields, and Date() must
    // drop them with the rest of the time.
    const DateTime t = DateTime::FromCivil(2026, 8, 3, 23, 45, 30).AddTicks(1234);
    EXPECT_EQ(t.Hour(), 23);
    EXPECT_EQ(t.Minute(), 45);
    EXPECT_EQ(t.Second(), 30);
    EXPECT_EQ(t.Date(), DateTime::FromCivil(2026, 8, 3));

    // 23:45:30 plus 20 minutes is 00:05:30, so the carry has to reach the day.
    const DateTime later = t.AddMinutes(20);
    ExpectDate(later, {2026, 8, 4});
    EXPECT_EQ(later.Hour(), 0);
    EXPECT_EQ(later.Minute(), 5);
    EXPECT_EQ(t.AddMinutes(-24 * 60).Date(), DateTime::FromCivil(2026, 8, 2));
}

TEST(DateTime, StaysWithinTheCalendar)
{
    const DateTime first = DateTime::FromCivil(1, 1, 1);
    const DateTime last = DateTime::FromTicks(DateTime::MAX_TICKS);
    EXPECT_EQ(first.AddDays(-1), first);
    EXPECT_EQ(last.AddDays(1), last);
    // Adding this many days in ticks would overflow 64 bits, so the limit has to be applied before
    // the sum can wrap around.
    EXPECT_EQ(DateTime::FromCivil(2026, 8, 3).AddDays(INT32_MAX), last);
    EXPECT_EQ(DateTime::FromCivil(2026, 8, 3).AddDays(INT32_MIN), first);
    EXPECT_EQ(last.AddTicks(INT64_MAX), last);
    EXPECT_EQ(DateTime::FromTicks(-5), first);

    // Out-of-range fields are clamped, not rolled over.
    EXPECT_EQ(DateTime::FromCivil(2026, 2, 31), DateTime::FromCivil(2026, 2, 28));
    // Month 13 becomes 12, day 0 becomes 1, hour 25 becomes 23, minute 61 becomes 59 and second -1
    // becomes 0, with no carry between them.
    EXPECT_EQ(DateTime::FromCivil(2026, 13, 0, 25, 61, -1), DateTime::FromCivil(2026, 12, 1, 23, 59, 0));
}

TEST(DateTime, FormatsTheGamesPatterns)
{
    // Single digits throughout, so a missing leading zero shows, and month 8 and minute 5 differ,
    // so mixing up MM and mm shows too.
    const DateTime t = DateTime::FromCivil(2026, 8, 3, 9, 5, 7);
    struct Case {
        const char* pattern;
        const char* text;
    } const cases[] = {
        {"yyyy-MM-dd", "2026-08-03"},
        {"MM-dd", "08-03"},
        {"yyyy-MM-dd HH:mm", "2026-08-03 09:05"},
        {"yyyy/MM/dd HH:mm", "2026/08/03 09:05"},
        {"yyyyMMdd-HHmmss", "20260803-090507"},
    };
    for (const Case& c : cases) EXPECT_EQ(t.Format(c.pattern), c.text) << c.pattern;
    EXPECT_EQ(DateTime::FromCivil(7, 1, 1).Format("yyyy"), "0007");
}

TEST(DateTime, ComparesByInstant)
{
    const DateTime a = DateTime::FromCivil(2026, 8, 3, 8, 0);
    const DateTime b = a.AddMinutes(1);
    EXPECT_LT(a, b);
    EXPECT_GT(b, a);
    EXPECT_NE(a, b);
    EXPECT_EQ(a, DateTime::FromTicks(a.Ticks()));
    // A default-constructed value is tick 0, which is 0001-01-01 and not the current time.
    EXPECT_EQ(DateTime(), DateTime::FromTicks(0));
}
