/*
 * Decides whether a condition holds in the game at this moment. Evaluate splits the text into
 * clauses and asks Holds about those not ignored; the first that fails settles the answer. Holds
 * picks the test by the clause's kind and reads the clock, stats, affinities, site or flags. What
 * a null manager means depends on the kind: clock clauses fail, affinity passes and stats count as
 * 0.
 */
#include "event/ConditionEvaluator.h"

#include <algorithm>

#include "core/NPCManager.h"
#include "core/StatManager.h"
#include "core/TimeManager.h"
#include "engine/Text.h"
#include "event/ConditionGrammar.h"

namespace game {
namespace {

namespace text = engine::text;
using condition::Clause;
using condition::Kind;
using condition::Operator;

// True when some weekday item equals the weekday; Sunday may be written 0 or 7.
bool ListHasWeekday(const Clause& c, int weekday)
{
    return std::any_of(c.items.begin(), c.items.end(), [&](std::string_view item) {
        std::optional<int> n = text::ParseInt(item);
        // An item that is no number stays empty and equals no weekday; "7" becomes 0 and so
        // matches a weekday of 0.
        if (n && *n == 7) n = 0;
        return n == weekday;
    });
}

// True when some item is the run's day: a number, or a shifted day on the day this run drew.
bool ListHasRunDay(const Clause& c, int day, std::uint32_t scheduleSeed)
{
    return std::any_of(c.items.begin(), c.items.end(), [&](std::string_view item) {
        if (const auto shifted = condition::ReadShiftedDay(item)) return condition::DayOfRun(*shifted, scheduleSeed) == day;
        return text::ParseInt(item) == day;
    });
}

bool ListHasText(const Clause& c, std::string_view value)
{
    return std::find(c.items.begin(), c.items.end(), value) != c.items.end();
}

bool Compare(int value, Operator op, int number)
{
    switch (op) {
    case Operator::AtLeast: return value >= number;
    case Operator::AtMost: return value <= number;
    case Operator::Different: return value != number;
    case Operator::Greater: return value > number;
    case Operator::Less: return value < number;
    case Operator::Equal: return value == number;
    }
    return true;
}

}  // namespace

// Holds the managers and the flags without owning or copying them, so they must outlive the
// evaluator, and later changes to them show in the next Evaluate. The site number is its own copy.
ConditionEvaluator::ConditionEvaluator(const TimeManager* clock, const StatManager* stats, const NPCManager* npcs,
                                       std::string siteNumber, const std::map<std::string, std::string>& flags)
    : _clock(clock), _stats(stats), _npcs(npcs), _siteNumber(std::move(siteNumber)), _flags(flags)
{
}

bool ConditionEvaluator::Evaluate(std::string_view expr) const
{
    const std::vector<Clause> clauses = condition::Parse(expr);
    // With no clauses the result is true.
    return std::all_of(clauses.begin(), clauses.end(), [this](const Clause& c) { return c.ignored || Holds(c); });
}

bool ConditionEvaluator::Holds(const Clause& c) const
{
    switch (c.kind) {
    case Kind::Flag: {
        // An absent flag equals nothing, not even an empty value.
        const auto it = _flags.find(std::string(c.key));
        return it != _flags.end() && it->second == c.value;
    }
    case Kind::Weekday: return _clock != nullptr && ListHasWeekday(c, _clock->CurrentDayOfWeek());
    case Kind::RunDay:
        return _clock != nullptr && ListHasRunDay(c, _clock->CurrentDay(), _clock->ScheduleSeed());
    case Kind::Site: return ListHasText(c, _siteNumber);
    case Kind::TimeOfDay:
        // Both ends must be given, or the clause fails. Times are compared as minutes of the day:
        // 13:30 is 13 * 60 + 30 = 810.
        return _clock != nullptr && c.fromMinute && c.toMinute &&
               condition::InWindow(_clock->CurrentHour() * 60 + _clock->CurrentMinute(), *c.fromMinute, *c.toMinute);
    case Kind::Weather: return _clock != nullptr && ListHasText(c, _clock->Weather());
    case Kind::Season:
        return _clock != nullptr && ListHasText(c, condition::SeasonOfMonth(_clock->GetCurrentMonth()));
    case Kind::Affinity:
        return _npcs == nullptr || _npcs->GetAffinity(std::string(c.key)) >= c.number.value_or(0);
    case Kind::Stat:
        // Without stats, "at least 1" fails, as 0 >= 1 is false, while "at most 1" holds.
        return Compare(_stats != nullptr ? _stats->GetStatValue(c.key) : 0, c.op, c.number.value_or(0));
    case Kind::Unknown: return true;
    }
    return true;
}

}  // namespace game
