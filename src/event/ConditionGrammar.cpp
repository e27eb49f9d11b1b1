/*
 * Turns a condition string into clauses and holds the time, day and season arithmetic that
 * conditions need. Parse cuts the text at "&", then ReadClause picks the kind by prefix and passes
 * the rest to the reader for that shape. Nothing is tested against the game here; a clause that
 * does not fit is marked ignored or keeps unset fields. Clauses hold views into the parsed text,
 * so that text must outlive them.
 */
#include "event/ConditionGrammar.h"

#include <algorithm>
#include <utility>

#include "engine/Text.h"

namespace game::condition {
namespace {

namespace text = engine::text;

// Every piece between non-overlapping occurrences of sep, left to right, empty ones included.
std::vector<std::string_view> SplitAt(std::string_view s, std::string_view sep)
{
    // sep must not be empty, or find would keep returning start and the loop would never end. Text
    // without sep comes back as one piece.
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t at = s.find(sep); at != std::string_view::npos; at = s.find(sep, start)) {
        pieces.push_back(s.substr(start, at - start));
        start = at + sep.size();
    }
    pieces.push_back(s.substr(start));
    return pieces;
}

std::vector<std::string_view> ListItems(std::string_view list)
{
    std::vector<std::string_view> items;
    for (const std::string_view item : text::Split(text::Trim(list), ',')) items.push_back(text::Trim(item));
    return items;
}

void ReadFlag(Clause& c, std::string_view rest)
{
    const auto parts = SplitAt(rest, "==");
    c.ignored = parts.size() != 2;
    if (c.ignored) return;
    c.key = text::Trim(parts[0]);
    c.value = text::Trim(parts[1]);
}

void ReadWindow(Clause& c, std::string_view rest)
{
    const auto ends = text::Split(text::Trim(rest), '-');
    // A window that does not read leaves both ends unset without setting ignored, so users of the
    // clause must check the ends. "19:00-23:59" becomes 1140 and 1439.
    if (ends.size() != 2) return;
    const std::optional<int> from = ReadMinuteOfDay(text::Trim(ends[0]));
    const std::optional<int> to = ReadMinuteOfDay(text::Trim(ends[1]));
    if (from && to) {
        c.fromMinute = from;
        c.toMinute = to;
    }
}

void ReadAffinity(Clause& c)
{
    // Splits the whole clause, not the part after a prefix, so "npc101:40" gives the key "npc101"
    // and the number 40. A value ParseInt rejects leaves only number unset.
    const auto parts = text::Split(c.text, ':');
    c.ignored = parts.size() != 2;
    if (c.ignored) return;
    c.key = text::Trim(parts[0]);
    c.value = text::Trim(parts[1]);
    c.number = text::ParseInt(c.value);
}

void ReadStat(Clause& c)
{
    // Two-character operators first, so ">=" is not read as ">"; a single "=" is no operator.
    constexpr std::array<std::pair<std::string_view, Operator>, 6> OPERATORS = {{
        {">=", Operator::AtLeast},
        {"<=", Operator::AtMost},
        {"!=", Operator::Different},
        {">", Operator::Greater},
        {"<", Operator::Less},
        {"==", Operator::Equal},
    }};
    const auto op = std::find_if(OPERATORS.begin(), OPERATORS.end(),
                                 [&](const auto& o) { return c.text.find(o.first) != std::string_view::npos; });
    if (op == OPERATORS.end()) {
        c.kind = Kind::Unknown;
        c.ignored = true;
        return;
    }
    const auto parts = SplitAt(c.text, op->first);
    c.ignored = parts.size() != 2;
    if (c.ignored) return;
    c.op = op->second;
    c.key = text::Trim(parts[0]);
    c.value = text::Trim(parts[1]);
    c.number = text::ParseInt(c.value);
}

Clause ReadClause(std::string_view t)
{
    struct Prefix {
        std::string_view start;
        Kind kind;
    };
    constexpr std::array<Prefix, 7> PREFIXES = {{
        {"flag:", Kind::Flag},
        {"week:", Kind::Weekday},
        {"month:", Kind::RunDay},
        {"site:", Kind::Site},
        {"time:", Kind::TimeOfDay},
        {"weather:", Kind::Weather},
        {"season:", Kind::Season},
    }};
    Clause c;
    c.text = t;
    const auto prefix = std::find_if(PREFIXES.begin(), PREFIXES.end(), [&](const Prefix& p) { return t.starts_with(p.start); });
    if (prefix != PREFIXES.end()) {
        c.kind = prefix->kind;
        const std::string_view rest = t.substr(prefix->start.size());
        if (c.kind == Kind::Flag) {
            ReadFlag(c, rest);
        } else if (c.kind == Kind::TimeOfDay) {
            ReadWindow(c, rest);
        } else {
            c.items = ListItems(rest);
        }
    } else if (t.starts_with("npc") && t.find(':') != std::string_view::npos) {
        // Without a colon an "npc" clause goes to the stat branch: "npc101>=40" compares a stat
        // with key "npc101".
        c.kind = Kind::Affinity;
        ReadAffinity(c);
    } else {
        c.kind = Kind::Stat;
        ReadStat(c);
    }
    return c;
}

}  // namespace

