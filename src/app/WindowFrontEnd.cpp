/*
 * Opens an SDL window, then feeds SDL events to the game, ticks the scene and paints, one Step at
 * a time. Open must succeed before Step or viewport is called, since both use the SDL renderer it
 * creates. State carries over between frames: `animating` and `mustDraw` decide whether the next
 * Step may sleep, and the last drawn revision of the widget tree decides whether it paints. Run
 * chains Open and Step into a blocking loop and, outside the browser build, adds the live reload.
 */
#include "app/WindowFrontEnd.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>

#include <fmt/format.h>

#include "engine/FrameClock.h"
#include "engine/Log.h"
#include "render/FontLibrary.h"
#include "render/GlyphCache.h"
#include "render/ImGuiHost.h"
#include "render/InputMapper.h"
#include "render/Renderer.h"
#include "render/SdlLibraries.h"
#ifndef __EMSCRIPTEN__
#include "app/LiveReload.h"
#endif

namespace app {
namespace {

using Clock = std::chrono::steady_clock;
using engine::widgets::Viewport;

constexpr const char* TITLE = "新人策划生存记";
// The shortest length of a moving frame, which caps the loop at about 62 frames a second.
constexpr Uint32 FRAME_MS = 16;
#ifndef __EMSCRIPTEN__
constexpr const char* PICTURE_CACHE_FOLDER = "cache/pictures";
#endif

// Owns both handles. The renderer belongs to the window and so goes first; either may be null
// after an Open that failed halfway.
struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~Window()
    {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

// A 720:1280 portrait window over nine tenths of the usable height, at most 1280 high. A usable
// height of 1000 gives h = 900 and w = 900 * 720 / 1280 = 506. The multiplication comes first
// because 720 / 1280 is 0 in integers. If SDL cannot tell the bounds, the preset 1280 gives 648 by
// 1152.
void InitialSize(int& w, int& h)
{
    SDL_Rect usable{0, 0, 720, 1280};
    SDL_GetDisplayUsableBounds(0, &usable);
    h = std::min(1280, static_cast<int>(usable.h * 0.9));
    w = h * 720 / 1280;
}

Viewport ViewOf(SDL_Renderer* r)
{
    // The output size is in real pixels, which on a high-DPI display differ from window units.
    // Starting at 1 keeps the viewport from having no size if the query fails.
    int w = 1, h = 1;
    SDL_GetRendererOutputSize(r, &w, &h);
    return Viewport(w, h);
}

// Where no display is reachable SDL falls back to drivers that draw nowhere; a window there
// would run unseen until killed. Only someone who names such a driver gets it.
bool InvisibleDriverNotAskedFor()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || (SDL_strcasecmp(driver, "offscreen") != 0 && SDL_strcasecmp(driver, "dummy") != 0)) return false;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // Asking for one invisible driver does not allow the other: with "dummy" asked for and
    // "offscreen" running, this is still true and Open refuses.
    return !asked || SDL_strcasecmp(asked, driver) != 0;
}

}  // namespace

void WindowFrontEnd::ShowProblem(const std::string& message)
{
    // Without a display this fails, and the terminal line is all there is.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "新人策划生存记", message.c_str(), nullptr);
}

std::string WindowFrontEnd::NoDisplayMessage(const std::string& reason)
{
    return fmt::format("rookie-designer: no display could be opened ({}).\n"
                       "Without a display, run it with --headless (runs the scene for --frames N frames) or "
                       "--drive (answers JSON commands on standard input).\n",
                       reason);
}

// Members are destroyed in reverse order, so the order here matters: the overlay, mapper, renderer
// and glyphs go while the window still exists, and the window goes before the SDL libraries.
struct WindowFrontEnd::State {
    render::SdlLibraries sdl;
    Window win;
    std::unique_ptr<render::FontLibrary> fonts;
    std::unique_ptr<render::GlyphCache> glyphs;
    std::unique_ptr<render::Renderer> renderer;
    std::unique_ptr<render::InputMapper> mapper;
    std::unique_ptr<render::ImGuiHost> overlay;
    bool animating = true;  // something moved in the last frame: the next one follows at once
    bool mustDraw = true;   // the window needs repainting whatever the tree says
    // The value -1 is also what SDL_RegisterEvents returns when it has no event left, so it means
    // "no wake-up event" both before and after Open.
    Uint32 tablesChanged = static_cast<Uint32>(-1);  // the watcher's wake-up event
    // Compared with the tree's revision to skip repaints; `mustDraw` starts true so that the first
    // frame is painted whatever the revision is.
    std::uint64_t drawnRevision = 0;
    std::uint64_t framesDrawn = 0;
    engine::RealFrameClock clock;
};

WindowFrontEnd::WindowFrontEnd(GameHost& host) : _host(host), _state(std::make_unique<State>()) {}

// Defined here because unique_ptr needs the complete State to delete it.
WindowFrontEnd::~WindowFrontEnd() = default;

