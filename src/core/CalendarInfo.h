#pragma once

#include <string>

namespace game {

// What the calendar page shows for one day of the run.
struct CalendarInfo {
    int year = 0;
    int month = 0;
    int day = 0;
    int weekdayIndex = 0;  // game week: 0 Monday .. 6 Sunday
    std::string weekday;
    std::string festival;  // empty when none
    bool hasFestival = false;
    bool isHoliday = false;
    bool isRestDay = false;
    bool isWorkday = false;
    std::string dateString;
    std::string weekString;
    std::string monthString;
    std::string dayString;
    std::string yearString;
};

}  // namespace game