std::vector<Clause> Parse(std::string_view expr)
{
    std::vector<Clause> clauses;
    for (const std::string_view piece : text::Split(expr, '&')) {
        const std::string_view t = text::Trim(piece);
        if (!t.empty()) clauses.push_back(ReadClause(t));
    }
    return clauses;
}

std::optional<int> ReadMinuteOfDay(std::string_view hhmm)
{
    const auto parts = text::Split(hhmm, ':');
    const auto digits = [](std::string_view d) {
        return !d.empty() && std::all_of(d.begin(), d.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
    };
    // Admitting digits alone keeps signs out, so the range check below needs no lower bound.
    // "7:05" gives 425; "07:5" fails, as the minute needs two digits.
    if (parts.size() != 2 || parts[0].size() > 2 || parts[1].size() != 2 || !digits(parts[0]) || !digits(parts[1])) {
        return std::nullopt;
    }
    const std::optional<int> hour = text::ParseInt(parts[0]);
    const std::optional<int> minute = text::ParseInt(parts[1]);
    if (!hour || !minute || *hour > 23 || *minute > 59) return std::nullopt;
    return *hour * 60 + *minute;
}

bool InWindow(int minute, int from, int to)
{
    // For 22:00-02:00, from is 1320 and to is 120: minute 1400 passes the first test, 60 the
    // second, and 720 neither.
    return from <= to ? from <= minute && minute <= to : minute >= from || minute <= to;
}

std::optional<ShiftedDay> ReadShiftedDay(std::string_view item)
{
    const auto parts = text::Split(item, '+');
    // A plain day such as "136" has no "+" and returns unset, so callers must read that form
    // themselves.
    if (parts.size() != 2 || !parts[1].ends_with('w')) return std::nullopt;
    const std::optional<int> first = text::ParseInt(text::Trim(parts[0]));
    const std::optional<int> weeks = text::ParseInt(text::Trim(parts[1].substr(0, parts[1].size() - 1)));
    if (!first || !weeks || *weeks < 0) return std::nullopt;
    return ShiftedDay{*first, *weeks};
}

int DayOfRun(const ShiftedDay& day, std::uint32_t scheduleSeed)
{
    // Mixed with the first day, so two shifted days of one run do not move together.
    std::uint32_t h = scheduleSeed ^ (static_cast<std::uint32_t>(day.firstDay) * 0x9E3779B9u);
    // Unsigned arithmetic wraps, so the result is repeatable; changing a constant or shift moves
    // the days drawn for existing seeds.
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    // The + 1 makes the last week reachable: 136 with 4 weeks gives 136, 143, 150, 157 or 164.
    // weeks must not be negative, as -1 would divide by zero; ReadShiftedDay rejects such items.
    return day.firstDay + 7 * static_cast<int>(h % static_cast<std::uint32_t>(day.weeks + 1));
}

// Expects a month from 1 to 12. March maps to 0 and February to 11 before the division, so March
// gives index 0, June 1 and December 3.
std::string_view SeasonOfMonth(int month)
{
    // Spring opens in March; winter takes December and the first two months.
    return SEASONS[static_cast<std::size_t>(((month + 9) % 12) / 3)];
}

}  // namespace game::condition
