/*
 * Splits a condition at & and examines the clauses one by one, returning a message for the first
 * that is unreadable or cannot hold. ClauseProblem picks the form by prefix (flag, week, month,
 * site, npc) and treats what is left as a comparison of a stat with a whole number. An empty
 * string means no problem all the way through, and the messages quote the clause.
 */
#include "tools/ConditionCheck.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "core/NPCManager.h"
#include "core/StatNames.h"
#include "engine/Text.h"

namespace tools {
namespace {

namespace text = engine::text;

// Every item of the comma list is a number from low to high.
std::string NumberListProblem(std::string_view clause, std::string_view list, int low, int high)
{
    for (const std::string_view item : text::Split(text::Trim(list), ',')) {
        const std::optional<int> n = text::ParseInt(text::Trim(item));
        if (!n) return fmt::format("\"{}\": \"{}\" is not a number", clause, text::Trim(item));
        // Both ends are allowed, and one item outside them is enough: week:1,8 is reported for its
        // 8.
        if (*n < low || *n > high) {
            return fmt::format("\"{}\" can never hold: {} is not from {} to {}", clause, *n, low, high);
        }
    }
    return {};
}

// The numbers the game gives its sites, compared as text.
std::string SiteListProblem(std::string_view clause, std::string_view list)
{
    // Compared as text, so a spelling such as 01 does not match 1.
    constexpr std::array<std::string_view, 6> SITES = {"1", "2", "3", "4", "5", "10"};
    for (const std::string_view item : text::Split(text::Trim(list), ',')) {
        const std::string_view site = text::Trim(item);
        if (std::find(SITES.begin(), SITES.end(), site) == SITES.end()) {
            return fmt::format("\"{}\" can never hold: \"{}\" is no site number", clause, site);
        }
    }
    return {};
}

bool IsStatKey(std::string_view key)
{
    const auto& keys = game::StatNames::KnownStats();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::string ClauseProblem(std::string_view c)
{
    constexpr std::string_view FLAG = "flag:", WEEK = "week:", MONTH = "month:", SITE = "site:";
    if (c.starts_with(FLAG)) {
        const std::string_view rest = c.substr(FLAG.size());
        // Exactly one == with a key before it is required. An empty value passes, so flag:a== is
        // accepted and flag:a==b==c is not.
        const std::size_t eq = rest.find("==");
        if (eq == std::string_view::npos || rest.find("==", eq + 2) != std::string_view::npos ||
            text::Trim(rest.substr(0, eq)).empty()) {
            return fmt::format("\"{}\" is not flag:key==value", c);
        }
        return {};
    }
    // Sunday is 0 and may be written 7; "month" counts the run's days from 1.
    if (c.starts_with(WEEK)) return NumberListProblem(c, c.substr(WEEK.size()), 0, 7);
    if (c.starts_with(MONTH)) {
        return NumberListProblem(c, c.substr(MONTH.size()), 1, std::numeric_limits<int>::max());
    }
    if (c.starts_with(SITE)) return SiteListProblem(c, c.substr(SITE.size()));
    // Without a colon, a clause starting with npc falls through to the comparisons below.
    if (c.starts_with("npc") && c.find(':') != std::string_view::npos) {
        const auto parts = text::Split(c, ':');
        if (parts.size() != 2 || !text::ParseInt(text::Trim(parts[1]))) {
            return fmt::format("\"{}\" is not npcId:affinity", c);
        }
        const std::string npcId(text::Trim(parts[0]));
        if (game::NPCManager::GetDef(npcId) == nullptr) return fmt::format("\"{}\": {} is not in the cast", c, npcId);
        return {};
    }
    // Two-character operators come before > and <, since the first one in this list that the
    // clause contains wins. Money>=10 is cut at >= into Money and 10; had > matched first, the
    // number would read =10 and fail to parse.
    constexpr std::array<std::string_view, 6> OPERATORS = {">=", "<=", "!=", ">", "<", "=="};
    const auto op = std::find_if(OPERATORS.begin(), OPERATORS.end(),
                                 [&](std::string_view o) { return c.find(o) != std::string_view::npos; });
    if (op == OPERATORS.end()) return fmt::format("\"{}\" is no clause the game reads (it always passes)", c);
    const std::size_t at = c.find(*op);
    const std::string_view key = text::Trim(c.substr(0, at));
    const std::string_view number = text::Trim(c.substr(at + op->size()));
    if (!text::ParseInt(number)) return fmt::format("\"{}\": \"{}\" is not a whole number", c, number);
    if (!IsStatKey(key)) return fmt::format("\"{}\": {} is not a stat key", c, key);
    return {};
}

}  // namespace

std::string ConditionProblem(std::string_view expr)
{
    for (const std::string_view clause : text::Split(expr, '&')) {
        const std::string_view c = text::Trim(clause);
        // A doubled && or a trailing & leaves an empty clause, which is passed over.
        if (c.empty()) continue;
        std::string problem = ClauseProblem(c);
        if (!problem.empty()) return problem;
    }
    return {};
}

}  // namespace tools
