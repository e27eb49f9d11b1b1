#pragma once
// The event ids and categories the scheduler and the controller ask the events table for by
// name. The content linter checks the table against these lists.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game::schedule {

inline const std::string WEEKDAY_FIRST_EVENT = "wd_h_alarm800";
inline const std::string PAY_DAY_NEXT_EVENT = "alarm_800";
inline const std::string OFF_WORK_EVENT = "off_work_time";
inline const std::string PUNCH_ON_TIME_EVENT = "punch_on_time";
inline const std::string PUNCH_LATE_EVENT = "punch_late";
inline const std::string OVERTIME_DONE_EVENT = "overtime_done";
inline const std::string NIGHT_EXHAUSTED_EVENT = "night_exhausted";
inline const std::string SLEEP_HOME_EVENT = "sleep_home";
inline const std::string SLEEP_COMPANY_EVENT = "stay_up_late";
inline const std::string SLEEP_ELSEWHERE_EVENT = "night_wanderer";

// A weekend morning opens with one of its cards, picked like any category.
inline const std::string WEEKEND_FIRST_CATEGORY = "126";
inline const std::string WORK_CATEGORY = "111";
inline const std::string LUNCH_CATEGORY = "120";
inline const std::string DINNER_CATEGORY = "123";
inline const std::string SLEEP_CATEGORY = "109";
inline const std::string FORTUNE_CATEGORY = "301";
inline const std::string OUTING_CATEGORY = "201";  // a day off at home, the mall or the park
inline const std::string CATEGORY_PREFIX = "CAT:";
inline const std::string WORK_REFERENCE = CATEGORY_PREFIX + WORK_CATEGORY;
// Late-evening categories that turn into the sleep check from 23:00.
inline constexpr std::array<std::string_view, 3> BEDTIME_CATEGORIES = {"130", "129", "109"};
inline constexpr std::array<std::string_view, 8> WARNING_CATEGORIES = {"141", "142", "143", "144",
                                                                       "151", "152", "153", "154"};

inline std::vector<std::string_view> AskedEventIds()
{
    return {WEEKDAY_FIRST_EVENT, PAY_DAY_NEXT_EVENT, OFF_WORK_EVENT,      PUNCH_ON_TIME_EVENT,   PUNCH_LATE_EVENT,
            OVERTIME_DONE_EVENT, SLEEP_HOME_EVENT,   SLEEP_COMPANY_EVENT, SLEEP_ELSEWHERE_EVENT, NIGHT_EXHAUSTED_EVENT};
}

inline std::vector<std::string_view> AskedCategories()
{
    std::vector<std::string_view> asked = {WEEKEND_FIRST_CATEGORY, WORK_CATEGORY,    LUNCH_CATEGORY,
                                           DINNER_CATEGORY,        FORTUNE_CATEGORY, OUTING_CATEGORY};
    for (const std::string_view category : BEDTIME_CATEGORIES) {
        if (std::find(asked.begin(), asked.end(), category) == asked.end()) asked.push_back(category);
    }
    asked.insert(asked.end(), WARNING_CATEGORIES.begin(), WARNING_CATEGORIES.end());
    return asked;
}

}  // namespace game::schedule
