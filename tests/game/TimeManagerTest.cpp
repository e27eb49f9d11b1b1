/*
 * Drives the game clock through its public calls and checks the state it ends in and the signals
 * it raises. The fixture builds a clock in a fresh scene, and a test that cares about signals
 * calls Listen before acting. SetTime places the clock without raising the time or new-day signal,
 * so it can follow Listen and leave only the effects of the later advance in the records. Weather
 * draws come from the scene's fixed random sequence, so a value has to be pushed before the step
 * that draws it.
 */
#include "core/TimeManager.h"

#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TestScene.h"
#include "core/StatManager.h"
#include "engine/ComponentSettings.h"
#include "engine/Log.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Signals are recorded only from Listen on; tests that check texts or dates leave it out. The
// records belong to the fixture, not to the clock, so they survive a Reload.
class TimeManagerTest : public ::testing::Test {
protected:
    TimeManagerTest() { Reload(); }

    // A new scene load: fresh components with their values at creation.
    void Reload() { _clock = &world.Build<game::TimeManager, game::StatManager>(); }

    // Records every notification of the clock.
    void Listen()
    {
        connections += clock().OnDayEnded.Connect([this](int day) { dayEnded.push_back(day); });
        connections += clock().OnTimeChanged.Connect(
            [this](int d, int h, int m) { timeChanged.emplace_back(d, h, m); });
        connections += clock().OnNewDay.Connect([this](int day) { newDay.push_back(day); });
    }

    game::TimeManager& clock() { return *_clock; }

    TestScene world;
    // Declared after the scene, so it is destroyed first, while the clock it is connected to still
    // exists.
    engine::ConnectionList connections;
    std::vector<int> dayEnded;
    std::vector<std::tuple<int, int, int>> timeChanged;
    std::vector<int> newDay;

private:
    // Points at a component the scene owns and is replaced by each Reload, so reach it through
    // clock() and keep no reference across a Reload.
    game::TimeManager* _clock = nullptr;
};

TEST_F(TimeManagerTest, CreatedAtDayOneEightOClockSunny)
{
    EXPECT_EQ(clock().CurrentDay(), 1);
    EXPECT_EQ(clock().GetTimeStr(), "08:00");
    EXPECT_EQ(clock().Weather(), "晴");
}

TEST_F(TimeManagerTest, SceneStartAndEveryNewDayDrawTheWeather)
{
    // The pushed number is a zero-based index into the weather list: 3 picks the fourth entry
    // here, and 1 picks the second further down.
    world.random.PushRange(3);
    world.Start();
    EXPECT_EQ(clock().Weather(), "小雨");

    Listen();
    world.random.PushRange(1);
    clock().AdvanceToNextDay(8, 0);
    EXPECT_EQ(clock().Weather(), "多云");
    EXPECT_EQ(clock().GetWeatherStr(), "天气：多云");
    EXPECT_THAT(newDay, ElementsAre(2));
}

