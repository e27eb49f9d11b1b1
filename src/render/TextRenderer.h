#pragma once
// Label texts as textures, one per distinct text and style at the current pixel scale. A
// frame that draws the same labels again only looks them up; textures not drawn for a while
// are let go.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/widgets/Label.h"
#include "render/GlyphCache.h"
#include "render/TextureCache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace render {

class TextRenderer {
public:
    struct Texture {
        SDL_Texture* texture = nullptr;  // null for empty text
        int w = 0;
        int h = 0;
    };

    TextRenderer(SDL_Renderer* renderer, GlyphCache& glyphs) : _renderer(renderer), _glyphs(glyphs) {}

    // The label in a box of boxW×boxH pixels, at `scale` pixels per reference unit, in `color`
    // (the label's own, or the high-contrast one).
    Texture Get(const engine::widgets::Label& label, int boxW, int boxH, float scale,
                const engine::widgets::Color& color);
    // Ends a drawn frame; textures unused for many frames are freed.
    void EndFrame();

    std::size_t size() const { return _textures.size(); }
    std::uint64_t rasterised() const { return _rasterised; }

private:
    SDL_Renderer* _renderer;
    GlyphCache& _glyphs;
    TextureCache<std::string, Texture, std::unordered_map> _textures;
    std::uint64_t _rasterised = 0;
};

}  // namespace render
