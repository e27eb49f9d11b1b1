#pragma once
// Reads a record kept as JSON in the preference store. A saved game is a few kilobytes;
// text far beyond that is damaged and is refused before parsing, so it cannot stall the game.

#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/Json.h"
#include "engine/PreferenceStore.h"

namespace game {

inline constexpr std::size_t MAX_STORED_RECORD_BYTES = std::size_t{1} << 20;

// One warning naming the key, the first time that text of it is found not to read: the
// record counts as empty, and the loss should not go unsaid, nor fill the log on every look.
void WarnUnreadableRecord(std::string_view key, std::string_view text);

// Nullopt for a missing, empty, oversized or unreadable record, or one that `usable` refuses
// (values no game could reach).
template <engine::json::Record T, class Check>
std::optional<T> ReadStoredRecord(const engine::PreferenceStore& prefs, std::string_view key, Check usable)
{
    const std::string text = prefs.GetString(key);
    if (text.empty()) return std::nullopt;
    std::optional<T> record;
    if (text.size() <= MAX_STORED_RECORD_BYTES) record = engine::json::Read<T>(text);
    if (record && !usable(*record)) record.reset();
    if (!record) WarnUnreadableRecord(key, text);
    return record;
}

template <engine::json::Record T>
std::optional<T> ReadStoredRecord(const engine::PreferenceStore& prefs, std::string_view key)
{
    return ReadStoredRecord<T>(prefs, key, [](const T&) { return true; });
}

}  // namespace game