std::uint64_t WindowFrontEnd::framesDrawn() const { return _state->framesDrawn; }

Viewport WindowFrontEnd::viewport() const { return ViewOf(_state->win.renderer); }

bool WindowFrontEnd::Tap(engine::widgets::Vec2 at)
{
    if (render::SdlSoundPlayer* sound = _host.sound()) sound->AllowStart();
    return _host.canvas().input().Tap(at) != nullptr;
}

std::uint32_t WindowFrontEnd::tablesChangedEvent() const { return _state->tablesChanged; }

// True takes the event away from the overlay and the game; an F5 that is not accepted goes on to
// them.
bool WindowFrontEnd::TakeReload(const SDL_Event& e)
{
#ifdef __EMSCRIPTEN__
    (void)e;
    return false;
#else
    if (!_reload) return false;
    if (e.type == _state->tablesChanged) {
        _reload->ReloadIfChanged();
        return true;
    }
    // Key repeats are ignored, so holding F5 down reloads once.
    const bool f5 = e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F5 && !e.key.repeat;
    if (!f5 || !(_reload->watching() || render::ImGuiHost::AnyOverlayShown(_host.scene()))) return false;
    _reload->ReloadNow();
    return true;
#endif
}

int WindowFrontEnd::Run(GameHost& host, const Options& options)
{
    // `front` is declared before the reload and so outlives it, including the pointer given to
    // SetLiveReload.
    WindowFrontEnd front(host);
    if (!front.Open(options)) return 1;
#ifndef __EMSCRIPTEN__
    // Stopped before the window closes: the watcher's thread wakes the loop through SDL.
    const Uint32 wakeEvent = front.tablesChangedEvent();
    LiveReload reload(host, options, [wakeEvent] {
        if (wakeEvent == static_cast<Uint32>(-1)) return;  // no event left: the next input takes the change
        // SDL copies a pushed event and lets any thread push, so a local one will do.
        SDL_Event e{};
        e.type = wakeEvent;
        SDL_PushEvent(&e);
    });
    front.SetLiveReload(&reload);
#endif
    while (front.Step(true)) {
        // Counts painted frames, not steps, since a step may paint nothing.
        if (options.quitAfterFirstFrame && front.framesDrawn() > 0) break;
    }
    return 0;
}

// Each stage needs the one before it. A failure prints its reason and returns with State partly
// filled, which the destructors accept.
bool WindowFrontEnd::Open(const Options& options)
{
    State& st = *_state;
    if (!st.sdl.ok()) {
        std::fprintf(stderr, "rookie-designer: cannot start SDL: %s\n", st.sdl.error().c_str());
        return false;
    }
    if (!st.sdl.StartVideo()) {
        std::fputs(NoDisplayMessage(st.sdl.error()).c_str(), stderr);
        return false;
    }
    // Asked only now, because SDL has no current driver until video has started.
    if (InvisibleDriverNotAskedFor()) {
        std::fputs(NoDisplayMessage(fmt::format("only SDL's {} driver is available", SDL_GetCurrentVideoDriver()))
                       .c_str(),
                   stderr);
        return false;
    }
    int width = 0, height = 0;
    InitialSize(width, height);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    st.win.window = SDL_CreateWindow(TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!st.win.window) {
        std::fputs(NoDisplayMessage(SDL_GetError()).c_str(), stderr);
        return false;
    }
    // Tries an accelerated renderer with vsync, then the software one; only when both fail does
    // Open give up.
    st.win.renderer = SDL_CreateRenderer(st.win.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!st.win.renderer) st.win.renderer = SDL_CreateRenderer(st.win.window, -1, SDL_RENDERER_SOFTWARE);
    if (!st.win.renderer) {
        std::fprintf(stderr, "rookie-designer: cannot draw into the window: %s\n", SDL_GetError());
        return false;
    }
    // The glyph cache is built on the fonts and the renderer on the glyph cache, so they are made
    // in this order.
    st.fonts = std::make_unique<render::FontLibrary>();
    st.glyphs = std::make_unique<render::GlyphCache>(*st.fonts);
    st.renderer = std::make_unique<render::Renderer>(st.win.renderer, *st.glyphs);
#ifndef __EMSCRIPTEN__
    // The next start shows the menu's picture without rasterising it again. The page keeps
    // only the saves in its profile: each write there is a write-back to the browser's store.
    st.renderer->pictures().KeepRasterisedIn(_host.profileFolder() / PICTURE_CACHE_FOLDER);
#endif
    st.mapper = std::make_unique<render::InputMapper>(st.win.window, st.win.renderer);
    st.tablesChanged = SDL_RegisterEvents(1);
    return true;
}

// Takes the nearer of the next due sequence and the sound's next service: 0.5 s and 0.2 s give
// 0.2. Without sound only the sequences count. An infinite wait is not announced to the clock, as
// its length is unknown.
float WindowFrontEnd::PlanIdle()
{
    State& st = *_state;
    if (st.animating || st.mustDraw) return 0.0f;
    render::SdlSoundPlayer* sound = _host.sound();
    const float due = std::min(_host.scene().sequences().SecondsUntilDue(),
                               sound ? sound->SecondsUntilService() : INFINITY);
    if (!std::isinf(due)) st.clock.PlanSleep(due);
    return due;
}

