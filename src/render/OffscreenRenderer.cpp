/*
 * Draws a widget tree with SDL's software renderer into a surface in memory and saves that surface
 * as a PNG. The constructor makes the surface, the SDL renderer on it and the Renderer on that, in
 * this order, as each needs the one before. Without a Renderer, Draw does nothing.
 */
#include "render/OffscreenRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.h"

namespace render {

OffscreenRenderer::OffscreenRenderer(GlyphCache& glyphs, int width, int height) : _view(width, height)
{
    _surface = SDL_CreateRGBSurfaceWithFormat(0, _view.pixelWidth(), _view.pixelHeight(), 32, SDL_PIXELFORMAT_ARGB8888);
    if (_surface) _sdl = SDL_CreateSoftwareRenderer(_surface);
    if (!_sdl) {
        engine::Log::Error("Renderer: cannot render {}x{} in memory: {}", width, height, SDL_GetError());
        return;
    }
    _renderer = std::make_unique<Renderer>(_sdl, glyphs);
}

OffscreenRenderer::~OffscreenRenderer()
{
    _renderer.reset();  // its textures belong to the SDL renderer
    // It draws into the surface's pixels, so it goes before the surface.
    if (_sdl) SDL_DestroyRenderer(_sdl);
    if (_surface) SDL_FreeSurface(_surface);
}

void OffscreenRenderer::Draw(engine::widgets::WidgetTree& tree, const engine::widgets::Widget* focus)
{
    if (!_renderer) return;
    _renderer->Draw(tree, _view, focus);
    // Flushes queued drawing commands, so that the surface holds the whole picture for SavePng.
    SDL_RenderPresent(_sdl);
}

bool OffscreenRenderer::SavePng(const std::string& path, std::string& error) const
{
    if (!_surface) {
        error = "nothing was rendered";
        return false;
    }
    if (IMG_SavePNG(_surface, path.c_str()) != 0) {
        error = IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace render