TEST_F(TimeManagerTest, AdvanceTimeRollsOverMidnight)
{
    // Midnights are counted in minutes of the day. For "two midnights", 8:00 is minute 480, and
    // 480 + 2890 = 3370; taking off two days of 1440 leaves 490, which is 08:10 on day 3. Both
    // day-ended signals then carry day 1, the day the advance began on, not 1 and 2.
    struct Case {
        const char* name;
        int day, hour, minute, advance;
        int endDay, endHour, endMinute;
        std::vector<int> dayEnded;
    } const cases[] = {
        {"within the day", 1, 8, 0, 45, 1, 8, 45, {}},
        {"to the last minute", 1, 23, 0, 59, 1, 23, 59, {}},
        {"onto midnight", 1, 23, 59, 1, 2, 0, 0, {1}},
        {"past midnight", 5, 23, 50, 30, 6, 0, 20, {5}},
        {"a whole day", 2, 10, 0, 1440, 3, 10, 0, {2}},
        {"two midnights", 1, 8, 0, 2890, 3, 8, 10, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reload();
        Listen();
        // Without clearing, the entries of the previous case would still be in the records and the
        // comparisons below would fail.
        dayEnded.clear();
        timeChanged.clear();
        clock().SetTime(c.day, c.hour, c.minute, "");
        clock().AdvanceTime(c.advance);
        EXPECT_EQ(clock().CurrentDay(), c.endDay);
        EXPECT_EQ(clock().CurrentHour(), c.endHour);
        EXPECT_EQ(clock().CurrentMinute(), c.endMinute);
        EXPECT_EQ(dayEnded, c.dayEnded);
        // One advance raises a single time change with the final time, however many midnights it
        // crosses.
        EXPECT_THAT(timeChanged, ElementsAre(std::make_tuple(c.endDay, c.endHour, c.endMinute)));
    }
}

TEST_F(TimeManagerTest, NonPositiveAdvanceChangesAndRaisesNothing)
{
    Listen();
    for (int minutes : {0, -5}) {
        clock().AdvanceTime(minutes);
        EXPECT_EQ(clock().GetFullTimeString(), "第1天 周一 08:00");
    }
    EXPECT_THAT(dayEnded, IsEmpty());
    EXPECT_THAT(timeChanged, IsEmpty());
}

// A night run past midnight into day 6 is still day 5's, and its morning is day 6's: no day
// goes by unlived. From the morning hour on, the day is the clock's own.
TEST_F(TimeManagerTest, TheMorningAfterANightPastMidnightIsTheDateItReached)
{
    Listen();
    clock().SetTime(5, 23, 50, "");
    EXPECT_EQ(clock().DayBeingLived(8, 0), 5);
    clock().AdvanceTime(30);
    EXPECT_EQ(clock().CurrentDay(), 6);
    EXPECT_EQ(clock().DayBeingLived(8, 0), 5);
    // From 00:20 this adds 459 minutes, giving minute 479: the last one before the morning hour,
    // so the night still counts as day 5.
    clock().AdvanceTime(7 * 60 + 39);
    EXPECT_EQ(clock().GetTimeStr(), "07:59");
    EXPECT_EQ(clock().DayBeingLived(8, 0), 5);
    // The next day follows the day being lived, not the date. At 07:59 on day 6 that is still day
    // 5, so the date stays 6; called again at 08:00, when day 6 has begun, it moves on to 7.
    clock().AdvanceToNextDay(8, 0);
    EXPECT_EQ(clock().CurrentDay(), 6);
    EXPECT_EQ(clock().GetTimeStr(), "08:00");
    EXPECT_EQ(clock().DayBeingLived(8, 0), 6);
    clock().AdvanceToNextDay(8, 0);
    EXPECT_EQ(clock().CurrentDay(), 7);
    EXPECT_THAT(newDay, ElementsAre(6, 7));
}

TEST_F(TimeManagerTest, DayAtTheIntLimitDoesNotWrap)
{
    const int last = std::numeric_limits<int>::max();
    // Two minutes from here cross midnight, where the day would need a value one above the largest
    // int. Signed overflow is undefined, so the day has to stay at the limit.
    clock().SetTime(last, 23, 59, "");
    clock().AdvanceTime(2);
    EXPECT_EQ(clock().CurrentDay(), last);
    clock().AdvanceToNextDay(8, 0);
    EXPECT_EQ(clock().CurrentDay(), last);
}

TEST_F(TimeManagerTest, SetTimeTakesAnyValueSilentlyAndKeepsTheWeatherWhenEmpty)
{
    Listen();
    // Hour 25 and minute 70 are stored as given, neither clamped nor carried into the next day.
    // Callers have to pass a sensible time themselves.
    clock().SetTime(3, 25, 70, "阴");
    clock().SetTime(4, 30, 99, "");
    EXPECT_EQ(clock().CurrentDay(), 4);
    EXPECT_EQ(clock().CurrentHour(), 30);
    EXPECT_EQ(clock().CurrentMinute(), 99);
    EXPECT_EQ(clock().Weather(), "阴");
    EXPECT_THAT(timeChanged, IsEmpty());
    EXPECT_THAT(newDay, IsEmpty());
}

TEST_F(TimeManagerTest, GameWeek)
{
    // Day 1 is a Monday and Sunday counts as 0, so the expected number equals the day modulo 7: 13
    // gives 6 and 14 gives 0, both weekend.
    struct Case {
        int day;
        bool weekend;
        int dayOfWeek;
        const char* weekday;
    } const cases[] = {
        {1, false, 1, "周一"}, {5, false, 5, "周五"}, {6, true, 6, "周六"}, {7, true, 0, "周日"},
        {8, false, 1, "周一"}, {13, true, 6, "周六"}, {14, true, 0, "周日"},
        {0, true, 0, "周日"},  // a day set by hand before day 1 still falls in the week
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        clock().SetTime(c.day, 8, 0, "");
        EXPECT_EQ(clock().IsWeekend(), c.weekend);
        EXPECT_EQ(clock().CurrentDayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(clock().GetWeekday(), c.weekday);
    }
}

TEST_F(TimeManagerTest, CalendarDateOfTheDefaultStart)
{
    // Day 1 is the start date itself, so day n lies n - 1 days after it. Day 31 is 3 August plus
    // 30 days, 2 September; day 152 is 151 days on, just past the end of the year.
    struct Case {
        int day;
        const char* date;
        int month;
        int dayOfMonth;
    } const cases[] = {
        {1, "2026年8月3日", 8, 3},
        {31, "2026年9月2日", 9, 2},
        {152, "2027年1月1日", 1, 1},
        {365, "2027年8月2日", 8, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        clock().SetTime(c.day, 8, 0, "");
        EXPECT_EQ(clock().GetDateString(), c.date);
        EXPECT_EQ(clock().GetCurrentMonth(), c.month);
        EXPECT_EQ(clock().GetDayOfMonth(), c.dayOfMonth);
    }
}

TEST_F(TimeManagerTest, GameWeekIgnoresAStartDateThatIsNoMonday)
{
    // The date follows the start fields even when they change on a clock already built, while the
    // weekday comes from the day number alone.
    clock().startDay = 5;  // a Wednesday
    EXPECT_EQ(clock().GetDateString(), "2026年8月5日");
    EXPECT_EQ(clock().GetWeekday(), "周一");
    EXPECT_EQ(clock().CurrentDayOfWeek(), 1);
}

TEST_F(TimeManagerTest, TimeTexts)
{
    clock().SetTime(3, 14, 30, "");
    EXPECT_EQ(clock().GetFullTimeString(), "第3天 周三 14:30");
    clock().SetTime(3, 8, 5, "");
    EXPECT_EQ(clock().GetTimeStr(), "08:05");
}

TEST_F(TimeManagerTest, Bedtime)
{
    struct Case {
        int hour, minute;
        // Bedtime runs from 23:30 to the end of the date. Half past midnight is outside it,
        // although the night is still going on.
        bool bedtime;
    } const cases[] = {{22, 45, false}, {23, 29, false}, {23, 30, true}, {23, 59, true}, {0, 30, false}};
    for (const Case& c : cases) {
        clock().SetTime(1, c.hour, c.minute, "");
        EXPECT_EQ(clock().IsBedtime(), c.bedtime) << c.hour << ":" << c.minute;
    }
}

TEST_F(TimeManagerTest, SceneValuesSetStartDateAndWeathers)
{
    const auto values = nlohmann::json::parse(R"({"startYear": 2027, "startMonth": 1, "startDay": 4,
                                                  "weathers": ["雪", "雾"]})");
    engine::ComponentSettings settings(values, "test: Managers/TimeManager");
    // Has to come before the scene starts, because the start draws from the configured list; index
    // 1 then means the second of these two weathers.
    clock().Configure(settings);
    EXPECT_THAT(settings.errors(), IsEmpty());
    EXPECT_EQ(clock().GetDateString(), "2027年1月4日");
    world.random.PushRange(1);
    world.Start();
    EXPECT_EQ(clock().Weather(), "雾");
}

TEST_F(TimeManagerTest, EmptyWeatherListIsRefusedOrKeepsTheWeather)
{
    const auto values = nlohmann::json::parse(R"({"weathers": []})");
    engine::ComponentSettings settings(values, "test: Managers/TimeManager");
    clock().Configure(settings);
    EXPECT_EQ(settings.errors().size(), 1u);
    // The refused list leaves the five weathers from creation in place, so a bad setting costs an
    // error but not the weather.
    EXPECT_EQ(clock().weathers.size(), 5u);

    // A list emptied in code cannot be drawn from: the day keeps its weather.
    engine::LogCapture log;
    clock().SetTime(1, 8, 0, "阴");
    clock().weathers.clear();
    clock().AdvanceToNextDay(8, 0);
    EXPECT_EQ(clock().Weather(), "阴");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

}  // namespace
