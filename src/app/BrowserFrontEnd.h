#pragma once
// The game in a browser tab: the page's canvas is the window, and the browser owns the frame
// loop, so the window front end is stepped once per animation frame. The profile folder lives
// in memory, copied to IndexedDB after every commit of the store.

#include "app/GameHost.h"

namespace app {

class BrowserFrontEnd {
public:
    // Opens the canvas and hands the frames to the browser; returns only when that fails.
    static int Run(GameHost& host, const Options& options);
};

}  // namespace app
