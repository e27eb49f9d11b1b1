/*
 * Turns code points into rendered surfaces with the metrics needed to place them on a line. Get
 * answers from the cache, or picks a face through FontLibrary and calls Render, which draws text
 * glyphs at their size and scales emoji from a single bitmap size. Vertical offsets are measured
 * against the text face's ascent, so glyphs of different faces share a baseline. The cache owns
 * the surfaces; the fonts belong to the FontLibrary, which must exist for as long as glyphs are
 * requested.
 */
#include "render/GlyphCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "render/SurfaceOps.h"

namespace render {
namespace {

// Noto Color Emoji's bitmaps stand about 1.17 em high; this makes an emoji as tall as the
// text beside it is wide per character.
constexpr double EMOJI_HEIGHT_IN_EM = 1.17;

bool IsBlank(char32_t cp) { return cp == U' ' || cp == U'\u3000' || cp == U'\u00A0' || cp == U'\t'; }

}  // namespace

GlyphCache::~GlyphCache()
{
    for (auto& [key, g] : _glyphs) {
        if (g.surface) SDL_FreeSurface(g.surface);
    }
}

const Glyph& GlyphCache::Get(char32_t cp, int pixelSize, bool bold, bool emojiPresentation)
{
    // Clamped before the key is built: 2000 fits the 12 bits from 21 to 32, below the bold flag at
    // bit 33, and code points up to 0x10FFFF need only the lower 21 bits.
    pixelSize = std::clamp(pixelSize, 1, 2000);
    const std::uint64_t key = static_cast<std::uint64_t>(cp) | (static_cast<std::uint64_t>(pixelSize) << 21) |
                              (static_cast<std::uint64_t>(bold) << 33) |
                              (static_cast<std::uint64_t>(emojiPresentation) << 34);
    auto it = _glyphs.find(key);
    if (it != _glyphs.end()) return it->second;
    const std::optional<Face> face = _fonts.FaceWith(cp, bold, emojiPresentation);
    Glyph g = Render(cp, pixelSize, face.value_or(_fonts.FaceFor(cp, bold, emojiPresentation)));
    g.missing = !face;
    // Entries are not erased and unordered_map keeps references valid when it rehashes, so the
    // returned glyph can be held while the cache lives.
    return _glyphs.emplace(key, g).first->second;
}

Glyph GlyphCache::Render(char32_t cp, int pixelSize, Face face)
{
    Glyph g;
    g.face = face;
    TTF_Font* font = _fonts.Font(face, pixelSize);
    // Without a font the glyph has neither surface nor advance, so it takes no room on the line.
    if (!font) return g;
    const SDL_Color white{255, 255, 255, 255};
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_GlyphMetrics32(font, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance);
    const bool bold = face == Face::TextBold || face == Face::SymbolBold;
    const int ascent = Ascent(pixelSize, bold);
    if (cp == U'\t') advance *= 4;
    if (face != Face::Emoji) {
        g.advance = advance;
        if (IsBlank(cp)) return g;
        g.surface = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(cp), white);
        // SDL_ttf starts the pen inside the surface when the glyph reaches left of it.
        g.offsetX = std::min(minx, 0);
        // Moves the glyph down by the difference in ascent: with 30 for the text face and 24 for
        // this one, its surface starts 6 pixels down.
        g.offsetY = ascent - TTF_FontAscent(font);
        return g;
    }
    SDL_Surface* big = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(cp), white);
    if (!big) return g;
    // At 20 pixels the target height is 23.4; a font height of 117 would give a scale of 0.2, and
    // a bitmap 100 wide becomes 20. The max here prevents a division by zero, and those below keep
    // each side at least one pixel.
    const double scale = EMOJI_HEIGHT_IN_EM * pixelSize / std::max(1, TTF_FontHeight(font));
    g.surface = ScaleDownArea(big, std::max(1, static_cast<int>(std::lround(big->w * scale))),
                              std::max(1, static_cast<int>(std::lround(big->h * scale))));
    SDL_FreeSurface(big);
    g.advance = static_cast<int>(std::lround(advance * scale));
    g.offsetY = ascent - static_cast<int>(std::lround(TTF_FontAscent(font) * scale));
    g.colored = true;
    return g;
}

int GlyphCache::Kerning(const Glyph& left, char32_t a, char32_t b, int pixelSize)
{
    // The emoji font is open at its unscaled bitmap size, so its kerning would not be in text
    // pixels.
    if (left.face == Face::Emoji) return 0;
    TTF_Font* font = _fonts.Font(left.face, pixelSize);
    return font ? TTF_GetFontKerningSizeGlyphs32(font, static_cast<Uint32>(a), static_cast<Uint32>(b)) : 0;
}

int GlyphCache::LineSkip(int pixelSize, bool bold)
{
    TTF_Font* font = _fonts.Font(bold ? Face::TextBold : Face::Text, pixelSize);
    // The pixel size stands in when the text face is missing, so lines still keep a distance.
    return font ? TTF_FontLineSkip(font) : pixelSize;
}

int GlyphCache::Ascent(int pixelSize, bool bold)
{
    TTF_Font* font = _fonts.Font(bold ? Face::TextBold : Face::Text, pixelSize);
    return font ? TTF_FontAscent(font) : pixelSize;
}

}  // namespace render
