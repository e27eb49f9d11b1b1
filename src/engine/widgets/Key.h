#pragma once
// Keys the game reacts to, independent of the window system; the front ends map their own
// key codes (or the driver's key names) onto these.

#include <optional>
#include <string_view>

namespace engine::widgets {

enum class Key {
    Enter, Space, Tab, Escape, Backspace, Up, Down, Left, Right,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

// "enter", "space", "tab", "escape", "backspace", "up", "down", "left", "right", "0".."9",
// "f1".."f12" (case-insensitive); nullopt for any other name.
std::optional<Key> KeyFromName(std::string_view name);
const char* KeyName(Key key);

}  // namespace engine::widgets
