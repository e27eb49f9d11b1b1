#include "engine/WallClock.h"

#include <chrono>
#include <ctime>

namespace engine {

std::int64_t SystemWallClock::UtcNowTicks()
{
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::TICKS_PER_SECOND>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UNIX_EPOCH_TICKS + std::chrono::floor<Ticks>(sinceEpoch).count();
}

std::int64_t SystemWallClock::LocalOffsetTicks(std::int64_t utcTicks)
{
    const std::int64_t seconds = (utcTicks - DateTime::UNIX_EPOCH_TICKS) / DateTime::TICKS_PER_SECOND;
    const auto t = static_cast<std::time_t>(seconds);
    // localtime_r need not look at TZ again by itself; a changed zone should show.
    tzset();
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) return 0;
    return std::int64_t{local.tm_gmtoff} * DateTime::TICKS_PER_SECOND;
}

}  // namespace engine
