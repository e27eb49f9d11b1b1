/*
 * Converts between calendar fields and one count of ticks, on which all arithmetic works. Dates
 * pass through a day number relative to 1970, shifted by FIRST_DAY so that 0001-01-01 is day 0;
 * the time of day is the remainder within a day. Sums go through AddTicks and FromTicks, which
 * hold them inside the supported range.
 */
#include "engine/DateTime.h"

#include <algorithm>

#include <fmt/format.h>

namespace engine {
namespace {

struct Civil {
    int year;
    int month;
    int day;
};

// Days since 1970-01-01 of a Gregorian date, and back (H. Hinnant, "chrono-Compatible
// Low-Level Date Algorithms"): years counted from March, so the leap day ends an era year.
std::int64_t DaysFromCivil(int y, int m, int d)
{
    // January and February belong to the year before: 1970-01-01 gives y = 1969, era 4, yoe 369,
    // doy 306 and doe 135080, and 4 * 146097 + 135080 - 719468 = 0.
    y -= m <= 2 ? 1 : 0;
    // Division truncates toward zero, so negative years are shifted first to round down.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;                             // [0, 399]
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;  // [0, 365]
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;     // [0, 146096]
    return era * 146097 + doe - 719468;
}

Civil CivilFromDays(std::int64_t z)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;                                   // [0, 146096]
    // The corrections take out leap days before dividing by 365. On the era's last day, 146096,
    // they give (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would be 400, outside
    // the era.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);            // [0, 365]
    const std::int64_t mp = (5 * doy + 2) / 153;                                 // [0, 11]
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts months from March, so 0 to 9 become March to December, and 10 and 11 become
    // January and February.
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

// 0001-01-01 counted from 1970-01-01.
constexpr std::int64_t FIRST_DAY = -719162;
// Ties the day offset to the tick constant; changing one without the other stops the build.
static_assert(-FIRST_DAY * DateTime::TICKS_PER_DAY == DateTime::UNIX_EPOCH_TICKS);

// Ticks are never negative, so the truncating division gives the whole days passed.
Civil CivilOf(std::int64_t ticks) { return CivilFromDays(ticks / DateTime::TICKS_PER_DAY + FIRST_DAY); }

}  // namespace

DateTime DateTime::FromTicks(std::int64_t ticks) { return DateTime(std::clamp<std::int64_t>(ticks, 0, MAX_TICKS)); }

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second)
{
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    // Year and month must be clamped before this, since the day's limit depends on them:
    // 2023-02-31 becomes 2023-02-28.
    day = std::clamp(day, 1, DaysInMonth(year, month));
    const std::int64_t days = DaysFromCivil(year, month, day) - FIRST_DAY;
    return DateTime(days * TICKS_PER_DAY + std::clamp(hour, 0, 23) * TICKS_PER_HOUR +
                    std::clamp(minute, 0, 59) * TICKS_PER_MINUTE + std::clamp(second, 0, 59) * TICKS_PER_SECOND);
}

bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month)
{
    static constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    month = std::clamp(month, 1, 12);
    return month == 2 && IsLeapYear(year) ? 29 : lengths[month - 1];
}

int DateTime::Year() const { return CivilOf(_ticks).year; }
int DateTime::Month() const { return CivilOf(_ticks).month; }
int DateTime::Day() const { return CivilOf(_ticks).day; }
int DateTime::Hour() const { return static_cast<int>(_ticks % TICKS_PER_DAY / TICKS_PER_HOUR); }
int DateTime::Minute() const { return static_cast<int>(_ticks % TICKS_PER_HOUR / TICKS_PER_MINUTE); }
int DateTime::Second() const { return static_cast<int>(_ticks % TICKS_PER_MINUTE / TICKS_PER_SECOND); }

// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const { return static_cast<int>((_ticks / TICKS_PER_DAY + 1) % 7); }

DateTime DateTime::AddDays(int days) const
{
    // An int of days can overflow int64 ticks; anything past the whole calendar lands at its end anyway.
    constexpr std::int64_t maxDays = MAX_TICKS / TICKS_PER_DAY + 1;
    // At the clamp's ends the product still fits in 64 bits and is large enough to carry any value
    // past either end of the range.
    return AddTicks(std::clamp<std::int64_t>(days, -maxDays, maxDays) * TICKS_PER_DAY);
}

DateTime DateTime::AddMinutes(int minutes) const { return AddTicks(std::int64_t{minutes} * TICKS_PER_MINUTE); }

DateTime DateTime::AddTicks(std::int64_t ticks) const
{
    std::int64_t sum = 0;
    // When the sum overflows, the sign of the added ticks tells which end of the range to take.
    if (__builtin_add_overflow(_ticks, ticks, &sum)) sum = ticks < 0 ? 0 : MAX_TICKS;
    return FromTicks(sum);
}

DateTime DateTime::Date() const { return DateTime(_ticks - _ticks % TICKS_PER_DAY); }

std::string DateTime::Format(std::string_view pattern) const
{
    const Civil c = CivilOf(_ticks);
    struct Field {
        std::string_view token;
        int value;
        int width;
    };
    const Field fields[] = {{"yyyy", c.year, 4}, {"MM", c.month, 2}, {"dd", c.day, 2},
                            {"HH", Hour(), 2},   {"mm", Minute(), 2}, {"ss", Second(), 2}};
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        const auto rest = pattern.substr(i);
        // Tokens are matched case-sensitively at each position, so MM is the month and mm the
        // minute, while a single d is copied as it stands.
        const auto* f = std::find_if(std::begin(fields), std::end(fields),
                                     [&](const Field& x) { return rest.starts_with(x.token); });
        if (f != std::end(fields)) {
            // The second argument is the width: month 3 gives 03 and year 45 gives 0045.
            out += fmt::format("{:0{}}", f->value, f->width);
            i += f->token.size();
        } else {
            out += pattern[i++];
        }
    }
    return out;
}

}  // namespace engine
