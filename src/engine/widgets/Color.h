#pragma once
// A colour as red, green, blue and alpha in 0..1, the form the screens' constants use.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::widgets {

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or one of the common colour names ("red",
    // "white", ...), case-insensitive; nullopt for anything else.
    static std::optional<Color> ParseHtml(std::string_view text);

    // "#RRGGBB", or "#RRGGBBAA" when not opaque.
    std::string ToHtml() const;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Channel as 0..255, rounded and clamped.
    static std::uint8_t ToByte(float channel);

    bool operator==(const Color&) const = default;
};

}  // namespace engine::widgets
