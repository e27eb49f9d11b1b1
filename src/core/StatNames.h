#pragma once
// The stat vocabulary as the player sees it: every key that has a picture, with its Chinese
// label, the stats' own taken from the stat table. The buff tips and the icon table both read
// it, so a label is changed once.

#include <string>
#include <string_view>
#include <vector>

namespace game {

class StatNames {
public:
    // The keys with pictures: the stat table's named rows in its order, the non-stat keys
    // "TimeCost" and "Relate", then the older names.
    static const std::vector<std::string>& KnownStats();
    // The label of a key, or the key itself when it has none; exact, case-sensitive match.
    static std::string GetDisplayName(std::string_view statName);
};

}  // namespace game
