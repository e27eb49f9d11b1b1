#pragma once
// The condition language of the events table, read into clauses in one place: the evaluator
// tests them against the game and the content linter checks their values.
//
// Clauses are joined by "&" and recognised by their start, first match wins:
//   flag:k==v          a flag of the day
//   week:6,7           game weekday (Monday 1 .. Sunday 0 or 7)
//   month:1            the run's day counter
//   month:136+4w       the day 136 plus 0 to 4 whole weeks, as the run drew for that day
//   site:2,4           site numbers
//   time:19:00-23:59   the clock, both ends included; a window may wrap past midnight
//   weather:小雨,阴    the day's weather
//   season:冬          the season of the calendar date (春 3-5, 夏 6-8, 秋 9-11, 冬 12-2)
//   npc101:40          affinity at least 40
//   Money>=100         stat comparison
// Anything else, and a flag, affinity or stat clause of the wrong shape, is read as before:
// ignored, so it passes.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace game::condition {

enum class Kind { Flag, Weekday, RunDay, Site, TimeOfDay, Weather, Season, Affinity, Stat, Unknown };

enum class Operator { AtLeast, AtMost, Different, Greater, Less, Equal };

struct Clause {
    Kind kind = Kind::Unknown;
    std::string_view text;  // trimmed, as written
    // The game passes the clause whatever holds: wrong shape, or no clause it knows.
    bool ignored = false;
    // Flag key, NPC id or stat key, and the flag value or the number as written.
    std::string_view key, value;
    Operator op = Operator::Equal;
    std::optional<int> number;          // affinity threshold or stat comparand
    std::vector<std::string_view> items;  // the trimmed items of a list clause
    // A time window's ends as minutes of the day; unset when the window does not read.
    std::optional<int> fromMinute, toMinute;
};

// Empty clauses ("&&", a leading or trailing "&") are dropped.
std::vector<Clause> Parse(std::string_view expr);

// "HH:MM" with an hour 0-23 and a minute 0-59, else unset.
std::optional<int> ReadMinuteOfDay(std::string_view hhmm);

// True when minute lies in from..to, both included; from after to wraps past midnight.
bool InWindow(int minute, int from, int to);

// A run day written "136+4w": the first day and how many whole weeks later it may fall.
struct ShiftedDay {
    int firstDay = 0;
    int weeks = 0;
};
std::optional<ShiftedDay> ReadShiftedDay(std::string_view item);

// The day a shifted run day falls on in a run of the given schedule seed: the same weekday as
// its first day, each shifted day of a run drawn apart from the others.
int DayOfRun(const ShiftedDay& day, std::uint32_t scheduleSeed);

inline constexpr std::array<std::string_view, 4> SEASONS = {"春", "夏", "秋", "冬"};
std::string_view SeasonOfMonth(int month);

}  // namespace game::condition
