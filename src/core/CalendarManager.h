#pragma once
// The real calendar the run's days fall on: festivals and solar terms (by month and day, so
// they repeat every year), public holidays and weekend days made working days. It only
// decorates the calendar page; the event logic follows the game week of the clock.

#include <string>
#include <vector>

#include "core/CalendarInfo.h"
#include "engine/DateTime.h"

namespace game {

class CalendarManager {
public:
    CalendarManager() = delete;

    static engine::DateTime GameStartDate();
    static engine::DateTime GameEndDate();
    static const std::vector<std::string>& weekdays();

    static bool IsHoliday(const engine::DateTime& date);
    static bool IsWorkdayOverride(const engine::DateTime& date);
    static bool IsRestDay(const engine::DateTime& date);
    static bool IsWorkday(const engine::DateTime& date);
    static CalendarInfo GetInfo(int currentDay);
    static std::string GetFestival(const engine::DateTime& date);
    static std::vector<std::string> GetFestivalList(const engine::DateTime& date);
    static std::vector<std::string> GetFestivalList(int currentDay);
    static bool HasFestival(int currentDay);

    // Shared with the clock. Day 1 is a Monday (0); days before it count back (day 0 is 6),
    // so a day set by hand never indexes outside the week.
    static int WeekdayIndex(int currentDay);
    // "{year}年{month}月{day}日", unpadded.
    static std::string DateString(const engine::DateTime& date);

private:
    static engine::DateTime DateOfDay(int currentDay);
};

}  // namespace game
