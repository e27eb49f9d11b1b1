#include "tools/RowShape.h"

#include <algorithm>

#include "engine/Text.h"
#include "event/EventColumns.h"

namespace tools {
namespace {

using namespace game::event_column;
namespace choice = game::choice_column;

enum class Kind { Text, Number, Time, Word, Free };

Kind KindOf(std::size_t column)
{
    switch (column) {
    case TITLE:
    case DES:
    case YES_FAIL_TEXT:
        return Kind::Text;
    case ID:
    case WEIGHT:
        return Kind::Number;
    case TRIGGER_TIME:
        return Kind::Time;
    case EVENT_ID:
    case TRIGGER_TYPE:
    case IMAGE:
    case NPC:
    case IS_SPECIAL:
    case ACHIEVEMENT:
        return Kind::Word;
    default:
        break;
    }
    if (column < YES_FIRST || column >= CONDITION) return Kind::Free;
    switch ((column - YES_FIRST) % choice::COUNT) {
    case choice::RESULT_TEXT:
    case choice::DES:
        return Kind::Text;
    case choice::IMAGE:
    case choice::NEXT_EVENT:
        return Kind::Word;
    case choice::OTHER:
    case choice::NPC_RELATION:
        return Kind::Free;
    default:
        return Kind::Number;
    }
}

bool Digits(std::string_view s)
{
    return !s.empty() && std::ranges::all_of(s, [](char c) { return c >= '0' && c <= '9'; });
}

bool Fits(Kind kind, std::string_view value)
{
    value = engine::text::Trim(value);
    if (value.empty()) return true;
    switch (kind) {
    case Kind::Number: {
        if (value.front() == '-' || value.front() == '+') value.remove_prefix(1);
        const std::size_t dot = value.find('.');
        return dot == std::string_view::npos ? Digits(value) : Digits(value.substr(0, dot)) && Digits(value.substr(dot + 1));
    }
    case Kind::Time: {
        const std::size_t colon = value.find(':');
        return colon != std::string_view::npos && Digits(value.substr(0, colon)) && Digits(value.substr(colon + 1));
    }
    case Kind::Word:
        // Ids, pictures and types are ASCII; prose here came from the column before.
        return std::ranges::none_of(value, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    case Kind::Text:
    case Kind::Free:
        break;
    }
    return true;
}

// Every field after the text at `text`, once its `extra` pieces are joined, fits its column.
bool FitsJoined(const std::vector<std::string_view>& fields, std::size_t text, std::size_t extra, std::size_t columns)
{
    for (std::size_t c = text + 1; c < columns; ++c) {
        if (!Fits(KindOf(c), fields[c + extra])) return false;
    }
    return true;
}

}  // namespace

std::optional<std::size_t> CommaSplitText(const std::vector<std::string_view>& fields, std::size_t columns)
{
    if (fields.size() <= columns) return std::nullopt;
    const std::size_t extra = fields.size() - columns;
    std::size_t firstMisfit = 0;
    while (firstMisfit < columns && Fits(KindOf(firstMisfit), fields[firstMisfit])) ++firstMisfit;
    // The comma sits before the first misfit; the nearest text wins (a description is typed
    // with more commas than the title before it).
    for (std::size_t t = firstMisfit; t-- > 0;) {
        if (KindOf(t) != Kind::Text) continue;
        // Iterators, not a subrange: the fuzz build's clang cannot take libstdc++'s subrange.
        const bool textOnBothSides = std::none_of(
            fields.begin() + static_cast<std::ptrdiff_t>(t), fields.begin() + static_cast<std::ptrdiff_t>(t + extra + 1),
            [](std::string_view p) { return engine::text::Trim(p).empty(); });
        if (textOnBothSides && FitsJoined(fields, t, extra, columns)) return t;
    }
    return std::nullopt;
}

}  // namespace tools
