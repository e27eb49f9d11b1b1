#include "app/BrowserFrontEnd.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/eventloop.h>

#include <cmath>
#include <string>

#include "app/BrowserReader.h"
#include "app/driver/WidgetJson.h"
#include "app/WindowFrontEnd.h"

namespace app {
namespace {

struct Tab {
    GameHost& host;
    WindowFrontEnd front;
    bool shown = false;
    engine::ScopedConnection saving;
    BrowserReader reader{host, front};
    bool asleep = false;
    long wakeTimer = 0;  // the timeout that ends a timed sleep, 0 when none runs
};

// The page's one game; the browser calls into it for frames and for the page's own tests.
Tab* theTab = nullptr;

void Wake(Tab& tab)
{
    if (tab.wakeTimer != 0) emscripten_clear_timeout(tab.wakeTimer);
    tab.wakeTimer = 0;
    if (!tab.asleep) return;
    tab.asleep = false;
    emscripten_resume_main_loop();
}

void WakeOnTimer(void* arg)
{
    Tab& tab = *static_cast<Tab*>(arg);
    tab.wakeTimer = 0;
    Wake(tab);
}

// Every input reaches SDL's queue through here, straight from the page's event handlers.
int WakeOnEvent(void* arg, SDL_Event*)
{
    Wake(*static_cast<Tab*>(arg));
    return 1;
}

// A still screen costs no frames: the browser's loop stops until input comes or a timed wait
// of the game is due, as the desktop loop sleeps in SDL_WaitEvent.
void SleepIfIdle(Tab& tab)
{
    if (tab.reader.ReadingOwed()) return;
    const float idle = tab.front.PlanIdle();
    if (idle <= 0.0f) return;
    tab.asleep = true;
    emscripten_pause_main_loop();
    if (!std::isinf(idle)) tab.wakeTimer = emscripten_set_timeout(WakeOnTimer, std::ceil(idle * 1000.0f), &tab);
}

void Frame(void* arg)
{
    Tab& tab = *static_cast<Tab*>(arg);
    tab.front.Step(false);
    tab.reader.AfterFrame();
    if (!tab.shown && tab.front.framesDrawn() > 0) {
        tab.shown = true;
        // The page drops its loading screen and notes the time of the first drawn screen.
        EM_ASM(if (window.rookieDesigner) window.rookieDesigner.shown(););
    }
    SleepIfIdle(tab);
}

}  // namespace

int BrowserFrontEnd::Run(GameHost& host, const Options& options)
{
    // The browser keeps calling Frame after this returns (it never really does), so the tab
    // lives as long as the page.
    theTab = new Tab{host, WindowFrontEnd(host), false, {}};
    if (!theTab->front.Open(options)) {
        delete theTab;
        theTab = nullptr;
        return 1;
    }
    theTab->saving = host.prefs().OnFlushed.Connect([] { EM_ASM(Module.syncProfile();); });
    SDL_AddEventWatch(WakeOnEvent, theTab);
    emscripten_set_main_loop_arg(Frame, theTab, 0, true);
    return 0;
}

}  // namespace app

// The shown widgets as JSON, rectangles in canvas pixels: what the page's tests tap and read.
// Only a page driven by a test browser (which says so in navigator.webdriver) gets an answer.
extern "C" EMSCRIPTEN_KEEPALIVE const char* rd_shown_widgets()
{
    static std::string json;
    if (!app::theTab || !EM_ASM_INT(return navigator.webdriver ? 1 : 0)) return "null";
    auto& tree = app::theTab->host.canvas().tree();
    tree.UpdateLayout();
    json = app::DescribeShownTree(tree.root(), app::theTab->front.viewport()).dump();
    return json.c_str();
}

// The screen-reader copy's buttons (web/reader.js): presses the reading's button `index` as a tap.
extern "C" EMSCRIPTEN_KEEPALIVE int rd_press(int index)
{
    if (!app::theTab) return 0;
    // A press comes from the page, not through SDL: the sleeping loop is woken here.
    app::Wake(*app::theTab);
    return app::theTab->reader.Press(index) ? 1 : 0;
}
