#pragma once
// The high-contrast look: the paper turns white, a disabled button dark enough for a white
// label, and every grey text becomes ink on a light surface or white on a dark one (ink on a
// dark surface and white on a light one turn over too), so no text is grey on grey. Colours with a hue (the low red, the rise green, the primary blue) and
// the ink and white themselves stay as they are: they already carry meaning and contrast.

#include "engine/widgets/Color.h"

namespace render::contrast {

// Perceived lightness, 0 black to 1 white.
float Lightness(const engine::widgets::Color& c);
bool IsLight(const engine::widgets::Color& c);
engine::widgets::Color Surface(const engine::widgets::Color& c);
engine::widgets::Color DisabledButton(const engine::widgets::Color& c);
engine::widgets::Color Text(const engine::widgets::Color& c, bool onLight);

}  // namespace render::contrast
