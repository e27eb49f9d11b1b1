#include "render/TextRenderer.h"

#include <SDL.h>

#include <cmath>

#include <fmt/format.h>

#include "render/TextLayout.h"

namespace render {
namespace {

// Frames a texture may go undrawn before it is freed; a hidden panel shown again soon
// finds its texts still there.
constexpr std::uint64_t KEEP_FRAMES = 600;

}  // namespace

TextRenderer::~TextRenderer()
{
    for (auto& [key, e] : _entries) {
        if (e.texture.texture) SDL_DestroyTexture(e.texture.texture);
    }
}

TextRenderer::Texture TextRenderer::Get(const engine::widgets::Label& label, int boxW, int boxH, float scale)
{
    if (label.text().empty()) return {};
    TextStyle style;
    style.pixelSize = std::max(1, static_cast<int>(std::lround(label.fontSize() * scale)));
    style.minPixelSize = label.minFontSize() > 0 ? std::max(1, static_cast<int>(std::lround(label.minFontSize() * scale))) : 0;
    style.bold = label.bold();
    style.rich = label.richText();
    style.wrap = label.wrap();
    style.align = label.hAlign();
    style.lineSpacing = label.lineSpacing();
    style.color = label.color().WithAlpha(1.0f);  // alpha is applied when drawing, so fades cost nothing
    style.boxWidth = boxW;
    style.boxHeight = boxH;

    std::string key = fmt::format("{}|{}|{:d}{:d}{:d}|{}|{}|{}|{:.3f}|{}\x1f", style.pixelSize, style.minPixelSize,
                                  style.bold, style.rich, style.wrap, static_cast<int>(style.align), boxW,
                                  style.minPixelSize > 0 ? boxH : 0, style.lineSpacing, style.color.ToHtml());
    key += label.text();
    auto it = _entries.find(key);
    if (it != _entries.end()) {
        it->second.lastUsed = _frame;
        return it->second.texture;
    }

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
    _entries.emplace(std::move(key), Entry{t, _frame});
    return t;
}

void TextRenderer::EndFrame()
{
    ++_frame;
    if (_frame % 60 != 0) return;
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (_frame - it->second.lastUsed > KEEP_FRAMES) {
            if (it->second.texture.texture) SDL_DestroyTexture(it->second.texture.texture);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace render
