/*
 * Fits the reference area into the window once, in the constructor; the conversions then only
 * apply that scale and offset.
 */
#include "engine/widgets/Viewport.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/WidgetTree.h"

namespace engine::widgets {

// Sizes below 1 are raised to 1, which keeps the divisions defined.
Viewport::Viewport(int pixelWidth, int pixelHeight) : _w(std::max(pixelWidth, 1)), _h(std::max(pixelHeight, 1))
{
    const float w = static_cast<float>(_w);
    const float h = static_cast<float>(_h);
    // A 1080x2400 window gives 720 * 2400 / 1080 = 1600, at scale 1.5. A 1920x1080 one gives 405,
    // raised to 1280.
    _referenceHeight =
        std::clamp(WidgetTree::REFERENCE_WIDTH * h / w, WidgetTree::REFERENCE_HEIGHT, MAX_REFERENCE_HEIGHT);
    _scale = std::min(w / WidgetTree::REFERENCE_WIDTH, h / _referenceHeight);
    // Whole pixels for the bands, so that the edges of the area are crisp.
    const float cw = std::round(WidgetTree::REFERENCE_WIDTH * _scale);
    const float ch = std::round(_referenceHeight * _scale);
    _content = {std::floor((w - cw) * 0.5f), std::floor((h - ch) * 0.5f), cw, ch};
}

Rect Viewport::ToWindow(const Rect& reference) const
{
    return {_content.x + reference.x * _scale, _content.y + reference.y * _scale, reference.w * _scale,
            reference.h * _scale};
}

Vec2 Viewport::ToWindow(Vec2 reference) const
{
    return {_content.x + reference.x * _scale, _content.y + reference.y * _scale};
}

Vec2 Viewport::ToReference(Vec2 windowPixel) const
{
    // Pixels in a band map outside the reference area; InContent tells them apart.
    return {(windowPixel.x - _content.x) / _scale, (windowPixel.y - _content.y) / _scale};
}

}  // namespace engine::widgets
