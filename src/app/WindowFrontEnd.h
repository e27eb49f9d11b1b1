#pragma once
// The game in a window: SDL input mapped to taps and keys, the frame loop, the widget tree
// drawn letterboxed at the window's real pixel size, the debug overlay on top. A frame is
// drawn only when something changed or something moves; otherwise the loop sleeps until
// input arrives or a timed wait of a sequence is due. A frame can be stepped on its own, for
// a platform whose frame loop is not ours (the browser calls us once per animation frame).

#include <cstdint>
#include <memory>

#include "app/GameHost.h"
#include "engine/widgets/Viewport.h"

union SDL_Event;

namespace app {

class LiveReload;

class WindowFrontEnd {
public:
    // The message when no display can be opened; names the headless options.
    static std::string NoDisplayMessage(const std::string& reason);
    // Tells a player who started the game from a desktop, with no terminal to read, why it stops.
    static void ShowProblem(const std::string& message);

    // Opens the window and runs frames until the player quits; returns the exit code.
    static int Run(GameHost& host, const Options& options);

    explicit WindowFrontEnd(GameHost& host);
    ~WindowFrontEnd();
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    // Starts SDL's video and opens the window; false, with the reason printed, when it cannot.
    bool Open(const Options& options);

    // One frame: input, tick, draw when something changed. With `mayWait` it sleeps on input
    // while nothing moves and paces moving frames; without, it returns at once. False once
    // the player quits.
    bool Step(bool mayWait);

    // How long the loop may sleep after a step when no input comes: 0 while something moves
    // or a repaint is owed, infinity while only input can change the screen. A finite sleep
    // is counted in full by the next frame's clock.
    float PlanIdle();

    std::uint64_t framesDrawn() const;
    // The window's pixels and where the reference canvas sits in them.
    engine::widgets::Viewport viewport() const;
    // A tap at a point of the reference canvas, as a finger's on the window; false when it
    // clicked nothing.
    bool Tap(engine::widgets::Vec2 at);

    // The tables' live reload: the frame takes a change it saw (woken by the event it pushes,
    // tablesChangedEvent) and F5 reloads by hand while it watches or the F1 panel is open.
    void SetLiveReload(LiveReload* reload) { _reload = reload; }
    std::uint32_t tablesChangedEvent() const;

private:
    struct State;
    // True when the event was the watcher's or F5 for the reload.
    bool TakeReload(const SDL_Event& e);

    GameHost& _host;
    std::unique_ptr<State> _state;
    LiveReload* _reload = nullptr;
};

}  // namespace app
