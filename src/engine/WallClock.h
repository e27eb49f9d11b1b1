#pragma once
// The real-world clock: UTC now and the local time zone's offset. The game reads it for the
// calendar page and for save times; tests use FixedWallClock.

#include <cstdint>

#include "engine/DateTime.h"

namespace engine {

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual std::int64_t UtcNowTicks() = 0;
    // Local time minus UTC at the given instant (daylight saving makes it depend on it).
    virtual std::int64_t LocalOffsetTicks(std::int64_t utcTicks) = 0;

    DateTime UtcNow() { return DateTime::FromTicks(UtcNowTicks()); }
    DateTime ToLocal(DateTime utc) { return utc.AddTicks(LocalOffsetTicks(utc.Ticks())); }
    DateTime LocalNow() { return ToLocal(UtcNow()); }
};

// The system clock and the process's time zone (TZ or the system setting).
class SystemWallClock final : public WallClock {
public:
    std::int64_t UtcNowTicks() override;
    std::int64_t LocalOffsetTicks(std::int64_t utcTicks) override;
};

// Stands still until told otherwise; one fixed offset for every instant.
class FixedWallClock final : public WallClock {
public:
    explicit FixedWallClock(std::int64_t utcTicks = 0, std::int64_t offsetTicks = 0)
        : _utcTicks(utcTicks), _offsetTicks(offsetTicks) {}

    std::int64_t UtcNowTicks() override { return _utcTicks; }
    std::int64_t LocalOffsetTicks(std::int64_t) override { return _offsetTicks; }

    void SetUtcNowTicks(std::int64_t ticks) { _utcTicks = ticks; }
    void SetOffsetTicks(std::int64_t ticks) { _offsetTicks = ticks; }

private:
    std::int64_t _utcTicks;
    std::int64_t _offsetTicks;
};

}  // namespace engine
