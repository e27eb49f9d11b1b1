#pragma once
// What a window event means to the game: a tap at a pixel, a key, a scroll, a resize, the
// fullscreen toggle or the end. Mouse and touch both give taps (touch is not also taken as
// its synthesized mouse events); a press that moves is a drag that scrolls instead.

#include <optional>

#include <SDL.h>

#include "engine/widgets/Geometry.h"
#include "engine/widgets/Key.h"

namespace render {

struct InputAction {
    enum class Kind { None, Tap, Key, Scroll, Resized, ToggleFullscreen, Quit, Expose };
    Kind kind = Kind::None;
    engine::widgets::Vec2 pixel;  // renderer pixels (high-DPI aware)
    engine::widgets::Key key = engine::widgets::Key::Enter;
    float scrollPixels = 0.0f;    // positive: content moves up (towards its end)
};

class InputMapper {
public:
    InputMapper(SDL_Window* window, SDL_Renderer* renderer) : _window(window), _renderer(renderer) {}

    InputAction Map(const SDL_Event& e);

    static std::optional<engine::widgets::Key> MapKey(SDL_Keycode code);

private:
    engine::widgets::Vec2 ToPixels(float windowX, float windowY) const;
    engine::widgets::Vec2 FingerPixels(float x, float y) const;
    void Press(engine::widgets::Vec2 p);
    InputAction Move(engine::widgets::Vec2 p);
    InputAction Release(engine::widgets::Vec2 p);

    SDL_Window* _window;
    SDL_Renderer* _renderer;
    bool _pressed = false;
    bool _dragging = false;
    engine::widgets::Vec2 _pressAt;
    engine::widgets::Vec2 _lastAt;
};

}  // namespace render
