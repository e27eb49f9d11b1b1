#pragma once
// Dear ImGui on the SDL renderer, drawn above the widgets. Built only once an overlay opens:
// its font holds ASCII and the characters of the overlays' own texts, so neither the CJK
// range nor its atlas costs anything at start-up. Every component of the scene that is a
// DebugOverlay draws into it once per drawn frame.

#include <SDL.h>

#include <imgui.h>

namespace engine {
class Scene;
}

namespace render {

class FontLibrary;

class ImGuiHost {
public:
    // The font is built once, for the overlay components `scene` has now. Without a window
    // (a screenshot in memory) the overlay takes no input and fills the renderer's output.
    ImGuiHost(SDL_Window* window, SDL_Renderer* renderer, FontLibrary& fonts, const engine::Scene& scene);
    ~ImGuiHost();
    ImGuiHost(const ImGuiHost&) = delete;
    ImGuiHost& operator=(const ImGuiHost&) = delete;

    // Passes the event on; true when the overlay takes it (the pointer is over one of its
    // windows, or it has the keyboard), so the widgets should not see it.
    bool ProcessEvent(const SDL_Event& e);
    // One overlay frame: the scene's overlay components draw, the result goes on top.
    void Frame(engine::Scene& scene);
    // True while the overlay shows a window: the frame loop then redraws on every event.
    bool visible() const { return _visible; }

    // Whether any overlay component of the scene has a window open: the time to build the host.
    static bool AnyOverlayShown(const engine::Scene& scene);

private:
    SDL_Window* _window;
    SDL_Renderer* _renderer;
    ImVector<ImWchar> _ranges;  // the font keeps pointing at them
    bool _visible = false;
};

}  // namespace render
