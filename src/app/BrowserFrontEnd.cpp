#include "app/BrowserFrontEnd.h"

#include <emscripten.h>

#include "app/WindowFrontEnd.h"

namespace app {
namespace {

struct Tab {
    WindowFrontEnd front;
    bool shown = false;
    engine::ScopedConnection saving;
};

void Frame(void* arg)
{
    Tab& tab = *static_cast<Tab*>(arg);
    tab.front.Step(false);
    if (!tab.shown && tab.front.framesDrawn() > 0) {
        tab.shown = true;
        // The page drops its loading screen and notes the time of the first drawn screen.
        EM_ASM(if (window.rookieDesigner) window.rookieDesigner.shown(););
    }
}

}  // namespace

int BrowserFrontEnd::Run(GameHost& host, const Options& options)
{
    // The browser keeps calling Frame after this returns (it never really does), so the tab
    // lives as long as the page.
    auto* tab = new Tab{WindowFrontEnd(host), false, {}};
    if (!tab->front.Open(options)) {
        delete tab;
        return 1;
    }
    tab->saving = host.prefs().OnFlushed.Connect([] { EM_ASM(Module.syncProfile();); });
    emscripten_set_main_loop_arg(Frame, tab, 0, true);
    return 0;
}

}  // namespace app
