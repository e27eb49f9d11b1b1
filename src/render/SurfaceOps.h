#pragma once
// Pixel work on 32-bit ARGB surfaces that SDL's own blits do not do well: averaging
// downscale (emoji bitmaps come at one large size) and the straight-alpha "over" that
// composes glyphs onto a transparent label without darkening their edges.

#include <cstdint>

struct SDL_Surface;

namespace render {

struct Tint {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
};

// A new ARGB8888 surface of w×h, each pixel the alpha-weighted mean of the source pixels it
// covers. Null when w or h is not positive.
SDL_Surface* ScaleDownArea(SDL_Surface* src, int w, int h);

// Puts `src` over `dst` at (x, y); `tint` multiplies the source colour (white glyphs take
// the colour of their run). Both ARGB8888; parts outside `dst` are cut off.
void BlendOver(SDL_Surface* dst, SDL_Surface* src, int x, int y, Tint tint);

}  // namespace render
