#include "app/HeadlessFrontEnd.h"

#include <algorithm>
#include <iostream>

#include "app/driver/Driver.h"
#include "app/driver/DriverSession.h"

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
    Driver(session, commands).Run(std::cin, std::cout);
    return 0;
}

}  // namespace app
