/*
 * Trims, splits, parses, formats and escapes text without keeping any state. One decoder,
 * DecodeAt, underlies trimming, validation and log escaping, while the list parsers build on Split
 * and ParseInt. The views returned by Trim, Split and the list parsers point into the caller's
 * text, which must outlive them. Unreadable input yields an empty optional or a skipped item
 * rather than an exception.
 */
#include "engine/Text.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/Portability.h"

namespace engine::text {
namespace {

struct Decoded {
    char32_t codePoint = 0;
    std::size_t size = 0;  // 0: not a valid sequence
};

bool IsContinuation(unsigned char b) { return (b & 0xC0u) == 0x80u; }

// Needs i below s.size(), as the lead byte is read unchecked. Callers must stop on size 0 before
// adding it to a position, or their loops would never advance.
Decoded DecodeAt(std::string_view s, std::size_t i)
{
    const auto lead = static_cast<unsigned char>(s[i]);
    if (lead < 0x80u) return {lead, 1};

    // Sequence length, payload bits of the lead byte, smallest code point of that length.
    std::size_t size = 4;
    char32_t cp = lead & 0x07u;
    char32_t minimum = 0x10000;
    if ((lead & 0xE0u) == 0xC0u) {
        size = 2;
        cp = lead & 0x1Fu;
        minimum = 0x80;
    } else if ((lead & 0xF0u) == 0xE0u) {
        size = 3;
        cp = lead & 0x0Fu;
        minimum = 0x800;
    } else if ((lead & 0xF8u) != 0xF0u) {
        return {};
    }
    if (s.size() - i < size) return {};
    for (std::size_t k = 1; k < size; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if (!IsContinuation(b)) return {};
        // E3 80 80 starts with 3 from the lead byte, becomes 0xC0 and then 0x3000, the ideographic
        // space.
        cp = (cp << 6) | (b & 0x3Fu);
    }
    // C0 80 would give 0, below the two-byte minimum of 0x80, so overlong spellings fail here.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {};
    return {cp, size};
}

bool IsWhiteSpace(char32_t c)
{
    switch (c) {
    case U' ': case U'\t': case U'\n': case U'\v': case U'\f': case U'\r':
    case 0x0085: case 0x00A0: case 0x1680:
    case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
        return true;
    default:
        return c >= 0x2000 && c <= 0x200A;
    }
}

// from_chars takes a '-' but not a '+'; a '+' followed by another sign stays an error.
std::string_view SkipPlus(std::string_view s)
{
    if (s.size() >= 2 && s[0] == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
    return s;
}

}  // namespace

std::string_view Trim(std::string_view s)
{
    std::size_t begin = 0;
    while (begin < s.size()) {
        const Decoded d = DecodeAt(s, begin);
        if (d.size == 0 || !IsWhiteSpace(d.codePoint)) break;
        begin += d.size;
    }
    std::size_t end = s.size();
    while (end > begin) {
        std::size_t start = end - 1;
        while (start > begin && end - start < 4 && IsContinuation(static_cast<unsigned char>(s[start]))) --start;
        const Decoded d = DecodeAt(s.substr(0, end), start);
        // After a space and a stray 0x80, start steps back to the space, but the decoded size is 1
        // against a span of 2, so the invalid byte is kept.
        if (d.size != end - start || !IsWhiteSpace(d.codePoint)) break;
        end = start;
    }
    return s.substr(begin, end - begin);
}

std::vector<std::string_view> Split(std::string_view s, char sep)
{
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == sep) {
            pieces.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    // The tail is added even when empty, so empty text gives one empty piece.
    pieces.push_back(s.substr(start));
    return pieces;
}

std::vector<KeyValue> ParseKeyValues(std::string_view list)
{
    std::vector<KeyValue> items;
    if (list.empty()) return items;
    for (const std::string_view item : Split(list, ';')) {
        const auto parts = Split(item, ':');
        // An item left empty by a trailing ';' has one piece and is dropped, while ":5" has two
        // and keeps its empty key.
        if (parts.size() == 2) items.push_back({Trim(parts[0]), Trim(parts[1])});
    }
    return items;
}

std::vector<KeyNumber> ParseKeyNumbers(std::string_view list)
{
    std::vector<KeyNumber> items;
    for (const KeyValue& item : ParseKeyValues(list)) {
        if (const auto number = ParseInt(item.value)) items.push_back({item.key, *number});
    }
    return items;
}

std::optional<std::int32_t> ParseInt(std::string_view s)
{
    s = SkipPlus(s);
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars stops at the first character it cannot use, so "12a" leaves end short of the text
    // and fails.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view s)
{
    s = SkipPlus(s);
    float value = 0;
    const auto [end, ec] = port::FromChars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string FormatMoney(std::int64_t amount)
{
    // The magnitude as unsigned, so the most negative amount has one too.
    const std::uint64_t magnitude =
        amount < 0 ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    const std::string digits = std::to_string(magnitude);
    std::string out = amount < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // For 1234567 the commas go before index 1, with 6 digits left, and index 4, with 3 left;
        // i > 0 keeps 123456 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::int64_t RoundHalfEven(double value)
{
    if (std::isnan(value)) return 0;
    // Gives 2 for 2.5 and 4 for 3.5, as long as the floating-point rounding mode is the default.
    const double r = std::nearbyint(value);
    constexpr double limit = 9223372036854775808.0;  // 2^63, exact as a double
    // Tested before the cast, which is undefined for a double outside the int64 range.
    if (r >= limit) return std::numeric_limits<std::int64_t>::max();
    if (r <= -limit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(r);
}

bool IsValidUtf8(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        const Decoded d = DecodeAt(s, i);
        if (d.size == 0) return false;
        i += d.size;
    }
    return true;
}

std::string EscapeForLog(std::string_view s)
{
    // Decided for the whole text, so a single invalid byte makes every byte from 0x80 up appear
    // escaped.
    const bool keepHighBytes = IsValidUtf8(s);
    std::string out;
    out.reserve(s.size());
    for (const char c : s) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (b < 0x20u || b == 0x7Fu || (b >= 0x80u && !keepHighBytes)) {
            out += fmt::format("\\x{:02x}", b);
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace engine::text
