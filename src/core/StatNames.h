#pragma once
// The stat vocabulary as the player sees it: every stat key that has a picture, with its
// Chinese label. The buff tips and the icon table both read it, so a label is changed once.

#include <string>
#include <string_view>
#include <vector>

namespace game {

class StatNames {
public:
    // The keys with pictures, in table order (aliases and the non-stat keys "TimeCost" and
    // "Relate" included).
    static const std::vector<std::string>& KnownStats();
    // The label of a key, or the key itself when it has none; exact, case-sensitive match.
    static std::string GetDisplayName(std::string_view statName);
};

}  // namespace game