// Services the sound, waits or polls, drains the event queue, ticks once, paints if needed and
// then paces. Quit returns from within the drain, so later events and the tick are skipped.
bool WindowFrontEnd::Step(bool mayWait)
{
    State& st = *_state;
    engine::Scene& scene = _host.scene();
    render::SdlSoundPlayer* sound = _host.sound();
    if (sound) sound->Service();
    const float idle = mayWait ? PlanIdle() : 0.0f;
    SDL_Event e;
    int have = 0;
    if (idle <= 0.0f) {
        have = SDL_PollEvent(&e);
    } else if (std::isinf(idle)) {
        have = SDL_WaitEvent(&e);
    } else {
        // Rounded up: 12.5 ms waits 13. Rounding down would wake the loop just before the work is
        // due and cost an extra round.
        have = SDL_WaitEventTimeout(&e, static_cast<int>(std::ceil(idle * 1000.0f)));
    }
    bool gotInput = false;
    while (have) {
        gotInput = true;
        // The reload sees an event first, then the overlay; only what both leave reaches the game.
        if (!TakeReload(e) && (!st.overlay || !st.overlay->ProcessEvent(e))) {
            engine::widgets::Canvas& canvas = _host.canvas();
            const render::InputAction a = st.mapper->Map(e);
            const Viewport view = ViewOf(st.win.renderer);
            canvas.tree().FitTo(view);  // a resize lands before the next draw
            switch (a.kind) {
            case render::InputAction::Kind::Tap:
                // Beside the game a tap reaches no button, but it is a gesture the sound waits for.
                if (view.InContent(a.pixel)) {
                    Tap(view.ToReference(a.pixel));
                } else if (sound) {
                    sound->AllowStart();
                }
                break;
            case render::InputAction::Kind::Key:
                if (sound) sound->AllowStart();
                canvas.PressKey(a.key);
                break;
            case render::InputAction::Kind::Scroll:
                // Window pixels are turned into reference units: 30 pixels at a scale of 2 scroll
                // by 15.
                canvas.input().Scroll(view.ToReference(a.pixel), a.scrollPixels / view.scale());
                break;
            case render::InputAction::Kind::ToggleFullscreen: {
                // Read from the window rather than remembered, so the first toggle is also right
                // for a window opened in fullscreen.
                const bool full = (SDL_GetWindowFlags(st.win.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
                SDL_SetWindowFullscreen(st.win.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                st.mustDraw = true;
                break;
            }
            case render::InputAction::Kind::Resized:
            case render::InputAction::Kind::Expose: st.mustDraw = true; break;
            case render::InputAction::Kind::Quit: return false;
            case render::InputAction::Kind::None: break;
            }
        }
        have = SDL_PollEvent(&e);
    }

    // Started after the wait, so that time asleep does not count towards the frame's length.
    const Clock::time_point frameStart = Clock::now();
    // Taken after the input, so a change made by a tap alone does not count as movement; it is
    // still painted, through `drawnRevision`.
    const std::uint64_t before = _host.canvas().tree().revision();
    scene.Tick(st.clock.NextDelta());
    engine::widgets::Canvas& canvas = _host.canvas();
    const std::uint64_t revision = canvas.tree().revision();
    st.animating = revision != before || scene.HasPendingWork();

    // An overlay opens only on input (F1), so frames without any never look for one.
    if (!st.overlay && gotInput && render::ImGuiHost::AnyOverlayShown(scene)) {
        st.overlay = std::make_unique<render::ImGuiHost>(st.win.window, st.win.renderer, *st.fonts, scene);
    }
    // Once made, the overlay gets a frame after input even while hidden, and on every step while
    // visible.
    const bool overlayWantsFrame = st.overlay && (gotInput || st.overlay->visible());
    if (revision != st.drawnRevision || st.mustDraw || overlayWantsFrame) {
        auto& input = canvas.input();
        st.renderer->Draw(canvas.tree(), ViewOf(st.win.renderer), input.focusShown() ? input.focused() : nullptr);
        if (st.overlay) st.overlay->Frame(scene);
        SDL_RenderPresent(st.win.renderer);
        // Stores the revision from before the painting. If the overlay's Frame changes the tree,
        // the two numbers differ and the next step paints again.
        st.drawnRevision = revision;
        st.mustDraw = false;
        ++st.framesDrawn;
    }
    if (st.animating && mayWait) {
        const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - frameStart).count();
        // A frame that took 5 ms waits another 11. The test also keeps the unsigned subtraction
        // from wrapping after a slow frame.
        if (spent < FRAME_MS) SDL_Delay(FRAME_MS - static_cast<Uint32>(spent));
    }
    return true;
}

}  // namespace app
