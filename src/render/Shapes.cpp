/*
 * Fills rectangles, rounded if asked, and builds outlines from four plain fills. For round corners
 * Fill takes a white disc from Disc, tints it and copies one quarter to each corner, while three
 * bands cover the rest. Discs are kept by radius until the destructor, which must run while the
 * SDL renderer still exists.
 */
#include "render/Shapes.h"

#include <algorithm>
#include <cmath>

namespace render {

Shapes::~Shapes()
{
    for (auto& [r, t] : _discs) {
        if (t) SDL_DestroyTexture(t);
    }
}

SDL_Texture* Shapes::Disc(int radius)
{
    if (auto it = _discs.find(radius); it != _discs.end()) return it->second;
    const int size = 2 * radius;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* t = nullptr;
    if (s) {
        auto* pixels = static_cast<Uint32*>(s->pixels);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const float d = std::hypot(static_cast<float>(x) + 0.5f - static_cast<float>(radius),
                                           static_cast<float>(y) + 0.5f - static_cast<float>(radius));
                // Cover follows the distance from the pixel's centre to the circle: 1 from half a
                // pixel inside, 0.5 on the edge, 0 from half a pixel outside.
                const float cover = std::clamp(static_cast<float>(radius) - d + 0.5f, 0.0f, 1.0f);
                // White with the cover as alpha lets Fill give the disc any colour. The pitch is
                // in bytes, four to a pixel.
                pixels[y * (s->pitch / 4) + x] = (static_cast<Uint32>(std::lround(cover * 255)) << 24) | 0xFFFFFF;
            }
        }
        t = SDL_CreateTextureFromSurface(_renderer, s);
        if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(s);
    }
    // A failure is stored as null too, so it is not tried again and Fill draws this radius with
    // square corners.
    _discs[radius] = t;
    return t;
}

void Shapes::Fill(const SDL_FRect& rect, SDL_Color color, float radius)
{
    if (color.a == 0 || rect.w <= 0 || rect.h <= 0) return;
    // Opaque fills need no blending, which the software renderer does pixel by pixel.
    SDL_SetRenderDrawBlendMode(_renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
    // The radius is held to half the shorter side: 20 on a 100×30 rectangle becomes 15. Below half
    // a pixel it rounds to 0, a plain rectangle.
    const int r = static_cast<int>(std::lround(std::min({radius, rect.w * 0.5f, rect.h * 0.5f})));
    SDL_Texture* disc = r >= 1 ? Disc(r) : nullptr;
    if (!disc) {
        SDL_RenderFillRectF(_renderer, &rect);
        return;
    }
    const float fr = static_cast<float>(r);
    // For 100×40 with radius 10, the middle band is 80×40 and the side bands 10×20, which leaves
    // four 10×10 corners.
    const SDL_FRect bands[3] = {{rect.x + fr, rect.y, rect.w - 2 * fr, rect.h},
                                {rect.x, rect.y + fr, fr, rect.h - 2 * fr},
                                {rect.x + rect.w - fr, rect.y + fr, fr, rect.h - 2 * fr}};
    SDL_RenderFillRectsF(_renderer, bands, 3);
    SDL_SetTextureColorMod(disc, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(disc, color.a);
    const SDL_Rect quarters[4] = {{0, 0, r, r}, {r, 0, r, r}, {0, r, r, r}, {r, r, r, r}};
    const SDL_FRect corners[4] = {{rect.x, rect.y, fr, fr},
                                  {rect.x + rect.w - fr, rect.y, fr, fr},
                                  {rect.x, rect.y + rect.h - fr, fr, fr},
                                  {rect.x + rect.w - fr, rect.y + rect.h - fr, fr, fr}};
    for (int i = 0; i < 4; ++i) SDL_RenderCopyF(_renderer, disc, &quarters[i], &corners[i]);
}

void Shapes::Outline(const SDL_FRect& rect, SDL_Color color, float thickness)
{
    const float t = std::max(1.0f, thickness);
    // The strips lie outside the rectangle. Top and bottom include the corners and the sides do
    // not, so a translucent colour is not blended twice there.
    Fill({rect.x - t, rect.y - t, rect.w + 2 * t, t}, color);
    Fill({rect.x - t, rect.y + rect.h, rect.w + 2 * t, t}, color);
    Fill({rect.x - t, rect.y, t, rect.h}, color);
    Fill({rect.x + rect.w, rect.y, t, rect.h}, color);
}

}  // namespace render
