#include "app/HeadlessFrontEnd.h"

#include <algorithm>
#include <iostream>

#include "app/driver/Driver.h"
#include "app/driver/DriverSession.h"
#ifndef __EMSCRIPTEN__
#include "app/LiveReload.h"
#endif

namespace app {

int HeadlessFrontEnd::Run(GameHost& host, const Options& options)
{
    DriverSession session(host, STEP_SECONDS);
    if (!options.drive) {
        session.RunFrames(options.frames.value_or(DEFAULT_FRAMES));
        return 0;
    }
    // At least the first frame, in which the scene's components start, as in a window.
    session.RunFrames(std::max(1, options.frames.value_or(1)));
    DriverCommands commands;
    AddStandardCommands(commands);
    Driver driver(session, commands);
#ifndef __EMSCRIPTEN__
    // After the first frame, where the scene's components have read their tables.
    LiveReload reload(host, options);
    session.SetLiveReload(&reload);
    driver.BeforeEachLine([&reload] { reload.ReloadIfChanged(); });
#endif
    driver.Run(std::cin, std::cout);
    return 0;
}

}  // namespace app
