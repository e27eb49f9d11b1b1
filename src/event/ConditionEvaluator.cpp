/*
 * Decides whether a condition text holds right now. Evaluate cuts it at "&" and stops at the first
 * clause that fails; Clause picks a handler by prefix and leaves whatever has no known prefix to
 * the stat comparison. Flag, affinity and stat clauses that do not split into two sides count as
 * true, whereas day, weekday and site lists must contain a match.
 */
#include "event/ConditionEvaluator.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "core/NPCManager.h"
#include "core/StatManager.h"
#include "core/TimeManager.h"
#include "engine/Text.h"

namespace game {
namespace {

namespace text = engine::text;

// Every piece between non-overlapping occurrences of sep, left to right, empty ones included.
std::vector<std::string_view> SplitAt(std::string_view s, std::string_view sep)
{
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // With "==", "a==b" gives two pieces and "a==b==c" three; callers use the count to tell a
    // well-formed clause.
    for (std::size_t at = s.find(sep); at != std::string_view::npos; at = s.find(sep, start)) {
        pieces.push_back(s.substr(start, at - start));
        start = at + sep.size();
    }
    pieces.push_back(s.substr(start));
    return pieces;
}

// True when some item of the comma list, read as an integer, equals value.
bool ListHasNumber(std::string_view list, int value, bool sevenIsZero)
{
    const auto items = text::Split(text::Trim(list), ',');
    return std::any_of(items.begin(), items.end(), [&](std::string_view item) {
        std::optional<int> n = text::ParseInt(text::Trim(item));
        // Lets a list write Sunday as 7 or 0 when the clock counts it as 0: "6,7" then matches 6
        // and 0.
        if (n && sevenIsZero && *n == 7) n = 0;
        // An item that is no integer leaves n empty, which equals no value, so it is passed over
        // without spoiling the rest of the list.
        return n == value;
    });
}

bool ListHasText(std::string_view list, std::string_view value)
{
    const auto items = text::Split(text::Trim(list), ',');
    return std::any_of(items.begin(), items.end(), [&](std::string_view item) { return text::Trim(item) == value; });
}

}  // namespace

// The flags are kept by reference and the managers by pointer, so all of them must outlive the
// evaluator; only the site number is its own.
ConditionEvaluator::ConditionEvaluator(const TimeManager* clock, const StatManager* stats, const NPCManager* npcs,
                                       std::string siteNumber, const std::map<std::string, std::string>& flags)
    : _clock(clock), _stats(stats), _npcs(npcs), _siteNumber(std::move(siteNumber)), _flags(flags)
{
}

bool ConditionEvaluator::Evaluate(std::string_view expr) const
{
    // Empty clauses ("&&", a leading or trailing "&") are skipped, so there is only "and".
    for (const std::string_view clause : text::Split(expr, '&')) {
        const std::string_view c = text::Trim(clause);
        if (!c.empty() && !Clause(c)) return false;
    }
    return true;
}

bool ConditionEvaluator::Clause(std::string_view c) const
{
    constexpr std::string_view FLAG = "flag:", WEEK = "week:", MONTH = "month:", SITE = "site:";
    if (c.starts_with(FLAG)) return FlagClause(c.substr(FLAG.size()));
    if (c.starts_with(WEEK)) {
        // Without a clock a day or weekday clause fails, unlike an affinity clause without its
        // manager, which passes.
        return _clock != nullptr && ListHasNumber(c.substr(WEEK.size()), _clock->CurrentDayOfWeek(), true);
    }
    if (c.starts_with(MONTH)) {
        return _clock != nullptr && ListHasNumber(c.substr(MONTH.size()), _clock->CurrentDay(), false);
    }
    // Sites compare as text, not as numbers, so "04" does not match "4".
    if (c.starts_with(SITE)) return ListHasText(c.substr(SITE.size()), _siteNumber);
    // Both the prefix and a colon are needed; "npc101" alone goes on to StatClause, where the lack
    // of an operator makes it true.
    if (c.starts_with("npc") && c.find(':') != std::string_view::npos) return AffinityClause(c);
    return StatClause(c);
}

bool ConditionEvaluator::FlagClause(std::string_view rest) const
{
    const auto parts = SplitAt(rest, "==");
    if (parts.size() != 2) return true;
    // An absent flag equals nothing, not even an empty value.
    const auto it = _flags.find(std::string(text::Trim(parts[0])));
    return it != _flags.end() && it->second == text::Trim(parts[1]);
}

bool ConditionEvaluator::AffinityClause(std::string_view c) const
{
    const auto parts = text::Split(c, ':');
    if (parts.size() != 2 || _npcs == nullptr) return true;
    // A threshold that is no integer counts as 0.
    const int threshold = text::ParseInt(text::Trim(parts[1])).value_or(0);
    return _npcs->GetAffinity(std::string(text::Trim(parts[0]))) >= threshold;
}

bool ConditionEvaluator::StatClause(std::string_view c) const
{
    // Two-character operators first, so ">=" is not read as ">"; a single "=" is no operator.
    constexpr std::array<std::string_view, 6> OPERATORS = {">=", "<=", "!=", ">", "<", "=="};
    // Picks by the order of the list, not by position in the clause: "Money>=100" stops at ">="
    // and splits into "Money" and "100".
    const auto op = std::find_if(OPERATORS.begin(), OPERATORS.end(),
                                 [&](std::string_view o) { return c.find(o) != std::string_view::npos; });
    if (op == OPERATORS.end()) return true;
    const auto parts = SplitAt(c, *op);
    if (parts.size() != 2) return true;
    // Without stats every value reads as 0, so "Money>=100" fails while "Money<100" holds.
    const int value = _stats != nullptr ? _stats->GetStatValue(text::Trim(parts[0])) : 0;
    const int number = text::ParseInt(text::Trim(parts[1])).value_or(0);
    if (*op == ">=") return value >= number;
    if (*op == "<=") return value <= number;
    if (*op == "!=") return value != number;
    if (*op == ">") return value > number;
    if (*op == "<") return value < number;
    return value == number;
}

}  // namespace game
