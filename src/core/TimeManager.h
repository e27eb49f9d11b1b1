#pragma once
// The in-game clock of a run: the day counter (day 1 is a Monday of the game week), the hour
// and minute, the calendar date day 1 stands for, and the day's weather.

#include <cstdint>
#include <string>
#include <vector>

#include "data/Weathers.h"
#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Signal.h"

namespace game {

class TimeManager : public engine::Component {
public:
    int startYear = 2026;
    int startMonth = 8;
    int startDay = 3;
    std::vector<std::string> weathers{game::weathers::ALL.begin(), game::weathers::ALL.end()};

    engine::Signal<int, int, int> OnTimeChanged;  // day, hour, minute
    engine::Signal<int> OnDayEnded;               // the day the advance started on
    engine::Signal<int> OnNewDay;

    int CurrentDay() const { return _currentDay; }
    int CurrentHour() const { return _currentHour; }
    int CurrentMinute() const { return _currentMinute; }
    const std::string& Weather() const { return currentWeather; }
    // Drawn when a run starts and saved with it: where the run's shifted days ("month:136+4w")
    // fall. A save from before it holds 0, which is a seed like any other.
    std::uint32_t ScheduleSeed() const { return _scheduleSeed; }
    void SetScheduleSeed(std::uint32_t seed) { _scheduleSeed = seed; }
    void DrawScheduleSeed();
    // Game week: Monday 1 .. Saturday 6, Sunday 0.
    int CurrentDayOfWeek() const;

    // No range check and no notification; an empty weather keeps the current one.
    void SetTime(int day, int hour, int minute, const std::string& weather);
    void AdvanceTime(int minutes);
    // The next morning at `startHour`:`startMinute`: the day after the one being lived, so a
    // night that ran past midnight wakes on the date it reached rather than skipping it.
    void AdvanceToNextDay(int startHour, int startMinute);
    // The day being lived: a night run past midnight still belongs to the day whose morning
    // it follows, until the next morning at `startHour`:`startMinute`.
    int DayBeingLived(int startHour, int startMinute) const;

    std::string GetDateString() const;
    std::string GetWeekday() const;
    std::string GetTimeStr() const;
    std::string GetWeatherStr() const;
    std::string GetFullTimeString() const;

    bool IsWeekend() const;
    bool IsBedtime() const;
    int GetDayOfMonth() const;
    int GetCurrentMonth() const;

    void Configure(engine::ComponentSettings& settings) override;

protected:
    void Start() override { DrawWeather(); }

private:
    engine::DateTime CalendarDate() const;
    void DrawWeather();

    int _currentDay = 1;
    int _currentHour = 8;
    int _currentMinute = 0;
    std::string currentWeather{game::weathers::SUNNY};
    std::uint32_t _scheduleSeed = 0;
};

}  // namespace game
