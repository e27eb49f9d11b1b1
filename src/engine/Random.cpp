#include "engine/Random.h"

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

}  // namespace engine
