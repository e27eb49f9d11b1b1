/*
 * Finds the first clause of a condition that the game would pass over or could not satisfy.
 * ConditionProblem has the game's own grammar split the expression and hands each clause to
 * ClauseProblem, which picks the check by kind: numbers against a range, words against the game's
 * own lists, keys against the known stats or the cast. An empty string means no problem at every
 * level, and any other text is handed up unchanged.
 */
#include "tools/ConditionCheck.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/NPCManager.h"
#include "core/StatNames.h"
#include "data/Sites.h"
#include "data/Weathers.h"
#include "engine/Text.h"
#include "event/ConditionGrammar.h"

namespace tools {
namespace {

namespace text = engine::text;
using game::condition::Clause;
using game::condition::Kind;

// Every item of the list is a number from low to high.
std::string NumberListProblem(const Clause& c, int low, int high)
{
    for (const std::string_view item : c.items) {
        const std::optional<int> n = text::ParseInt(item);
        if (!n) return fmt::format("\"{}\": \"{}\" is not a number", c.text, item);
        if (*n < low || *n > high) {
            return fmt::format("\"{}\" can never hold: {} is not from {} to {}", c.text, *n, low, high);
        }
    }
    return {};
}

// Every item is a run day from 1, or a shifted one ("136+4w") whose weeks stay on the calendar.
std::string RunDayListProblem(const Clause& c)
{
    constexpr int MAX_WEEKS = 52;
    for (const std::string_view item : c.items) {
        const auto shifted = game::condition::ReadShiftedDay(item);
        // Plain days are left for the check at the end. "136+4w" reads as day 136 and 4 weeks and
        // passes; "136+60w" is reported, as 60 is more than MAX_WEEKS.
        if (!shifted) continue;
        if (shifted->firstDay < 1 || shifted->weeks > MAX_WEEKS) {
            return fmt::format("\"{}\" can never hold: {} is not a day from 1 and at most {} weeks later", c.text,
                               item, MAX_WEEKS);
        }
    }
    // The shifted items are taken out of a copy, because NumberListProblem would report them as
    // not being numbers. The copy keeps the clause's full text for the message, and the int
    // maximum means plain days have no upper limit.
    Clause plain = c;
    std::erase_if(plain.items, [](std::string_view item) { return game::condition::ReadShiftedDay(item).has_value(); });
    return NumberListProblem(plain, 1, std::numeric_limits<int>::max());
}

// Every item of the list is one of the words the game compares it with.
template <std::size_t N>
std::string WordListProblem(const Clause& c, const std::array<std::string_view, N>& words, std::string_view what)
{
    for (const std::string_view item : c.items) {
        if (std::find(words.begin(), words.end(), item) == words.end()) {
            return fmt::format("\"{}\" can never hold: \"{}\" is no {} ({})", c.text, item, what, fmt::join(words, "，"));
        }
    }
    return {};
}

bool IsStatKey(std::string_view key)
{
    const auto& keys = game::StatNames::KnownStats();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::string ClauseProblem(const Clause& c)
{
    switch (c.kind) {
    case Kind::Flag:
        // Only the form is checked: any key that is not empty passes, since there is no list of
        // flags to compare it with here.
        if (c.ignored || c.key.empty()) return fmt::format("\"{}\" is not flag:key==value", c.text);
        return {};
    // Sunday is 0 and may be written 7; "month" counts the run's days from 1.
    case Kind::Weekday: return NumberListProblem(c, 0, 7);
    case Kind::RunDay: return RunDayListProblem(c);
    case Kind::Site: return WordListProblem(c, game::sites::NUMBERS, "site number");
    case Kind::TimeOfDay:
        // A missing fromMinute is how the parsed clause shows that its time range could not be
        // read.
        if (!c.fromMinute) return fmt::format("\"{}\" is not time:HH:MM-HH:MM (it never holds)", c.text);
        return {};
    case Kind::Weather: return WordListProblem(c, game::weathers::ALL, "weather");
    case Kind::Season: return WordListProblem(c, game::condition::SEASONS, "season");
    case Kind::Affinity:
        // The form is tested before the cast, so a malformed clause is not reported as an unknown
        // person.
        if (c.ignored || !c.number) return fmt::format("\"{}\" is not npcId:affinity", c.text);
        if (game::NPCManager::GetDef(std::string(c.key)) == nullptr) {
            return fmt::format("\"{}\": {} is not in the cast", c.text, c.key);
        }
        return {};
    case Kind::Stat:
        // An ignored stat clause leaves the switch and shares the last message with Unknown,
        // because the game lets both pass. The other kinds return inside the switch.
        if (!c.ignored) {
            if (!c.number) return fmt::format("\"{}\": \"{}\" is not a whole number", c.text, c.value);
            if (!IsStatKey(c.key)) return fmt::format("\"{}\": {} is not a stat key", c.text, c.key);
            return {};
        }
        break;
    case Kind::Unknown: break;
    }
    return fmt::format("\"{}\" is no clause the game reads (it always passes)", c.text);
}

}  // namespace

std::string ConditionProblem(std::string_view expr)
{
    // Clauses are checked in the order the parser gives them; an expression that yields none has
    // no problem.
    for (const Clause& c : game::condition::Parse(expr)) {
        std::string problem = ClauseProblem(c);
        if (!problem.empty()) return problem;
    }
    return {};
}

}  // namespace tools
