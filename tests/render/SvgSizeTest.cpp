// The size an SVG declares, read without rasterising; anything the rasteriser must measure
// itself reads as none.

#include "render/SvgSize.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace {

using Size = std::optional<std::pair<int, int>>;

TEST(SvgSize, DeclaredWholePixelsOnly)
{
    const struct {
        std::string text;
        Size size;
    } cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="640" height="360" viewBox="0 0 640 360">)", {{640, 360}}},
        {R"(<?xml version="1.0"?><svg height='48px' width='32px'><rect width="9" height="9"/></svg>)", {{32, 48}}},
        {"<svg\n width=\"10\"\theight=\"20\">", {{10, 20}}},
        {R"(<svg stroke-width="3" width="7" height="8">)", {{7, 8}}},
        {R"(<svg viewBox="0 0 64 64">)", std::nullopt},
        {R"(<svg width="100%" height="100%">)", std::nullopt},
        {R"(<svg width="2.5cm" height="3">)", std::nullopt},
        {R"(<svg width="0" height="3">)", std::nullopt},
        {R"(<svg width="5"><rect height="9"/></svg>)", std::nullopt},  // the rect's height is not the picture's
        {R"(<svg width="5" height="6")", std::nullopt},                // the tag never ends
        {"not an svg", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(render::SvgDeclaredSize(c.text), c.size) << c.text;
}

}  // namespace
