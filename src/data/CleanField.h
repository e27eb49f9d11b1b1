#pragma once

#include <string_view>

#include "engine/Text.h"

namespace game {

// A field of the events table as its writers mean it: spreadsheets wrap some fields in
// double quotes, so white space, then the quotes, then white space again come off both ends.
// Quotes inside the field stay.
inline std::string_view CleanField(std::string_view field)
{
    field = engine::text::Trim(field);
    const std::size_t first = field.find_first_not_of('"');
    if (first == std::string_view::npos) return {};
    field = field.substr(first, field.find_last_not_of('"') - first + 1);
    return engine::text::Trim(field);
}

}  // namespace game
