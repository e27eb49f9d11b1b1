/*
 * Drives the scene for a text front end: input goes to the canvas through Press or PressKey, which
 * run no frames, so Settle has to follow before Find or screen() can show its effect.
 */
#include "app/text/TextPlay.h"

namespace app::text {

const Screen& TextPlay::Settle()
{
    int still = 0;
    for (int i = 0; i < MAX_FRAMES && still < STILL_FRAMES; ++i) {
        _host.scene().Tick(STEP_SECONDS);
        // Looked up each frame: a finished run reloads the scene and its canvas.
        Screen now = ReadScreen(_host.canvas(), _view);
        // The first frame is compared with the previous reading, so input that changes nothing
        // ends after 20 frames.
        still = now == _screen ? still + 1 : 0;
        _screen = std::move(now);
    }
    return _screen;
}

bool TextPlay::Press(const Action& action)
{
    engine::widgets::Canvas& canvas = _host.canvas();
    canvas.tree().FitTo(_view);
    return text::Press(canvas, action);
}

void TextPlay::PressKey(engine::widgets::Key key)
{
    engine::widgets::Canvas& canvas = _host.canvas();
    canvas.tree().FitTo(_view);
    canvas.PressKey(key);
}

const Action* TextPlay::Find(const std::string& name) const
{
    for (const Action* a : _screen.Actions()) {
        if (a->name == name) return a;
    }
    return nullptr;
}

}  // namespace app::text
