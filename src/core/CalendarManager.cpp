/*
 * Turns a day number of the run into a civil date, then looks that date up in fixed tables of
 * festivals, holidays and working-day exceptions. The tables are keyed by formatted text, so their
 * keys and the format strings of the lookups must agree. GetInfo gathers the results for one day;
 * nothing here changes after the tables are built on first use.
 */
#include "core/CalendarManager.h"

#include <set>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/Text.h"

namespace game {
namespace {

// Keys are zero-padded month and day without a year. A value may hold several names separated by
// '/', which GetFestivalList takes apart.
const std::unordered_map<std::string, std::string>& Festivals()
{
    static const std::unordered_map<std::string, std::string> festivals{
        {"08-07", "立秋"},   {"08-19", "七夕"},   {"08-23", "处暑"},   {"08-27", "中元节"}, {"09-07", "白露"},
        {"09-10", "教师节"}, {"09-23", "秋分"},   {"09-25", "中秋节"}, {"10-01", "国庆节"}, {"10-08", "寒露"},
        {"10-18", "重阳节"}, {"10-23", "霜降"},   {"11-07", "立冬"},   {"11-22", "小雪"},   {"12-07", "大雪"},
        {"12-22", "冬至"},   {"12-25", "圣诞节"}, {"01-01", "元旦"},   {"01-05", "小寒"},   {"01-15", "腊八节"},
        {"01-20", "大寒"},   {"01-30", "小年"},   {"02-04", "立春"},   {"02-05", "除夕"},   {"02-06", "春节"},
        {"02-19", "雨水"},   {"02-20", "元宵节"}, {"03-06", "惊蛰"},   {"03-08", "妇女节"}, {"03-09", "龙抬头"},
        {"03-21", "春分"},   {"04-05", "清明"},   {"04-20", "谷雨"},   {"05-01", "劳动节"}, {"05-04", "青年节"},
        {"05-06", "立夏"},   {"05-21", "小满"},   {"06-01", "儿童节"}, {"06-06", "芒种"},   {"06-09", "端午节"},
        {"06-21", "夏至"},   {"07-01", "建党节"}, {"07-07", "小暑"},   {"07-23", "大暑"},   {"08-01", "建军节"},
    };
    return festivals;
}

// Each range is a first day and a length, expanded once into single dates: {2026, 9, 25, 3}
// becomes 2026-09-25, 2026-09-26 and 2026-09-27. The year is part of the key, so these do not
// repeat.
const std::set<std::string>& Holidays()
{
    struct Range {
        int year, month, day, days;
    };
    static const std::set<std::string> holidays = [] {
        constexpr Range ranges[] = {
            {2026, 9, 25, 3}, {2026, 10, 1, 7}, {2027, 1, 1, 3}, {2027, 2, 15, 9},
            {2027, 4, 4, 3},  {2027, 5, 1, 5},  {2027, 6, 19, 3},
        };
        std::set<std::string> out;
        for (const Range& r : ranges) {
            const auto first = engine::DateTime::FromCivil(r.year, r.month, r.day);
            for (int i = 0; i < r.days; ++i) out.insert(first.AddDays(i).Format("yyyy-MM-dd"));
        }
        return out;
    }();
    return holidays;
}

const std::set<std::string>& WorkdayOverrides()
{
    static const std::set<std::string> overrides{"2026-09-20", "2026-10-10", "2027-01-04",
                                                 "2027-02-14", "2027-02-28", "2027-05-09"};
    return overrides;
}

}  // namespace

// Day 1 of the run. WeekdayIndex counts from it without asking the date, so it has to be a Monday.
engine::DateTime CalendarManager::GameStartDate() { return engine::DateTime::FromCivil(2026, 8, 3); }

// Day 365, counted from the start date as day 1.
engine::DateTime CalendarManager::GameEndDate() { return engine::DateTime::FromCivil(2027, 8, 2); }

// Monday first, in the order of WeekdayIndex.
const std::vector<std::string>& CalendarManager::weekdays()
{
    static const std::vector<std::string> names{"一", "二", "三", "四", "五", "六", "日"};
    return names;
}

bool CalendarManager::IsHoliday(const engine::DateTime& date) { return Holidays().contains(date.Format("yyyy-MM-dd")); }

bool CalendarManager::IsWorkdayOverride(const engine::DateTime& date)
{
    return WorkdayOverrides().contains(date.Format("yyyy-MM-dd"));
}

// The order decides: a holiday wins over a working-day exception, and both win over the weekday.
// Thursday 2026-10-01 is a rest day as a holiday, and Sunday 2026-09-20 is a working day as an
// exception.
bool CalendarManager::IsRestDay(const engine::DateTime& date)
{
    if (IsHoliday(date)) return true;
    if (IsWorkdayOverride(date)) return false;
    const int dow = date.DayOfWeek();
    // DayOfWeek has the weekend at 0 and 6, unlike WeekdayIndex, where it is 5 and 6; the two must
    // not be mixed.
    return dow == 0 || dow == 6;
}

bool CalendarManager::IsWorkday(const engine::DateTime& date) { return !IsRestDay(date); }

// Day 60, for example, is 2026-10-01: 59 % 7 gives weekday index 3, "四", with the festival 国庆节 and
// both the holiday and rest flags set.
CalendarInfo CalendarManager::GetInfo(int currentDay)
{
    const engine::DateTime date = DateOfDay(currentDay);
    CalendarInfo info;
    info.year = date.Year();
    info.month = date.Month();
    info.day = date.Day();
    info.weekdayIndex = WeekdayIndex(currentDay);
    // WeekdayIndex stays within 0 to 6, so the cast and the lookup hold even for days before the
    // first.
    info.weekday = weekdays()[static_cast<std::size_t>(info.weekdayIndex)];
    info.festival = GetFestival(date);
    info.hasFestival = !info.festival.empty();
    info.isHoliday = IsHoliday(date);
    info.isRestDay = IsRestDay(date);
    info.isWorkday = !info.isRestDay;
    info.dateString = DateString(date);
    info.weekString = "周" + info.weekday;
    info.monthString = fmt::format("{}月", info.month);
    info.dayString = fmt::format("{}日", info.day);
    info.yearString = fmt::format("{}年", info.year);
    return info;
}

// Returns a copy, empty when the date has no festival.
std::string CalendarManager::GetFestival(const engine::DateTime& date)
{
    const auto& festivals = Festivals();
    const auto it = festivals.find(date.Format("MM-dd"));
    return it == festivals.end() ? std::string() : it->second;
}

std::vector<std::string> CalendarManager::GetFestivalList(const engine::DateTime& date)
{
    const std::string festival = GetFestival(date);  // outlives the views into it
    std::vector<std::string> names;
    for (std::string_view part : engine::text::Split(festival, '/')) {
        // Blanks around a name are trimmed and empty parts dropped, so "A / /B" gives A and B.
        part = engine::text::Trim(part);
        if (!part.empty()) names.emplace_back(part);
    }
    return names;
}

std::vector<std::string> CalendarManager::GetFestivalList(int currentDay) { return GetFestivalList(DateOfDay(currentDay)); }

bool CalendarManager::HasFestival(int currentDay) { return !GetFestival(DateOfDay(currentDay)).empty(); }

int CalendarManager::WeekdayIndex(int currentDay)
{
    const int r = (currentDay - 1) % 7;
    // The remainder takes the sign of the dividend in C++: day -1 gives -2, shifted to 5, while
    // day -6 gives 0 and needs no shift.
    return r < 0 ? r + 7 : r;
}

std::string CalendarManager::DateString(const engine::DateTime& date)
{
    return fmt::format("{}年{}月{}日", date.Year(), date.Month(), date.Day());
}

// The offset is one less than the day number, so day 1 is the start date itself and day 0 is the
// date before it.
engine::DateTime CalendarManager::DateOfDay(int currentDay) { return GameStartDate().AddDays(currentDay - 1); }

}  // namespace game
