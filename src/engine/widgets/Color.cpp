/*
 * Converts colours between text and four float channels. Names and hex digits both end up as one
 * packed 32-bit value, red in the highest byte and alpha in the lowest, which FromRgba splits and
 * scales to 0..1. Writing goes the other way, each channel passing through ToByte.
 */
#include "engine/widgets/Color.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

namespace engine::widgets {
namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgba;
};

// The names content writers reach for; the same values as the usual HTML colour parsers.
constexpr std::array<NamedColor, 23> NAMED = {{
    {"red", 0xFF0000FF},     {"cyan", 0x00FFFFFF},    {"blue", 0x0000FFFF},   {"darkblue", 0x0000A0FF},
    {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF}, {"yellow", 0xFFFF00FF}, {"lime", 0x00FF00FF},
    {"fuchsia", 0xFF00FFFF}, {"white", 0xFFFFFFFF},   {"silver", 0xC0C0C0FF}, {"grey", 0x808080FF},
    {"gray", 0x808080FF},    {"black", 0x000000FF},   {"orange", 0xFFA500FF}, {"brown", 0xA52A2AFF},
    {"maroon", 0x800000FF},  {"green", 0x008000FF},   {"olive", 0x808000FF},  {"navy", 0x000080FF},
    {"teal", 0x008080FF},    {"aqua", 0x00FFFFFF},    {"magenta", 0xFF00FFFF},
}};

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Color FromRgba(std::uint32_t v)
{
    // Dividing by 255 makes a full byte exactly 1: 0xFFA500FF gives red 1, green 165/255 (about
    // 0.647), blue 0 and alpha 1.
    return {static_cast<float>((v >> 24) & 0xFF) / 255.0f, static_cast<float>((v >> 16) & 0xFF) / 255.0f,
            static_cast<float>((v >> 8) & 0xFF) / 255.0f, static_cast<float>(v & 0xFF) / 255.0f};
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    // The sizes must be compared first, because std::equal reads as many characters of b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

}  // namespace

std::optional<Color> Color::ParseHtml(std::string_view text)
{
    // Has to come before front(), which is undefined on an empty view.
    if (text.empty()) return std::nullopt;
    if (text.front() != '#') {
        for (const auto& n : NAMED) {
            if (EqualsIgnoreCase(n.name, text)) return FromRgba(n.rgba);
        }
        return std::nullopt;
    }
    const std::string_view hex = text.substr(1);
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    std::array<int, 8> d{};
    for (std::size_t i = 0; i < hex.size(); ++i) {
        d[i] = HexDigit(hex[i]);
        if (d[i] < 0) return std::nullopt;
    }
    std::uint32_t v = 0;
    if (hex.size() <= 4) {
        // Short form: each digit stands for a doubled pair (#F80 is #FF8800).
        for (std::size_t i = 0; i < 4; ++i) {
            // A missing fourth digit counts as F, so a three-digit colour is opaque. Multiplying
            // by 17 doubles a digit: 8 * 17 = 136 = 0x88.
            const int digit = i < hex.size() ? d[i] : 0xF;
            v = (v << 8) | static_cast<std::uint32_t>(digit * 17);
        }
    } else {
        for (std::size_t i = 0; i < 8; ++i) {
            // With six digits the last two places are filled with F, so 102030 is packed as
            // 0x102030FF.
            const int digit = i < hex.size() ? d[i] : 0xF;
            v = (v << 4) | static_cast<std::uint32_t>(digit);
        }
    }
    return FromRgba(v);
}

std::uint8_t Color::ToByte(float channel)
{
    // Clamping before scaling keeps the rounded number within a byte, so the cast cannot wrap. A
    // channel of 0.5 gives 127.5, which rounds to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

std::string Color::ToHtml() const
{
    // Opacity is judged on the rounded byte, so an alpha of 0.999 still gets the short form.
    if (ToByte(a) == 255) return fmt::format("#{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b));
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
}

}  // namespace engine::widgets
