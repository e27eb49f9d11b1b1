/*
 * Works directly on the pixels of 32-bit surfaces with straight alpha, where colours are not
 * multiplied by their alpha. ScaleDownArea averages a converted copy of its source into a new
 * surface that the caller must free; BlendOver composes a tinted source onto a surface in place.
 * Both lock their surfaces before they reach pixels through Row.
 */
#include "render/SurfaceOps.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace render {
namespace {

std::uint32_t* Row(SDL_Surface* s, int y)
{
    // The pitch counts bytes and may be more than four times the width, so the offset is taken
    // before the cast.
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
}

}  // namespace

SDL_Surface* ScaleDownArea(SDL_Surface* src, int w, int h)
{
    if (w <= 0 || h <= 0 || !src) return nullptr;
    SDL_Surface* in = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!in) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) {
        SDL_FreeSurface(in);
        return nullptr;
    }
    SDL_LockSurface(in);
    SDL_LockSurface(out);
    // Source pixels per output pixel. From 10 wide to 4 this is 2.5, and the spans are 0–2, 2–5,
    // 5–7 and 7–10, so no column is missed or counted twice.
    const double sx = static_cast<double>(in->w) / w;
    const double sy = static_cast<double>(in->h) / h;
    for (int oy = 0; oy < h; ++oy) {
        const int y0 = static_cast<int>(oy * sy);
        // At least one row is taken, even when the output is taller than the source, so the count
        // n is never zero.
        const int y1 = std::max(y0 + 1, std::min(in->h, static_cast<int>((oy + 1) * sy)));
        std::uint32_t* dst = Row(out, oy);
        for (int ox = 0; ox < w; ++ox) {
            const int x0 = static_cast<int>(ox * sx);
            const int x1 = std::max(x0 + 1, std::min(in->w, static_cast<int>((ox + 1) * sx)));
            std::uint64_t a = 0, r = 0, g = 0, b = 0, n = 0;
            for (int y = y0; y < y1; ++y) {
                const std::uint32_t* s = Row(in, y);
                for (int x = x0; x < x1; ++x) {
                    const std::uint32_t p = s[x];
                    const std::uint32_t pa = p >> 24;
                    a += pa;
                    // Weighting by alpha keeps transparent pixels from tinting the mean: opaque
                    // red beside transparent black gives alpha 127 and still full red.
                    r += ((p >> 16) & 0xFF) * pa;
                    g += ((p >> 8) & 0xFF) * pa;
                    b += (p & 0xFF) * pa;
                    ++n;
                }
            }
            std::uint32_t pixel = 0;
            // Colours are divided by the alpha sum, so an area that is wholly transparent must
            // stay 0.
            if (a > 0) {
                pixel = (static_cast<std::uint32_t>(a / n) << 24) | (static_cast<std::uint32_t>(r / a) << 16) |
                        (static_cast<std::uint32_t>(g / a) << 8) | static_cast<std::uint32_t>(b / a);
            }
            dst[ox] = pixel;
        }
    }
    SDL_UnlockSurface(out);
    SDL_UnlockSurface(in);
    SDL_FreeSurface(in);
    return out;
}

void BlendOver(SDL_Surface* dst, SDL_Surface* src, int x, int y, Tint tint)
{
    if (!dst || !src) return;
    SDL_LockSurface(dst);
    SDL_LockSurface(src);
    // Only the part of the source that lands inside the target is visited: x = -3 skips three
    // columns, and x = 95 in a target 100 wide leaves at most five. Without overlap the loops do
    // not run.
    const int sx0 = std::max(0, -x);
    const int sy0 = std::max(0, -y);
    const int sx1 = std::min(src->w, dst->w - x);
    const int sy1 = std::min(src->h, dst->h - y);
    for (int sy = sy0; sy < sy1; ++sy) {
        const std::uint32_t* s = Row(src, sy);
        std::uint32_t* d = Row(dst, sy + y);
        for (int sx = sx0; sx < sx1; ++sx) {
            const std::uint32_t sp = s[sx];
            const std::uint32_t sa = sp >> 24;
            // Besides saving work, this keeps the combined alpha above zero for the division in
            // mix.
            if (sa == 0) continue;
            const std::uint32_t sr = ((sp >> 16) & 0xFF) * tint.r / 255;
            const std::uint32_t sg = ((sp >> 8) & 0xFF) * tint.g / 255;
            const std::uint32_t sb = (sp & 0xFF) * tint.b / 255;
            std::uint32_t& dp = d[sx + x];
            const std::uint32_t da = dp >> 24;
            // Straight alpha: out = src·αs + dst·αd·(1−αs), divided by the combined alpha.
            const std::uint32_t dw = da * (255 - sa) / 255;
            // White at alpha 128 over opaque black: dw is 127, oa is 255 and each channel becomes
            // 128. Over a transparent pixel dw is 0, so the source colour stays unchanged.
            const std::uint32_t oa = sa + dw;
            const auto mix = [&](std::uint32_t sc, std::uint32_t dc) { return (sc * sa + dc * dw) / oa; };
            dp = (oa << 24) | (mix(sr, (dp >> 16) & 0xFF) << 16) | (mix(sg, (dp >> 8) & 0xFF) << 8) | mix(sb, dp & 0xFF);
        }
    }
    SDL_UnlockSurface(src);
    SDL_UnlockSurface(dst);
}

}  // namespace render
