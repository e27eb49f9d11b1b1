#pragma once

#include <cmath>
#include <limits>

namespace game {

// floor(value) as an int, saturating at the int range (NaN gives 0): a content table with a
// huge delta must clamp, not overflow.
inline int FloorToInt(float value)
{
    const double f = std::floor(static_cast<double>(value));
    if (std::isnan(f)) return 0;
    if (f <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (f >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(f);
}

}  // namespace game
