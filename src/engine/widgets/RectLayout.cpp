/*
 * Resolves a layout to a rectangle, each axis by itself with the same formula, so a widget can
 * stretch in width and keep a fixed height.
 */
#include "engine/widgets/RectLayout.h"

namespace engine::widgets {
namespace {

struct Span {
    float start;
    float length;
};

Span ResolveAxis(float parentStart, float parentLength, float aMin, float aMax, float pivot, float pos,
                 float length, float insetStart, float insetEnd)
{
    if (aMin != aMax) {
        // With a parent from 0 to 200, anchors 0 and 1 and insets 10 and 20, the edges are 10 and
        // 180, so the length is 170.
        const float s = parentStart + aMin * parentLength + insetStart;
        const float e = parentStart + aMax * parentLength - insetEnd;
        return {s, e - s};
    }
    const float anchor = parentStart + aMin * parentLength;
    // With a parent starting at 100 and 200 long, anchor and pivot 0.5, position 0 and length 50,
    // the start is 200 - 25 = 175.
    return {anchor + pos - pivot * length, length};
}

}  // namespace

RectLayout RectLayout::Fill(Insets insets)
{
    RectLayout l;
    l.anchorMin = {0.0f, 0.0f};
    l.anchorMax = {1.0f, 1.0f};
    l.pivot = {0.5f, 0.5f};
    l.offsets = insets;
    return l;
}

RectLayout RectLayout::At(Vec2 pos, Vec2 boxSize)
{
    // Relies on the default anchors and pivot being zero, which makes the position the top-left
    // corner's offset.
    RectLayout l;
    l.position = pos;
    l.size = boxSize;
    return l;
}

Rect RectLayout::Resolve(const Rect& parent) const
{
    const Span x = ResolveAxis(parent.x, parent.w, anchorMin.x, anchorMax.x, pivot.x, position.x, size.x,
                               offsets.left, offsets.right);
    const Span y = ResolveAxis(parent.y, parent.h, anchorMin.y, anchorMax.y, pivot.y, position.y, size.y,
                               offsets.top, offsets.bottom);
    return {x.start, y.start, x.length, y.length};
}

}  // namespace engine::widgets
