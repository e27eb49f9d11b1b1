/*
 * Translates SDL events into at most one InputAction each. Map handles window and key events
 * directly and sends mouse and finger positions, converted to renderer pixels, through Press, Move
 * and Release. Those three share one press state: a press yields no action, a move beyond the slop
 * turns it into a drag that scrolls, and a release without a drag is a tap. Events must therefore
 * be passed in the order they arrive.
 */
#include "render/InputMapper.h"

#include <cmath>

namespace render {
namespace {

using engine::widgets::Key;
using engine::widgets::Vec2;

// Pixels a press may move and still count as a tap.
constexpr float TAP_SLOP = 12.0f;
// Pixels of scrolling per wheel notch.
constexpr float WHEEL_STEP = 80.0f;

}  // namespace

// The ranges are mapped by offset, so SDLK_3 becomes Digit0 + 3. This depends on Key keeping its
// digits and its F keys consecutive and in order.
std::optional<Key> InputMapper::MapKey(SDL_Keycode code)
{
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDLK_KP_1));
    if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    switch (code) {
    // SDL numbers keypad 0 after keypad 9, so it falls outside the range above and needs its own
    // case.
    case SDLK_KP_0: return Key::Digit0;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_SPACE: return Key::Space;
    case SDLK_TAB: return Key::Tab;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    default: return std::nullopt;
    }
}

// Mouse positions come in window units, which differ from renderer pixels on high-DPI screens:
// with a window 800 wide and an output 1600 wide, x = 100 becomes 200. The max guards against
// dividing by a zero window size.
Vec2 InputMapper::ToPixels(float windowX, float windowY) const
{
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(_window, &ww, &wh);
    SDL_GetRendererOutputSize(_renderer, &pw, &ph);
    return {windowX * static_cast<float>(pw) / static_cast<float>(std::max(ww, 1)),
            windowY * static_cast<float>(ph) / static_cast<float>(std::max(wh, 1))};
}

// SDL reports touch positions as fractions of the window, so 0.5 on an output 1600 wide is pixel
// 800.
Vec2 InputMapper::FingerPixels(float x, float y) const
{
    int pw = 1, ph = 1;
    SDL_GetRendererOutputSize(_renderer, &pw, &ph);
    return {x * static_cast<float>(pw), y * static_cast<float>(ph)};
}

void InputMapper::Press(Vec2 p)
{
    _pressed = true;
    _dragging = false;
    _pressAt = _lastAt = p;
}

// Does nothing without a press, so plain hovering yields no action. Within the slop it only
// records the position.
InputAction InputMapper::Move(Vec2 p)
{
    InputAction a;
    if (!_pressed) return a;
    // A move of exactly 12 pixels is still a tap. Once set, the flag holds until the next press,
    // so dragging back to the start does not turn into a tap.
    if (!_dragging && std::hypot(p.x - _pressAt.x, p.y - _pressAt.y) > TAP_SLOP) _dragging = true;
    if (_dragging) {
        a.kind = InputAction::Kind::Scroll;
        // The scroll is reported at the point of the press, so it keeps the same target when the
        // pointer leaves that area.
        a.pixel = _pressAt;
        // Measured from the previous position, not from the press: pressed at y = 300, a move to
        // 295 gives nothing, and a further move to 285 scrolls by 10.
        a.scrollPixels = _lastAt.y - p.y;
    }
    _lastAt = p;
    return a;
}

InputAction InputMapper::Release(Vec2 p)
{
    InputAction a;
    // A release whose press was not seen here must not count as a tap.
    if (!_pressed) return a;
    _pressed = false;
    if (!_dragging) {
        a.kind = InputAction::Kind::Tap;
        a.pixel = p;
    }
    return a;
}

InputAction InputMapper::Map(const SDL_Event& e)
{
    InputAction a;
    switch (e.type) {
    case SDL_QUIT: a.kind = InputAction::Kind::Quit; break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) a.kind = InputAction::Kind::Resized;
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_RESTORED)
            a.kind = InputAction::Kind::Expose;
        break;
    case SDL_KEYDOWN:
        // A held key acts once, on its first press.
        if (e.key.repeat) break;
        // Tested before MapKey, which would otherwise turn F11 into an ordinary key action.
        if (e.key.keysym.sym == SDLK_F11) {
            a.kind = InputAction::Kind::ToggleFullscreen;
        } else if (auto k = MapKey(e.key.keysym.sym)) {
            a.kind = InputAction::Kind::Key;
            a.key = *k;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        // Touches arrive as finger events too; taking their mouse copies as well would feed each
        // touch into the press state twice.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            Press(ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) a = Move(ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            a = Release(ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
    case SDL_FINGERDOWN: Press(FingerPixels(e.tfinger.x, e.tfinger.y)); break;
    case SDL_FINGERMOTION: a = Move(FingerPixels(e.tfinger.x, e.tfinger.y)); break;
    case SDL_FINGERUP: a = Release(FingerPixels(e.tfinger.x, e.tfinger.y)); break;
    case SDL_MOUSEWHEEL: {
        // The target is looked up from the current mouse position, since a wheel scroll has no
        // press to refer to.
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        a.kind = InputAction::Kind::Scroll;
        a.pixel = ToPixels(static_cast<float>(x), static_cast<float>(y));
        // SDL counts a turn away from the user as positive, so one notch that way gives -80 and
        // moves back towards the start of the content.
        a.scrollPixels = -e.wheel.preciseY * WHEEL_STEP;
        break;
    }
    default: break;
    }
    return a;
}

}  // namespace render
