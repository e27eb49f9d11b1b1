#pragma once

#include <string>

namespace game {

// One stat change of a choice: a stat key and the amount added to it.
struct StatModifier {
    std::string statName;
    int delta = 0;

    friend bool operator==(const StatModifier&, const StatModifier&) = default;
};

}  // namespace game
