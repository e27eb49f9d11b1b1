#pragma once
// Maps the reference space into a window of any size: scaled uniformly to fit and centred,
// the bands left over (letterbox) belonging to no widget.

#include "engine/widgets/Geometry.h"

namespace engine::widgets {

class Viewport {
public:
    Viewport() = default;
    // Window size in real pixels.
    Viewport(int pixelWidth, int pixelHeight);

    int pixelWidth() const { return _w; }
    int pixelHeight() const { return _h; }
    // Pixels per reference unit.
    float scale() const { return _scale; }
    // The reference area in window pixels.
    Rect content() const { return _content; }

    Rect ToWindow(const Rect& reference) const;
    Vec2 ToWindow(Vec2 reference) const;
    Vec2 ToReference(Vec2 windowPixel) const;
    // Whether a window pixel falls on the reference area rather than a letterbox band.
    bool InContent(Vec2 windowPixel) const { return _content.Contains(windowPixel); }

private:
    int _w = 0;
    int _h = 0;
    float _scale = 1.0f;
    Rect _content;
};

}  // namespace engine::widgets
