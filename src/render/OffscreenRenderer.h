#pragma once
// Software rendering into memory at a given size: the headless driver's screenshots and the
// tests' pixels. Needs no display.

#include <string>

#include "engine/widgets/Viewport.h"
#include "render/Renderer.h"

struct SDL_Surface;

namespace render {

class OffscreenRenderer {
public:
    OffscreenRenderer(GlyphCache& glyphs, int width, int height);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    bool ok() const { return _renderer != nullptr; }
    int width() const { return _view.pixelWidth(); }
    int height() const { return _view.pixelHeight(); }
    const engine::widgets::Viewport& viewport() const { return _view; }

    void Draw(engine::widgets::WidgetTree& tree, const engine::widgets::Widget* focus = nullptr);
    // False with the reason when the file cannot be written.
    bool SavePng(const std::string& path, std::string& error) const;
    // ARGB8888 pixels of the last drawing.
    SDL_Surface* surface() const { return _surface; }
    Renderer& renderer() { return *_renderer; }
    // The SDL renderer drawing into the surface, for what goes above the widgets.
    SDL_Renderer* sdl() const { return _sdl; }

private:
    engine::widgets::Viewport _view;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _sdl = nullptr;
    std::unique_ptr<Renderer> _renderer;
};

}  // namespace render
