#pragma once

#include <string>

#include "data/EndingColumns.h"

namespace game {

// One row of the endings table: an ending or achievement as the game-over panel and the
// achievements screen show it.
struct EndInfo {
    int id = 0;
    std::string image;  // under the achievement picture folder; empty: the default picture
    std::string title;
    std::string desc;
    std::string category{NameOf(EndingCategory::Career)};  // as the table writes it; no tab when none matches

    friend bool operator==(const EndInfo&, const EndInfo&) = default;
};

}  // namespace game
