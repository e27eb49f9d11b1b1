#pragma once
// The game in a window: SDL input mapped to taps and keys, the frame loop, the widget tree
// drawn letterboxed at the window's real pixel size, the debug overlay on top. A frame is
// drawn only when something changed or something moves; otherwise the loop sleeps until
// input arrives or a timed wait of a sequence is due.

#include "app/GameHost.h"

namespace app {

class WindowFrontEnd {
public:
    // The message when no display can be opened; names the headless options.
    static std::string NoDisplayMessage(const std::string& reason);

    // Returns the process's exit code.
    static int Run(GameHost& host, const Options& options);
};

}  // namespace app
