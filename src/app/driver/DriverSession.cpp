/*
 * Holds the game, the pretended window and the rendering parts together for the driver's commands.
 * Frames advance the scene by the fixed step, and the canvas is refitted to the current viewport
 * each time it is asked for. Rendering builds up from libraries to fonts, glyphs and renderer, so
 * DrawOverlay needs a successful Offscreen call before it.
 */
#include "app/driver/DriverSession.h"

#include <SDL.h>

#include "render/FontLibrary.h"
#include "render/GlyphCache.h"
#include "render/ImGuiHost.h"
#include "render/OffscreenRenderer.h"
#include "render/SdlLibraries.h"

namespace app {

DriverSession::DriverSession(GameHost& host, float step) : _host(host), _step(step) {}

DriverSession::~DriverSession()
{
    // Textures before their fonts, fonts before the libraries.
    _overlay.reset();
    _offscreen.reset();
    _glyphs.reset();
    _fonts.reset();
    _sdl.reset();
}

engine::widgets::Canvas& DriverSession::canvas()
{
    engine::widgets::Canvas& c = _host.canvas();
    c.tree().FitTo(_view);
    return c;
}

void DriverSession::RunFrames(long count)
{
    // The scene is asked for anew on each turn, since a frame may reload it.
    for (long i = 0; i < count; ++i) _host.scene().Tick(_step);
    canvas().tree().SettleMotions();
}

render::OffscreenRenderer* DriverSession::Offscreen(std::string& error)
{
    // A failed start is kept as well, so later calls report the error without trying again.
    if (!_sdl) {
        _sdl = std::make_unique<render::SdlLibraries>();
        if (_sdl->ok()) {
            _fonts = std::make_unique<render::FontLibrary>();
            _glyphs = std::make_unique<render::GlyphCache>(*_fonts);
        }
    }
    if (!_sdl->ok()) {
        error = "rendering is not available: " + _sdl->error();
        return nullptr;
    }
    if (!_offscreen || _offscreen->width() != _view.pixelWidth() || _offscreen->height() != _view.pixelHeight()) {
        // The overlay draws through the old renderer, so it has to go first.
        _overlay.reset();
        _offscreen.reset();
        _offscreen = std::make_unique<render::OffscreenRenderer>(*_glyphs, _view.pixelWidth(), _view.pixelHeight());
    }
    if (!_offscreen->ok()) {
        error = "cannot render in memory at this size";
        return nullptr;
    }
    return _offscreen.get();
}

void DriverSession::DrawOverlay(render::OffscreenRenderer& target)
{
    engine::Scene& scene = _host.scene();
    // Once built, the overlay gets its frame even when nothing on it is open.
    if (!_overlay && !render::ImGuiHost::AnyOverlayShown(scene)) return;
    if (!_overlay) _overlay = std::make_unique<render::ImGuiHost>(nullptr, target.sdl(), *_fonts, scene);
    _overlay->Frame(scene);
    SDL_RenderPresent(target.sdl());
}

}  // namespace app
