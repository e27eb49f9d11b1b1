#include "render/HighContrast.h"

#include <algorithm>

namespace render::contrast {
namespace {

using engine::widgets::Color;

constexpr Color INK{0.184f, 0.227f, 0.290f, 1.0f};
constexpr Color SECONDARY_INK{0.420f, 0.451f, 0.502f, 1.0f};
constexpr float PAPER_LIGHTNESS = 0.93f;  // the page's paper and the special page's warm one
constexpr float GREY_LOW = 0.3f;          // darker greys read as ink already
constexpr float GREY_HIGH = 0.85f;        // lighter ones as white

bool Grey(const Color& c)
{
    const float hi = std::max({c.r, c.g, c.b});
    const float lo = std::min({c.r, c.g, c.b});
    return hi <= 0.0f || (hi - lo) / hi < 0.2f;
}

bool MidGrey(const Color& c)
{
    const float l = Lightness(c);
    return Grey(c) && l > GREY_LOW && l < GREY_HIGH;
}

}  // namespace

float Lightness(const Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// The primary blue counts as dark: its white label stays white.
bool IsLight(const Color& c) { return Lightness(c) > 0.7f; }

Color Surface(const Color& c)
{
    return Grey(c) && Lightness(c) >= PAPER_LIGHTNESS ? Color::White().WithAlpha(c.a) : c;
}

Color DisabledButton(const Color& c) { return MidGrey(c) ? SECONDARY_INK.WithAlpha(c.a) : c; }

Color Text(const Color& c, bool onLight)
{
    // Ink on a dark surface (a disabled button) and white on a light one turn over too.
    const float l = Lightness(c);
    const bool turns = MidGrey(c) || (l <= GREY_LOW && !onLight) || (Grey(c) && l >= GREY_HIGH && onLight);
    if (!turns) return c;
    return (onLight ? INK : Color::White()).WithAlpha(c.a);
}

}  // namespace render::contrast
