/*
 * Turns the run's day number into a civil date and answers what kind of day it is from a table
 * built into the program. The table is parsed on first use, indexed into sets and a map, and
 * shared unchanged by later calls. Holidays and worked weekends are matched by full date text,
 * festivals by month and day, so the stored keys must be spelled as Format writes them. GetInfo
 * gathers these answers into one record.
 */
#include "core/CalendarManager.h"

#include <algorithm>
#include <optional>
#include <set>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/Assert.h"
#include "engine/Json.h"
#include "engine/Text.h"

namespace game {
namespace {

// The calendar's facts live in Calendar.json beside this file, read by the calendar art script
// too; the build puts its text here.
constexpr std::string_view CALENDAR_TEXT =
#include "CalendarText.inc"
    ;

struct FestivalRow {
    std::string date;  // MM-dd: every year
    std::string name;
    template <class V>
    void Fields(V& v)
    {
        v("date", date);
        v("name", name);
    }
};

struct HolidayRow {
    std::string first;  // yyyy-MM-dd
    int days = 0;
    template <class V>
    void Fields(V& v)
    {
        v("first", first);
        v("days", days);
    }
};

struct CalendarRecord {
    std::string firstDay;
    std::string lastDay;
    std::vector<FestivalRow> festivals;
    std::vector<HolidayRow> holidays;
    std::vector<std::string> workedWeekends;
    template <class V>
    void Fields(V& v)
    {
        v("firstDay", firstDay);
        v("lastDay", lastDay);
        v("festivals", festivals);
        v("holidays", holidays);
        v("workedWeekends", workedWeekends);
    }
};

engine::DateTime DateOf(std::string_view yyyyMmDd)
{
    // The start is clamped because substr throws when it lies past the end; a part that does not
    // parse becomes 1.
    const auto part = [&](std::size_t at, std::size_t length) {
        return engine::text::ParseInt(yyyyMmDd.substr(std::min(at, yyyyMmDd.size()), length)).value_or(1);
    };
    return engine::DateTime::FromCivil(part(0, 4), part(5, 2), part(8, 2));
}

struct Calendar {
    engine::DateTime firstDay;
    engine::DateTime lastDay;
    std::unordered_map<std::string, std::string> festivals;  // by MM-dd
    std::set<std::string> holidays;                          // yyyy-MM-dd
    std::set<std::string> workedWeekends;
};

// The text is part of the build, so a calendar that does not read is the build's fault.
const Calendar& TheCalendar()
{
    static const Calendar calendar = [] {
        const std::optional<CalendarRecord> record = engine::json::Read<CalendarRecord>(CALENDAR_TEXT);
        RD_ASSERT(record.has_value(), "Calendar.json does not read");
        Calendar c{DateOf(record->firstDay), DateOf(record->lastDay), {}, {}, {}};
        // emplace keeps the first row for a date, so several festivals on one day have to share a
        // row, separated by '/', which GetFestivalList splits.
        for (const FestivalRow& f : record->festivals) c.festivals.emplace(f.date, f.name);
        for (const HolidayRow& h : record->holidays) {
            const engine::DateTime first = DateOf(h.first);
            // Three days from 2000-04-30 insert 2000-04-30, 2000-05-01 and 2000-05-02; zero days
            // insert nothing.
            for (int i = 0; i < h.days; ++i) c.holidays.insert(first.AddDays(i).Format("yyyy-MM-dd"));
        }
        // Copied as written, without passing through DateOf and Format, so these need zero-padded
        // months and days already.
        c.workedWeekends.insert(record->workedWeekends.begin(), record->workedWeekends.end());
        return c;
    }();
    return calendar;
}

}  // namespace

engine::DateTime CalendarManager::GameStartDate() { return TheCalendar().firstDay; }

engine::DateTime CalendarManager::GameEndDate() { return TheCalendar().lastDay; }

const std::vector<std::string>& CalendarManager::weekdays()
{
    static const std::vector<std::string> names{"一", "二", "三", "四", "五", "六", "日"};
    return names;
}

bool CalendarManager::IsHoliday(const engine::DateTime& date)
{
    return TheCalendar().holidays.contains(date.Format("yyyy-MM-dd"));
}

bool CalendarManager::IsWorkdayOverride(const engine::DateTime& date)
{
    return TheCalendar().workedWeekends.contains(date.Format("yyyy-MM-dd"));
}

bool CalendarManager::IsRestDay(const engine::DateTime& date)
{
    // The order decides: a holiday rests even if it is also listed as worked, and a worked weekend
    // is tested before the weekday, or its Saturday would count as rest.
    if (IsHoliday(date)) return true;
    if (IsWorkdayOverride(date)) return false;
    // 0 is Sunday and 6 is Saturday here, unlike WeekdayIndex, where 0 is Monday.
    const int dow = date.DayOfWeek();
    return dow == 0 || dow == 6;
}

bool CalendarManager::IsWorkday(const engine::DateTime& date) { return !IsRestDay(date); }

CalendarInfo CalendarManager::GetInfo(int currentDay)
{
    const engine::DateTime date = DateOfDay(currentDay);
    CalendarInfo info;
    info.year = date.Year();
    info.month = date.Month();
    info.day = date.Day();
    // Derived from the day number with day 1 as Monday, while isRestDay uses the date's own
    // weekday; the two line up when the first day is a Monday.
    info.weekdayIndex = WeekdayIndex(currentDay);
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

std::string CalendarManager::GetFestival(const engine::DateTime& date)
{
    const auto& festivals = TheCalendar().festivals;
    const auto it = festivals.find(date.Format("MM-dd"));
    return it == festivals.end() ? std::string() : it->second;
}

std::vector<std::string> CalendarManager::GetFestivalList(const engine::DateTime& date)
{
    const std::string festival = GetFestival(date);  // outlives the views into it
    std::vector<std::string> names;
    // "A / B" gives A and B; empty pieces are dropped, so a day without a festival gives an empty
    // list.
    for (std::string_view part : engine::text::Split(festival, '/')) {
        part = engine::text::Trim(part);
        if (!part.empty()) names.emplace_back(part);
    }
    return names;
}

std::vector<std::string> CalendarManager::GetFestivalList(int currentDay) { return GetFestivalList(DateOfDay(currentDay)); }

bool CalendarManager::HasFestival(int currentDay) { return !GetFestival(DateOfDay(currentDay)).empty(); }

int CalendarManager::WeekdayIndex(int currentDay)
{
    // Day 1 gives 0 and day 8 gives 0 again. The remainder takes the dividend's sign, so day 0
    // gives -1, which becomes 6.
    const int r = (currentDay - 1) % 7;
    return r < 0 ? r + 7 : r;
}

std::string CalendarManager::DateString(const engine::DateTime& date)
{
    return fmt::format("{}年{}月{}日", date.Year(), date.Month(), date.Day());
}

// Day 1 is the first day itself, hence the minus 1; nothing here stops at GameEndDate.
engine::DateTime CalendarManager::DateOfDay(int currentDay) { return GameStartDate().AddDays(currentDay - 1); }

}  // namespace game
