#pragma once
// The few standard-library pieces that the browser's toolchain (clang 14 with libc++ 13) lacks
// and the desktop's has: coroutine types, the ranges algorithms the game uses, and float
// parsing. Code that needs one of them takes it from `port`, so both toolchains build the same
// source; on the desktop every name is the standard one.

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>
#include <version>

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
#endif

#if defined(__cpp_lib_ranges)
#include <algorithm>
#else
#include <functional>
#include <iterator>
#endif

namespace port {

#if __has_include(<coroutine>)
using std::coroutine_handle;
using std::suspend_always;
#else
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
#endif

#if defined(__cpp_lib_ranges)
namespace ranges = std::ranges;
#else
namespace ranges {

struct Identity {
    template <class T>
    constexpr T&& operator()(T&& t) const noexcept { return static_cast<T&&>(t); }
};

template <class Range, class Value, class Projection = Identity>
constexpr auto find(Range&& range, const Value& value, Projection projection = {})
{
    auto it = std::begin(range);
    for (const auto end = std::end(range); it != end; ++it) {
        if (std::invoke(projection, *it) == value) break;
    }
    return it;
}

template <class Range, class Predicate, class Projection = Identity>
constexpr auto find_if(Range&& range, Predicate predicate, Projection projection = {})
{
    auto it = std::begin(range);
    for (const auto end = std::end(range); it != end; ++it) {
        if (std::invoke(predicate, std::invoke(projection, *it))) break;
    }
    return it;
}

template <class Range, class Predicate, class Projection = Identity>
constexpr bool any_of(Range&& range, Predicate predicate, Projection projection = {})
{
    return find_if(range, predicate, projection) != std::end(range);
}

template <class Range, class Predicate, class Projection = Identity>
constexpr bool all_of(Range&& range, Predicate predicate, Projection projection = {})
{
    return !any_of(range, [&](auto&& element) { return !std::invoke(predicate, element); }, projection);
}

}  // namespace ranges
#endif

// std::from_chars for a float through strtof, holding to from_chars' rules: no leading white
// space or '+', no hex prefix, and an out-of-range value is an error that leaves `value` alone.
// strtof reads the C locale's decimal point, which is the only locale the browser has.
inline std::from_chars_result FromCharsViaStrtof(const char* first, const char* last, float& value)
{
    const std::string text(first, last);
    const std::size_t digits = !text.empty() && text[0] == '-' ? 1 : 0;
    const bool refused = text.size() == digits || text[0] == '+' ||
                         std::isspace(static_cast<unsigned char>(text[digits])) || text[digits] == '+';
    if (refused) return {first, std::errc::invalid_argument};
    const bool hex = text.size() > digits + 1 && text[digits] == '0' && (text[digits + 1] | 0x20) == 'x';
    if (hex) {
        // from_chars reads the "0" and stops at the "x".
        value = digits ? -0.0f : 0.0f;
        return {first + digits + 1, std::errc()};
    }
    errno = 0;
    char* end = nullptr;
    const float parsed = std::strtof(text.c_str(), &end);
    const char* stop = first + (end - text.c_str());
    if (stop == first) return {first, std::errc::invalid_argument};
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = parsed;
    return {stop, std::errc()};
}

inline std::from_chars_result FromChars(const char* first, const char* last, float& value)
{
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, value);
#else
    return FromCharsViaStrtof(first, last, value);
#endif
}

}  // namespace port
