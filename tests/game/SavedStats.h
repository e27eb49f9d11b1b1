#pragma once
// A saved game holding the given stats, one value per saved row of the stat table, in its
// order (money, health, spirit, power … yesCount, noCount, rent).

#include <array>
#include <cstddef>

#include "data/SaveData.h"

inline game::SaveData SavedStats(const std::array<int, 25>& values)
{
    game::SaveData d;
    std::size_t next = 0;
    for (const game::StatDef& stat : game::STATS) {
        if (stat.saved) d.*stat.saved = values.at(next++);
    }
    return d;
}
