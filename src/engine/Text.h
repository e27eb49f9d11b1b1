#pragma once
// Text helpers for content tables and display. Text is UTF-8; "white space" is Unicode
// white space, because the tables are written in Chinese (U+3000 included). Numbers are
// read and written independently of the C++ locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

// Strips Unicode white space at both ends; bytes that are not valid UTF-8 are kept.
std::string_view Trim(std::string_view s);

// Every piece, empty ones included: "a,,b," gives "a", "", "b", "".
std::vector<std::string_view> Split(std::string_view s, char sep);

// One item of a "key:value;key:value" list, both sides trimmed.
struct KeyValue {
    std::string_view key;
    std::string_view value;

    friend bool operator==(const KeyValue&, const KeyValue&) = default;
};

struct KeyNumber {
    std::string_view key;
    std::int32_t number = 0;

    friend bool operator==(const KeyNumber&, const KeyNumber&) = default;
};

// The items of a "key:value;key:value" list (the content tables' flags, stat changes and
// affinity changes) in written order. An item without exactly one ':' is skipped; a repeated
// key stays repeated.
std::vector<KeyValue> ParseKeyValues(std::string_view list);
// The items whose value is a whole number (as ParseInt reads it): "Luck:5;npc102:-3".
std::vector<KeyNumber> ParseKeyNumbers(std::string_view list);

// Decimal with an optional sign; the whole text must be the number (trim first).
// Empty text and values outside int32 fail.
std::optional<std::int32_t> ParseInt(std::string_view s);

// Decimal point, optional sign and exponent; the whole text must be the number. Only
// finite values within float range succeed ("nan", "inf", "1e39" and "1e-50" fail).
std::optional<float> ParseFloat(std::string_view s);

// Thousands grouped with commas, no decimals: "1,234,567", "-1,234", "0".
std::string FormatMoney(std::int64_t amount);

// Halves to even; clamped to the int64 range, NaN gives 0.
std::int64_t RoundHalfEven(double value);

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view s);

// Makes untrusted text safe for a log line: control bytes, quotes, backslashes and (in
// text that is not valid UTF-8) bytes above 0x7F become C-style escapes.
std::string EscapeForLog(std::string_view s);

}  // namespace engine::text
