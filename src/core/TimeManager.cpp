/*
 * Keeps the run's clock as a day counter, hour and minute, and derives weekday and calendar date
 * from the counter on demand. AdvanceTime adds minutes, signalling each midnight passed and then
 * the new time, while AdvanceToNextDay jumps to a morning, draws weather and signals the new day.
 * SetTime writes the same fields silently. The weekday depends on the counter alone; the
 * configured start date moves only the calendar date. Weather and schedule seed come from the
 * scene's random source, with 0 as the draw when there is none.
 */
#include "core/TimeManager.h"

#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "core/CalendarManager.h"
#include "engine/Assert.h"
#include "engine/ComponentSettings.h"
#include "engine/IntConversions.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace game {
namespace {

constexpr std::int64_t MINUTES_PER_DAY = 24 * 60;

}  // namespace

void TimeManager::Configure(engine::ComponentSettings& settings)
{
    settings.Read("startYear", startYear);
    settings.Read("startMonth", startMonth);
    settings.Read("startDay", startDay);
    // Read into a copy, so an empty list can be refused while the member still holds the old one.
    std::vector<std::string> list = weathers;
    settings.Read("weathers", list);
    if (list.empty()) {
        settings.ReportError("weathers", "needs at least one weather; the default list is kept");
    } else {
        weathers = std::move(list);
    }
}

int TimeManager::CurrentDayOfWeek() const
{
    const int r = CalendarManager::WeekdayIndex(_currentDay);
    // WeekdayIndex runs from Monday 0 to Sunday 6: Monday becomes 1, Saturday 6, and Sunday wraps
    // to 0.
    return r == 6 ? 0 : r + 1;
}

void TimeManager::SetTime(int day, int hour, int minute, const std::string& weather)
{
    _currentDay = day;
    _currentHour = hour;
    _currentMinute = minute;
    if (!weather.empty()) currentWeather = weather;
}

void TimeManager::AdvanceTime(int minutes)
{
    // Zero or negative minutes leave the clock alone and emit nothing, so time cannot run
    // backwards here.
    if (minutes <= 0) return;
    // 64 bits: a content table's time cost near the int limit must not overflow.
    std::int64_t total = std::int64_t{_currentHour} * 60 + _currentMinute + minutes;
    const int dayBefore = _currentDay;
    int daysAdded = 0;
    // One round per midnight. From 8:00, 3000 minutes make 3480; two rounds leave 600, which is
    // 10:00 two days later.
    while (total >= MINUTES_PER_DAY) {
        total -= MINUTES_PER_DAY;
        ++daysAdded;
        // Listeners still see the old day and time, and each round passes the same starting day.
        // An hour or minute they set is overwritten below.
        OnDayEnded.Emit(dayBefore);
    }
    // A day set by hand near the int limit stays there rather than wrapping negative.
    _currentDay = engine::ClampToInt(std::int64_t{_currentDay} + daysAdded);
    _currentHour = static_cast<int>(total / 60);
    _currentMinute = static_cast<int>(total % 60);
    OnTimeChanged.Emit(_currentDay, _currentHour, _currentMinute);
}

void TimeManager::AdvanceToNextDay(int startHour, int startMinute)
{
    // Has to be worked out before the hour and minute are overwritten. With an 8:00 start, day 5
    // at 01:30 still counts as day 4 and wakes on day 5; day 5 at 22:00 wakes on day 6.
    _currentDay = engine::ClampToInt(std::int64_t{DayBeingLived(startHour, startMinute)} + 1);
    _currentHour = startHour;
    _currentMinute = startMinute;
    // Drawn before the signal, so OnNewDay listeners read the new day's weather.
    DrawWeather();
    OnNewDay.Emit(_currentDay);
}

int TimeManager::DayBeingLived(int startHour, int startMinute) const
{
    const bool beforeMorning = _currentHour * 60 + _currentMinute < startHour * 60 + startMinute;
    // Day 1 has no day before it, so its early hours stay day 1 instead of becoming day 0.
    return beforeMorning && _currentDay > 1 ? _currentDay - 1 : _currentDay;
}

std::string TimeManager::GetDateString() const { return CalendarManager::DateString(CalendarDate()); }

std::string TimeManager::GetWeekday() const
{
    return "周" + CalendarManager::weekdays()[static_cast<std::size_t>(CalendarManager::WeekdayIndex(_currentDay))];
}

std::string TimeManager::GetTimeStr() const { return fmt::format("{:02}:{:02}", _currentHour, _currentMinute); }

std::string TimeManager::GetWeatherStr() const { return "天气：" + currentWeather; }

std::string TimeManager::GetFullTimeString() const
{
    return fmt::format("第{}天 {} {}", _currentDay, GetWeekday(), GetTimeStr());
}

bool TimeManager::IsWeekend() const { return CalendarManager::WeekdayIndex(_currentDay) > 4; }

// True from 23:30 to 23:59; after midnight the hour is back at 0 and this is false again.
bool TimeManager::IsBedtime() const { return _currentHour >= 23 && _currentMinute >= 30; }

int TimeManager::GetDayOfMonth() const { return CalendarDate().Day(); }

int TimeManager::GetCurrentMonth() const { return CalendarDate().Month(); }

engine::DateTime TimeManager::CalendarDate() const
{
    // Day 1 is the start date itself, hence the minus one. With the default 3 August, day 30 is 1
    // September.
    return engine::DateTime::FromCivil(startYear, startMonth, startDay).AddDays(_currentDay - 1);
}

void TimeManager::DrawScheduleSeed()
{
    engine::RandomSource* random = scene().services().random;
    // Range stays below its argument and starts at 0, so the cast keeps the value.
    _scheduleSeed = random ? static_cast<std::uint32_t>(random->Range(std::numeric_limits<int>::max())) : 0;
}

void TimeManager::DrawWeather()
{
    // The scene file is checked for an empty list; a list emptied in code keeps the weather.
    if (weathers.empty()) {
        engine::Log::Warning("TimeManager: no weathers to draw from, keeping {}", currentWeather);
        return;
    }
    engine::RandomSource* random = scene().services().random;
    // Without a random source the first weather in the list is taken.
    const int i = random ? random->Range(static_cast<int>(weathers.size())) : 0;
    RD_ASSERT(i >= 0 && static_cast<std::size_t>(i) < weathers.size(),
              "RandomSource::Range gave an index outside [0, n)");
    currentWeather = weathers[static_cast<std::size_t>(i)];
}

}  // namespace game
