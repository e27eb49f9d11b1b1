#pragma once
// The state the driver's commands share: the game, the window size it pretends to have, the
// fixed frame step, and the in-memory renderer for screenshots (started on first use) with
// the debug overlay on it (built when an overlay first opens, as in the window).

#include <memory>

#include "app/GameHost.h"
#include "engine/widgets/Viewport.h"

namespace render {
class FontLibrary;
class GlyphCache;
class ImGuiHost;
class OffscreenRenderer;
class SdlLibraries;
}  // namespace render

namespace app {

class LiveReload;

class DriverSession {
public:
    DriverSession(GameHost& host, float step);
    ~DriverSession();
    DriverSession(const DriverSession&) = delete;
    DriverSession& operator=(const DriverSession&) = delete;

    GameHost& host() { return _host; }
    // The scene's canvas with its tree fitted to the pretended window, so that rectangles and
    // taps match the screenshots (a reload brings a fresh tree).
    engine::widgets::Canvas& canvas();
    float step() const { return _step; }

    const engine::widgets::Viewport& viewport() const { return _view; }
    void Resize(int width, int height) { _view = engine::widgets::Viewport(width, height); }

    // Then settles the motions under way (a card rising in) where they end, without running
    // time, so what is read or photographed next is the settled screen and a panel's appear
    // guard still counts from its appearance.
    void RunFrames(long count);

    // Null, with the reason in `error`, when nothing can be rendered.
    render::OffscreenRenderer* Offscreen(std::string& error);
    // Draws the open overlay over what `target`, the renderer Offscreen returned, drew last.
    void DrawOverlay(render::OffscreenRenderer& target);

    // The tables' live reload (--watch, reloadTables); null in a session without one.
    LiveReload* liveReload() const { return _liveReload; }
    void SetLiveReload(LiveReload* reload) { _liveReload = reload; }

    bool quitRequested() const { return _quit; }
    void RequestQuit() { _quit = true; }

private:
    GameHost& _host;
    float _step;
    engine::widgets::Viewport _view{720, 1280};
    std::unique_ptr<render::SdlLibraries> _sdl;
    std::unique_ptr<render::FontLibrary> _fonts;
    std::unique_ptr<render::GlyphCache> _glyphs;
    std::unique_ptr<render::OffscreenRenderer> _offscreen;
    std::unique_ptr<render::ImGuiHost> _overlay;  // its font textures belong to _offscreen's renderer
    LiveReload* _liveReload = nullptr;
    bool _quit = false;
};

}  // namespace app
