#pragma once
// Where a widget sits in its parent: anchors as fractions of the parent's rectangle plus
// offsets in reference units. On an axis whose two anchors coincide the widget has a fixed
// size placed by its pivot; on an axis whose anchors differ it stretches with the parent,
// the offsets moving its two edges.

#include "engine/widgets/Geometry.h"

namespace engine::widgets {

struct RectLayout {
    Vec2 anchorMin{0.0f, 0.0f};
    Vec2 anchorMax{0.0f, 0.0f};
    Vec2 pivot{0.0f, 0.0f};
    Vec2 position;  // fixed axes: pivot's offset from the anchor point
    Vec2 size;      // fixed axes: the size; stretching axes: ignored
    Insets offsets; // stretching axes: inward distance of each edge from its anchor

    static RectLayout Fill(Insets insets = {});
    // A fixed-size box whose top-left corner is `pos` from the parent's top-left corner.
    static RectLayout At(Vec2 pos, Vec2 boxSize);

    bool StretchesX() const { return anchorMin.x != anchorMax.x; }
    bool StretchesY() const { return anchorMin.y != anchorMax.y; }

    Rect Resolve(const Rect& parent) const;

    bool operator==(const RectLayout&) const = default;
};

}  // namespace engine::widgets
