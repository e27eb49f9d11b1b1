/*
 * Checks a clock with a settable time and offset, and the system clock against the C library's
 * time and time zone rules. The zone tests change the process-wide TZ variable through a scope
 * guard, so they must not run beside other threads that use local time.
 */
#include "engine/WallClock.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include <gtest/gtest.h>

using engine::DateTime;

namespace {

// Sets TZ for one test and puts the old value back.
class TimeZone {
public:
    explicit TimeZone(const char* tz)
    {
        // The old value is copied because setenv may invalidate the pointer getenv returned.
        if (const char* old = std::getenv("TZ")) _old = old;
        setenv("TZ", tz, 1);
        // Makes the C library take up the new TZ value.
        tzset();
    }
    ~TimeZone()
    {
        if (_old) {
            setenv("TZ", _old->c_str(), 1);
        } else {
            // A variable that was unset is removed again, as an empty TZ is not the same as none.
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> _old;
};

}  // namespace

TEST(WallClock, FixedClockConvertsToLocalTime)
{
    engine::FixedWallClock clock(DateTime::FromCivil(2026, 8, 2, 20, 30).Ticks(), 8 * DateTime::TICKS_PER_HOUR);
    EXPECT_EQ(clock.UtcNow(), DateTime::FromCivil(2026, 8, 2, 20, 30));
    // 20:30 plus eight hours crosses midnight, giving 04:30 on the next day.
    EXPECT_EQ(clock.LocalNow(), DateTime::FromCivil(2026, 8, 3, 4, 30));

    clock.SetUtcNowTicks(DateTime::FromCivil(2027, 1, 1).Ticks());
    clock.SetOffsetTicks(-5 * DateTime::TICKS_PER_HOUR);
    EXPECT_EQ(clock.LocalNow(), DateTime::FromCivil(2026, 12, 31, 19, 0));
}

TEST(WallClock, SystemClockReadsTheSystemTime)
{
    engine::SystemWallClock clock;
    // std::time drops the fraction of a second, so `before` cannot lie after a reading taken
    // later; the upper bound leaves five seconds for a slow machine.
    const std::int64_t before = DateTime::UNIX_EPOCH_TICKS + std::int64_t{std::time(nullptr)} * DateTime::TICKS_PER_SECOND;
    const std::int64_t now = clock.UtcNowTicks();
    EXPECT_GE(now, before);
    EXPECT_LT(now, before + 5 * DateTime::TICKS_PER_SECOND);
}

TEST(WallClock, SystemOffsetFollowsTheZoneAtThatInstant)
{
    engine::SystemWallClock clock;
    const DateTime summer = DateTime::FromCivil(2026, 7, 1, 12, 0);
    const DateTime winter = DateTime::FromCivil(2026, 1, 1, 12, 0);
    {
        TimeZone tz("UTC0");
        EXPECT_EQ(clock.LocalOffsetTicks(summer.Ticks()), 0);
    }
    {
        // POSIX zone strings count hours west of Greenwich as positive, so -8 means eight hours
        // ahead of UTC.
        TimeZone tz("CST-8");
        EXPECT_EQ(clock.ToLocal(summer), DateTime::FromCivil(2026, 7, 1, 20, 0));
    }
    {
        // Daylight time runs from the second Sunday of March to the first Sunday of November, so
        // July and January differ by an hour.
        TimeZone tz("EST5EDT,M3.2.0,M11.1.0");
        EXPECT_EQ(clock.LocalOffsetTicks(summer.Ticks()), -4 * DateTime::TICKS_PER_HOUR);
        EXPECT_EQ(clock.LocalOffsetTicks(winter.Ticks()), -5 * DateTime::TICKS_PER_HOUR);
    }
}
