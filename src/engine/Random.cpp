#include "engine/Random.h"

#include <algorithm>

namespace engine {

int SeededRandom::Range(int n)
{
    if (n <= 0) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(_engine);
}

float SeededRandom::Value()
{
    // 2^24 + 1 equally likely steps, so 0 and 1 are both reachable and exact in a float.
    constexpr std::uint32_t steps = 1u << 24;
    const auto u = std::uniform_int_distribution<std::uint32_t>(0, steps)(_engine);
    return static_cast<float>(u) / static_cast<float>(steps);
}

int FixedRandom::Range(int n)
{
    if (n <= 0) return 0;
    int v = 0;
    if (!_ranges.empty()) {
        v = _ranges.front();
        _ranges.pop_front();
    }
    return std::clamp(v, 0, n - 1);
}

float FixedRandom::Value()
{
    if (_values.empty()) return 0.0f;
    const float v = _values.front();
    _values.pop_front();
    return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace engine
