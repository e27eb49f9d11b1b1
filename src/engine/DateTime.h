#pragma once
// Gregorian date and time of day as ticks: 100-nanosecond steps since 0001-01-01 00:00:00
// on the proleptic Gregorian calendar. No time zone: a value is UTC or local as its owner
// says (WallClock converts). Values are kept within 0001-01-01 .. 9999-12-31 23:59:59.9999999;
// arithmetic that would leave the range stops at its end.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct DateTime {
    DateTime() = default;  // 0001-01-01 00:00

    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;
    static constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999;
    static constexpr std::int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;

    static DateTime FromTicks(std::int64_t ticks);
    // Out-of-range fields are clamped (month to 1..12, day to the month's length, ...).
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    std::int64_t Ticks() const { return _ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // 0 = Sunday .. 6 = Saturday.
    int DayOfWeek() const;

    DateTime AddDays(int days) const;
    DateTime AddMinutes(int minutes) const;
    DateTime AddTicks(std::int64_t ticks) const;
    // Midnight of the same day.
    DateTime Date() const;

    // yyyy, MM, dd, HH, mm and ss are replaced by the zero-padded fields; every other
    // character stands as it is ("yyyy-MM-dd HH:mm").
    std::string Format(std::string_view pattern) const;

    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(std::int64_t ticks) : _ticks(ticks) {}

    std::int64_t _ticks = 0;
};

}  // namespace engine
