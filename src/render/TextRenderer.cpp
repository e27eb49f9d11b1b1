/*
 * Turns a label into one texture by blending its glyphs onto a surface in memory and uploading the
 * result. Get reduces text and style to a cache key, and layout and drawing run only when that key
 * has no entry. The cache owns the textures, so callers borrow them, and EndFrame drives the
 * ageing that frees them.
 */
#include "render/TextRenderer.h"

#include <SDL.h>


#include <fmt/format.h>

#include "render/TextLayout.h"

namespace render {
TextRenderer::Texture TextRenderer::Get(const engine::widgets::Label& label, int boxW, int boxH, float scale,
                                        const engine::widgets::Color& color)
{
    if (label.text().empty()) return {};
    TextStyle style = TextStyle::Of(label, boxW, boxH, scale);
    // Opacity stays out of both picture and key, so a fading label keeps one texture.
    style.color = color.WithAlpha(1.0f);

    // Box height enters the key only when shrinking, the one case where it affects the layout.
    std::string key = fmt::format("{}|{}|{:d}{:d}{:d}|{}|{}|{}|{:.3f}|{}\x1f", style.pixelSize, style.minPixelSize,
                                  style.bold, style.rich, style.wrap, static_cast<int>(style.align), boxW,
                                  style.minPixelSize > 0 ? boxH : 0, style.lineSpacing, style.color.ToHtml());
    key += label.text();
    if (const Texture* kept = _textures.Find(key)) return *kept;

    const TextBlock block = TextLayout::Lay(_glyphs, label.text(), style);
    Texture t;
    if (block.width > 0 && block.height > 0 && !block.glyphs.empty()) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, block.width, block.height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface) {
            SDL_FillRect(surface, nullptr, 0);
            for (const PlacedGlyph& g : block.glyphs) BlendOver(surface, g.glyph->surface, g.x, g.y, g.tint);
            t.texture = SDL_CreateTextureFromSurface(_renderer, surface);
            if (t.texture) {
                SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
                t.w = block.width;
                t.h = block.height;
            }
            SDL_FreeSurface(surface);
        }
    }
    ++_rasterised;
    // A blank result is kept too, so a failure is not retried on the next frame.
    _textures.Add(std::move(key), t);
    return t;
}

void TextRenderer::EndFrame()
{
    _textures.EndFrame();
}

}  // namespace render
