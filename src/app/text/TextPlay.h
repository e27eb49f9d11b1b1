#pragma once
// The game as the text front ends play it: the real scene at a fixed frame step, run after
// every input until the screen holds still (fades done, texts typed out), then read as text.
// Nothing runs while the player thinks, so an idle terminal costs nothing.

#include "app/GameHost.h"
#include "app/text/ScreenReading.h"
#include "engine/widgets/Key.h"

namespace app::text {

class TextPlay {
public:
    static constexpr float STEP_SECONDS = 1.0f / 60.0f;
    // Frames the screen must stay the same to count as still, and the most run for one input
    // (a screen that never stops moving is read as it stands then).
    static constexpr int STILL_FRAMES = 20;
    static constexpr int MAX_FRAMES = 1200;

    explicit TextPlay(GameHost& host) : _host(host) {}

    // Runs the scene until the screen is still; returns what it shows.
    const Screen& Settle();
    const Screen& screen() const { return _screen; }

    // A tap on the action's button; false when it clicked nothing.
    bool Press(const Action& action);
    // A key as the window hands it to the canvas (Escape, Tab, Enter, the digits).
    void PressKey(engine::widgets::Key key);
    // The first shown action of that button, on any panel; null when none is.
    const Action* Find(const std::string& name) const;

private:
    // A phone's portrait window: the rectangles the reading order and the taps use.
    static constexpr int VIEW_WIDTH = 720;
    static constexpr int VIEW_HEIGHT = 1280;

    GameHost& _host;
    engine::widgets::Viewport _view{VIEW_WIDTH, VIEW_HEIGHT};
    Screen _screen;
};

}  // namespace app::text
