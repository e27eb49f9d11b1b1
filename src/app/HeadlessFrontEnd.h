#pragma once
// Runs the real scene with no window at a fixed frame step: a number of frames, or driven by
// JSON lines on standard input.

#include "app/GameHost.h"

namespace app {

class HeadlessFrontEnd {
public:
    static constexpr float STEP_SECONDS = 1.0f / 60.0f;
    static constexpr int DEFAULT_FRAMES = 60;

    // Returns the process's exit code.
    static int Run(GameHost& host, const Options& options);
};

}  // namespace app
