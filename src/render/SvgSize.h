#pragma once
// The size an SVG file declares on its root element, read without rasterising it: a picture
// is measured before it is drawn, and rasterising it twice doubled the cost of every first
// show.

#include <optional>
#include <string_view>
#include <utility>

namespace render {

// Whole-pixel `width` and `height` attributes of the root <svg> element (an optional "px"
// allowed); nullopt for anything else (units, percentages, only a viewBox), which the
// rasteriser must measure.
std::optional<std::pair<int, int>> SvgDeclaredSize(std::string_view text);

}  // namespace render
