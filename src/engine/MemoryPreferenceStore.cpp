/*
 * Keeps preferences in a map whose values are either text or an int. Reads never change it, while
 * setters and deletes mark it written, which decides whether Flush calls OnFlushed.
 */
#include "engine/MemoryPreferenceStore.h"

namespace engine {

std::string MemoryPreferenceStore::GetString(std::string_view key, std::string_view fallback) const
{
    const auto it = _values.find(key);
    if (it == _values.end()) return std::string(fallback);
    // Null when the key holds an int: nothing is converted, so after SetInt("a", 5) GetString("a",
    // "x") gives "x".
    const auto* text = std::get_if<std::string>(&it->second);
    return text != nullptr ? *text : std::string(fallback);
}

int MemoryPreferenceStore::GetInt(std::string_view key, int fallback) const
{
    const auto it = _values.find(key);
    if (it == _values.end()) return fallback;
    const auto* number = std::get_if<int>(&it->second);
    return number != nullptr ? *number : fallback;
}

bool MemoryPreferenceStore::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value)
{
    _values.insert_or_assign(std::string(key), std::string(value));
    _written = true;
}

void MemoryPreferenceStore::SetInt(std::string_view key, int value)
{
    _values.insert_or_assign(std::string(key), value);
    _written = true;
}

void MemoryPreferenceStore::DeleteKey(std::string_view key)
{
    if (const auto it = _values.find(key); it != _values.end()) _values.erase(it);
    // Marked even when the key was absent, so the next Flush still announces.
    _written = true;
}

void MemoryPreferenceStore::DeleteAll()
{
    _values.clear();
    _written = true;
}

bool MemoryPreferenceStore::Flush()
{
    if (!_written) return true;
    // Cleared before the call, so a write made during OnFlushed stays marked for the next Flush.
    _written = false;
    OnFlushed();
    return true;
}

}  // namespace engine
