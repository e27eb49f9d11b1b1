// Draws the gallery's PNG picture (a badge: a shaded disc with a star) so that the repository
// holds no binary art. Usage: rd-gallery-art OUTPUT.png

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "render/PngFile.h"

namespace {

constexpr int SIZE = 256;

// Whether (x, y) lies inside a five-pointed star centred at (cx, cy), pointing up.
bool InStar(float x, float y, float cx, float cy, float outer, float inner)
{
    float px[10];
    float py[10];
    for (int i = 0; i < 10; ++i) {
        const float a = -3.14159265f / 2 + static_cast<float>(i) * 3.14159265f / 5;
        const float r = i % 2 == 0 ? outer : inner;
        px[i] = cx + r * std::cos(a);
        py[i] = cy + r * std::sin(a);
    }
    bool inside = false;  // even-odd rule
    for (int i = 0, j = 9; i < 10; j = i++) {
        if ((py[i] > y) != (py[j] > y) && x < (px[j] - px[i]) * (y - py[i]) / (py[j] - py[i]) + px[i]) inside = !inside;
    }
    return inside;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: rd-gallery-art OUTPUT.png\n");
        return 2;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, SIZE, SIZE, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return 1;
    auto* pixels = static_cast<Uint32*>(s->pixels);
    const float c = SIZE / 2.0f;
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            const float fx = static_cast<float>(x) + 0.5f;
            const float fy = static_cast<float>(y) + 0.5f;
            const float d = std::hypot(fx - c, fy - c);
            Uint32 p = 0;
            if (d <= c - 2) {
                const float t = fy / SIZE;  // top-to-bottom shade
                const auto r = static_cast<Uint32>(74 + 60 * (1 - t));
                const auto g = static_cast<Uint32>(144 + 50 * (1 - t));
                const auto b = static_cast<Uint32>(217);
                p = 0xFF000000u | (r << 16) | (g << 8) | b;
                if (InStar(fx, fy, c, c + 8, c * 0.72f, c * 0.3f)) p = 0xFFF5A623u;
            }
            pixels[y * (s->pitch / 4) + x] = p;
        }
    }
    const std::string why = render::SavePngAside(s, argv[1]);
    SDL_FreeSurface(s);
    if (!why.empty()) {
        std::fprintf(stderr, "rd-gallery-art: cannot write %s: %s\n", argv[1], why.c_str());
        return 1;
    }
    return 0;
}
