/*
 * Checks how a run's day number becomes a date with its weekday, festival, holiday and working-day
 * marks. Day 1 is Monday, 3 August 2026, so a day's date is the start date plus the day number
 * minus one. The functions are static and need no setup. Single days are compared with a table of
 * special cases, and a walk over the whole year then counts the marked dates, so that a missing or
 * extra one shows up.
 */
#include "core/CalendarManager.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using game::CalendarInfo;
using game::CalendarManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

TEST(CalendarManager, RecordsOfTheRunsDays)
{
    // A public holiday is a rest day even in midweek, and a make-up working day is none even at
    // the weekend; otherwise the weekday decides. Day 49 is 48 days after 3 August, which is
    // Sunday, 20 September, and still a working day.
    struct Case {
        int day;
        const char* date;
        const char* weekday;
        const char* festival;
        // Says nothing of ordinary weekends: day 6 is a Saturday with false here and true for
        // `restDay`.
        bool holiday;
        bool restDay;
    } const cases[] = {
        {1, "2026年8月3日", "一", "", false, false},
        {5, "2026年8月7日", "五", "立秋", false, false},
        {6, "2026年8月8日", "六", "", false, true},       // plain Saturday
        {49, "2026年9月20日", "日", "", false, false},    // Sunday made a working day
        {54, "2026年9月25日", "五", "中秋节", true, true},
        {66, "2026年10月7日", "三", "", true, true},      // last day of the National Day range
        {67, "2026年10月8日", "四", "寒露", false, false},
        {69, "2026年10月10日", "六", "", false, false},   // Saturday made a working day
        {152, "2027年1月1日", "五", "元旦", true, true},
        {205, "2027年2月23日", "二", "", true, true},     // last day of the nine-day range
        {365, "2027年8月2日", "一", "", false, false},
        {366, "2027年8月3日", "二", "", false, false},    // past the end date, still a record
        {370, "2027年8月7日", "六", "立秋", false, true}, // festivals repeat every year
    };
    for (const Case& c : cases) {
        // Adds the day number to a failure, as the checks below do not say which row they belong
        // to.
        SCOPED_TRACE(c.day);
        const CalendarInfo info = CalendarManager::GetInfo(c.day);
        EXPECT_EQ(info.dateString, c.date);
        EXPECT_EQ(info.weekday, c.weekday);
        EXPECT_EQ(info.weekString, std::string("周") + c.weekday);
        EXPECT_EQ(info.festival, c.festival);
        EXPECT_EQ(info.hasFestival, *c.festival != '\0');
        EXPECT_EQ(CalendarManager::HasFestival(c.day), info.hasFestival);
        EXPECT_EQ(info.isHoliday, c.holiday);
        EXPECT_EQ(info.isRestDay, c.restDay);
        // Working day and rest day must be exact opposites.
        EXPECT_EQ(info.isWorkday, !c.restDay);
    }
}

TEST(CalendarManager, FieldsAndTextsOfOneRecord)
{
    const CalendarInfo info = CalendarManager::GetInfo(152);
    EXPECT_EQ(info.year, 2027);
    EXPECT_EQ(info.month, 1);
    EXPECT_EQ(info.day, 1);
    // The index counts from Monday as 0, so this Friday is 4. DayOfWeek, used in the next test,
    // has Sunday as 0 and Saturday as 6.
    EXPECT_EQ(info.weekdayIndex, 4);
    EXPECT_EQ(info.yearString, "2027年");
    EXPECT_EQ(info.monthString, "1月");
    EXPECT_EQ(info.dayString, "1日");
}

TEST(CalendarManager, TablesHoldEveryListedDate)
{
    // Over the run's year: 45 festivals, 33 public holidays, 6 make-up working days (five on
    // a weekend; 2027-01-04 is a Monday and a workday anyway).
    int festivals = 0, holidays = 0, overrides = 0, weekendOverrides = 0;
    for (int day = 1; day <= 365; ++day) {
        // Day 1 is the start date itself, hence the minus one.
        const engine::DateTime date = CalendarManager::GameStartDate().AddDays(day - 1);
        festivals += CalendarManager::GetFestival(date).empty() ? 0 : 1;
        holidays += CalendarManager::IsHoliday(date) ? 1 : 0;
        if (CalendarManager::IsWorkdayOverride(date)) {
            ++overrides;
            // The || binds before the ?:, so the whole weekend test picks the 1 or 0 to add.
            weekendOverrides += date.DayOfWeek() == 0 || date.DayOfWeek() == 6 ? 1 : 0;
            EXPECT_TRUE(CalendarManager::IsWorkday(date)) << date.Format("yyyy-MM-dd");
        }
    }
    EXPECT_EQ(festivals, 45);
    EXPECT_EQ(holidays, 33);
    EXPECT_EQ(overrides, 6);
    EXPECT_EQ(weekendOverrides, 5);
    // 364 days after the start, because both ends belong to the 365 days of the run.
    EXPECT_EQ(CalendarManager::GameEndDate(), CalendarManager::GameStartDate().AddDays(364));
}

TEST(CalendarManager, FestivalList)
{
    EXPECT_THAT(CalendarManager::GetFestivalList(5), ElementsAre("立秋"));
    // The overload that takes a date also works outside the run's year.
    EXPECT_THAT(CalendarManager::GetFestivalList(engine::DateTime::FromCivil(2030, 12, 25)), ElementsAre("圣诞节"));
    EXPECT_THAT(CalendarManager::GetFestivalList(1), IsEmpty());
}

TEST(CalendarManager, DaysBeforeDayOneStayInTheWeek)
{
    // Day 0 is one day before the start, so its offset is -1. In C++ -1 % 7 is -1, so a plain
    // remainder would fall outside the week; the result must wrap round to Sunday.
    const CalendarInfo info = CalendarManager::GetInfo(0);
    EXPECT_EQ(info.dateString, "2026年8月2日");
    EXPECT_EQ(info.weekday, "日");
    EXPECT_TRUE(info.isRestDay);
}

}  // namespace
