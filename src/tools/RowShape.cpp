/*
 * Gives each column a kind of content and uses those kinds to find which text a stray comma has
 * cut. The kinds are deliberately loose: a field is a misfit only when it cannot belong to its
 * column. For an overlong row the search finds the first misfit, walks back over the text columns
 * before it, and accepts one if gluing its pieces together makes every later field fit. The
 * message is built on top of that result and is given even when no column can be named.
 */
#include "tools/RowShape.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/EndingColumns.h"
#include "engine/Text.h"
#include "event/EventColumns.h"

namespace tools {
namespace {

FieldKind EventKindOf(std::size_t column)
{
    using namespace game::event_column;
    namespace choice = game::choice_column;
    switch (column) {
    case TITLE:
    case DES:
    case YES_FAIL_TEXT: return FieldKind::Text;
    case ID:
    case WEIGHT: return FieldKind::Number;
    case TRIGGER_TIME: return FieldKind::Time;
    case EVENT_ID:
    case TRIGGER_TYPE:
    case IMAGE:
    case NPC:
    case IS_SPECIAL:
    case ACHIEVEMENT: return FieldKind::Word;
    default:
        break;
    }
    // Both choices are read by one layout: the remainder gives the place within a block, so
    // YES_FIRST + COUNT + DES is a DES again. This holds only while the blocks between YES_FIRST
    // and CONDITION lie end to end with COUNT columns each.
    if (column < YES_FIRST || column >= CONDITION) return FieldKind::Free;
    switch ((column - YES_FIRST) % choice::COUNT) {
    case choice::RESULT_TEXT:
    case choice::DES: return FieldKind::Text;
    case choice::IMAGE:
    case choice::NEXT_EVENT: return FieldKind::Word;
    case choice::OTHER:
    case choice::NPC_RELATION: return FieldKind::Free;
    default: return FieldKind::Number;
    }
}

bool Digits(std::string_view s)
{
    // Empty is refused, so a number such as "5." or a time such as ":30" does not fit.
    return !s.empty() && std::ranges::all_of(s, [](char c) { return c >= '0' && c <= '9'; });
}

// Every field after the text at `text`, once its `extra` pieces are joined, fits its column.
bool FitsJoined(const std::vector<std::string_view>& fields, std::size_t text, std::size_t extra,
                const std::vector<FieldKind>& kinds)
{
    // With 10 columns and 12 fields, extra is 2 and column 4 is tested against field 6. The last
    // index read is the row's last field.
    for (std::size_t c = text + 1; c < kinds.size(); ++c) {
        if (!FitsKind(kinds[c], fields[c + extra])) return false;
    }
    return true;
}

}  // namespace

std::vector<FieldKind> EventFieldKinds(std::size_t columns)
{
    std::vector<FieldKind> kinds;
    for (std::size_t c = 0; c < columns; ++c) kinds.push_back(EventKindOf(c));
    return kinds;
}

std::vector<FieldKind> EndingFieldKinds()
{
    namespace column = game::ending_column;
    // The vector ends at CATEGORY, so every other index set here must be below it.
    std::vector<FieldKind> kinds(column::CATEGORY + 1, FieldKind::Free);
    kinds[column::ID] = FieldKind::Number;
    kinds[column::IMAGE] = FieldKind::Word;
    kinds[column::ENDING_ID] = FieldKind::Word;
    kinds[column::TITLE] = FieldKind::Text;
    kinds[column::DESC] = FieldKind::Text;
    kinds[column::CATEGORY] = FieldKind::Category;
    return kinds;
}

bool FitsKind(FieldKind kind, std::string_view value)
{
    value = engine::text::Trim(value);
    // A blank cell says nothing about a shift, so it fits every kind.
    if (value.empty()) return true;
    switch (kind) {
    case FieldKind::Number: {
        if (value.front() == '-' || value.front() == '+') value.remove_prefix(1);
        const std::size_t dot = value.find('.');
        return dot == std::string_view::npos ? Digits(value) : Digits(value.substr(0, dot)) && Digits(value.substr(dot + 1));
    }
    case FieldKind::Time: {
        const std::size_t colon = value.find(':');
        // Only the shape is tested, not the range: "9:30" and "99:99" both fit, "9:30:00" does
        // not.
        return colon != std::string_view::npos && Digits(value.substr(0, colon)) && Digits(value.substr(colon + 1));
    }
    case FieldKind::Word:
        // Ids, pictures and types are ASCII; prose here came from the column before.
        return std::ranges::none_of(value, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    case FieldKind::Category:
        return std::ranges::any_of(game::ENDING_CATEGORIES,
                                   [&](game::EndingCategory c) { return game::NameOf(c) == value; });
    case FieldKind::Text:
    case FieldKind::Free: break;
    }
    return true;
}

std::optional<std::size_t> CommaSplitText(const std::vector<std::string_view>& fields,
                                          const std::vector<FieldKind>& kinds)
{
    const std::size_t columns = kinds.size();
    if (fields.size() <= columns) return std::nullopt;
    const std::size_t extra = fields.size() - columns;
    // Take the kinds Number, Text, Word and the fields "7", "好", "吧", "cat". The third field is
    // not ASCII, so the first misfit is 2; the walk back reaches column 1, whose two pieces both
    // hold text, and "cat" then fits the Word column, so 1 is returned. If the very first field
    // misfits, no text precedes it and the result is none.
    std::size_t firstMisfit = 0;
    while (firstMisfit < columns && FitsKind(kinds[firstMisfit], fields[firstMisfit])) ++firstMisfit;
    // The comma sits before the first misfit; the nearest text wins (a description is typed
    // with more commas than the title before it).
    for (std::size_t t = firstMisfit; t-- > 0;) {
        if (kinds[t] != FieldKind::Text) continue;
        // Iterators, not a subrange: the fuzz build's clang cannot take libstdc++'s subrange.
        const bool textOnBothSides = std::none_of(
            fields.begin() + static_cast<std::ptrdiff_t>(t), fields.begin() + static_cast<std::ptrdiff_t>(t + extra + 1),
            [](std::string_view p) { return engine::text::Trim(p).empty(); });
        if (textOnBothSides && FitsJoined(fields, t, extra, kinds)) return t;
    }
    return std::nullopt;
}

std::optional<ShiftedRow> FindShift(const std::vector<std::string_view>& fields, const std::vector<FieldKind>& kinds)
{
    if (fields.size() <= kinds.size()) return std::nullopt;
    const std::string counts =
        fmt::format("the row has {} fields where the header has {}", fields.size(), kinds.size());
    if (const auto column = CommaSplitText(fields, kinds)) {
        // The column is 0-based in the result and counted from 1 in the message.
        return ShiftedRow{column, fmt::format("{}: an ASCII comma in column {}'s text? use '，'", counts, *column + 1)};
    }
    return ShiftedRow{std::nullopt, counts + ": an ASCII comma in a text? use '，'"};
}

}  // namespace tools
