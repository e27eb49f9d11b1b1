/*
 * Translates between keys and their lower-case names through one table indexed by the enum's
 * value.
 */
#include "engine/widgets/Key.h"

#include <array>
#include <string>

namespace engine::widgets {
namespace {

// The order must match Key. A key added without a name here would leave a null pointer at the end,
// which the comparison in KeyFromName cannot take.
constexpr std::array<const char*, static_cast<std::size_t>(Key::Count)> NAMES = {
    "enter", "space", "tab", "escape", "backspace", "up", "down", "left", "right",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
};

}  // namespace

std::optional<Key> KeyFromName(std::string_view name)
{
    std::string lower(name);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    for (std::size_t i = 0; i < NAMES.size(); ++i) {
        if (lower == NAMES[i]) return static_cast<Key>(i);
    }
    return std::nullopt;
}

const char* KeyName(Key key)
{
    const auto i = static_cast<std::size_t>(key);
    // Key::Count and values beyond it give an empty string, not null.
    return i < NAMES.size() ? NAMES[i] : "";
}

}  // namespace engine::widgets
