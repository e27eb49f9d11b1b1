#pragma once
// How a colleague's affinity reads, on the event card and on the colleague's introduction.

#include <string>

#include <fmt/format.h>

namespace game::ui {

inline std::string FormatRelation(int value)
{
    const char* color = value > 0 ? "#4CAF50" : value < 0 ? "#F44336" : "#9E9E9E";
    return fmt::format("<color={}>{}/100</color>", color, value);
}

}  // namespace game::ui
