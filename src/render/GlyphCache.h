#pragma once
// Rasterised glyphs by face, pixel size and code point, kept for the life of the cache so
// that laying out a label again costs lookups only. Text glyphs are white (their run colours
// them when they are composed); emoji keep their colours and are scaled to the text size.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "render/FontLibrary.h"

struct SDL_Surface;

namespace render {

struct Glyph {
    SDL_Surface* surface = nullptr;  // null for blanks
    int offsetX = 0;                 // surface's left edge from the pen position
    int offsetY = 0;                 // surface's top edge from the top of the line
    int advance = 0;
    bool colored = false;            // keeps its own colours
    Face face = Face::Text;
    bool missing = false;            // no face has it: the text face's box stands in
};

class GlyphCache {
public:
    explicit GlyphCache(FontLibrary& fonts) : _fonts(fonts) {}
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    const Glyph& Get(char32_t cp, int pixelSize, bool bold, bool emojiPresentation);
    // Kerning between two neighbours drawn by the same face, in pixels.
    int Kerning(const Glyph& left, char32_t a, char32_t b, int pixelSize);
    // Metrics of the text face at a size: the line's height and its baseline.
    int LineSkip(int pixelSize, bool bold);
    int Ascent(int pixelSize, bool bold);

    std::size_t size() const { return _glyphs.size(); }

private:
    Glyph Render(char32_t cp, int pixelSize, Face face);

    FontLibrary& _fonts;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
};

}  // namespace render
