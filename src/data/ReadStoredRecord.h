#pragma once
// Reads a record kept as JSON in the preference store. A saved game is a few kilobytes;
// text far beyond that is damaged and is refused before parsing, so it cannot stall the game.

#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/Json.h"

namespace game {

inline constexpr std::size_t MAX_STORED_RECORD_BYTES = std::size_t{1} << 20;

// Nullopt for empty, oversized or unreadable text.
template <engine::json::Record T>
std::optional<T> ReadStoredRecord(std::string_view text)
{
    if (text.empty() || text.size() > MAX_STORED_RECORD_BYTES) return std::nullopt;
    return engine::json::Read<T>(text);
}

}  // namespace game
