#pragma once
// Places the glyphs of a label's text in pixels: rich-text runs, per-glyph font fallback,
// line breaking at the label's width, alignment, and shrinking to fit when the label allows.

#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/Color.h"
#include "engine/widgets/Label.h"
#include "render/GlyphCache.h"
#include "render/SurfaceOps.h"

namespace render {

struct TextStyle {
    int pixelSize = 28;
    int minPixelSize = 0;  // above 0: shrink down to this size to fit the box
    bool bold = false;
    bool rich = true;
    bool wrap = true;
    engine::widgets::HAlign align = engine::widgets::HAlign::Left;
    float lineSpacing = 1.0f;
    engine::widgets::Color color = engine::widgets::Color::Black();
    int boxWidth = 0;   // pixels
    int boxHeight = 0;  // pixels; only used for shrinking

    // A label's style in a box of boxW×boxH pixels, at `scale` pixels per reference unit.
    static TextStyle Of(const engine::widgets::Label& label, int boxW, int boxH, float scale);
};

struct PlacedGlyph {
    const Glyph* glyph;
    int x;  // surface's top-left in the block
    int y;
    Tint tint;
};

struct TextBlock {
    std::vector<PlacedGlyph> glyphs;
    int width = 0;   // the widest line
    int height = 0;
    int pixelSize = 0;
    int lines = 0;
    std::u32string lineStarts;  // the first character of each line that has one
    std::u32string missing;     // characters no face has, in text order, drawn as boxes
};

class TextLayout {
public:
    static TextBlock Lay(GlyphCache& glyphs, std::string_view text, const TextStyle& style);

private:
    static TextBlock LayAt(GlyphCache& glyphs, std::string_view text, const TextStyle& style, int pixelSize);
};

}  // namespace render
