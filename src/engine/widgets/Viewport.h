#pragma once
// Maps the reference space into a window of any size: scaled uniformly to fit and centred,
// the bands left over (letterbox) belonging to no widget. A window taller than 9:16 (today's
// phones) gets a taller reference space rather than bands above and below, up to 9:22; the
// width stays 720, so wide windows are pillarboxed as before.

#include "engine/widgets/Geometry.h"

namespace engine::widgets {

class Viewport {
public:
    Viewport() = default;
    // Window size in real pixels.
    Viewport(int pixelWidth, int pixelHeight);

    // The tallest reference space a window gets (9:22); a taller one is letterboxed again.
    static constexpr float MAX_REFERENCE_HEIGHT = 1760.0f;

    int pixelWidth() const { return _w; }
    int pixelHeight() const { return _h; }
    // Pixels per reference unit.
    float scale() const { return _scale; }
    // Height of the reference space in this window: 1280 up to 9:16, more for taller windows.
    float referenceHeight() const { return _referenceHeight; }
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
    float _referenceHeight = 1280.0f;
    Rect _content;
};

}  // namespace engine::widgets
