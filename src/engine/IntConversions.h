#pragma once
// Conversions to int that saturate instead of overflowing: content tables, saves and the
// debug panel can bring values near the int range, and sums of them are done in 64 bits.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

// floor(value) as an int, saturating at the int range (NaN gives 0).
inline int FloorToInt(float value)
{
    const double f = std::floor(static_cast<double>(value));
    if (std::isnan(f)) return 0;
    if (f <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (f >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(f);
}

// A 64-bit value clamped into [lo, hi] (the whole int range by default).
inline int ClampToInt(std::int64_t value, int lo = std::numeric_limits<int>::min(),
                      int hi = std::numeric_limits<int>::max())
{
    return static_cast<int>(std::clamp<std::int64_t>(value, lo, hi));
}

}  // namespace engine
