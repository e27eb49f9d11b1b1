#pragma once
// Filled and outlined rectangles, with rounded corners when asked, in the renderer's pixels.
// Corners are copies of a cached antialiased disc; the rest are plain rectangles, since the
// software renderer draws triangles slowly.

#include <SDL.h>

#include <map>

namespace render {

class Shapes {
public:
    explicit Shapes(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~Shapes();
    Shapes(const Shapes&) = delete;
    Shapes& operator=(const Shapes&) = delete;

    void Fill(const SDL_FRect& rect, SDL_Color color, float radius = 0.0f);
    void Outline(const SDL_FRect& rect, SDL_Color color, float thickness);

private:
    SDL_Texture* Disc(int radius);

    SDL_Renderer* _renderer;
    std::map<int, SDL_Texture*> _discs;
};

}  // namespace render
