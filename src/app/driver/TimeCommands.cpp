// Driver commands that let the game's time pass.

#include <cmath>

#include "app/driver/DriverCommands.h"
#include "app/driver/DriverSession.h"

namespace app {
namespace {

// More than a test ever needs (half an hour of play at the fixed step, ten minutes of waits):
// a larger count is a mistake, and would hold the driver for hours.
constexpr long MAX_FRAMES = 100'000;
constexpr double MAX_SECONDS = 600.0;

nlohmann::json Clock(DriverSession& s)
{
    return {{"frame", s.host().scene().FrameCount()}, {"time", s.host().scene().Time()}};
}

}  // namespace

void AddTimeCommands(DriverCommands& commands)
{
    commands.Add("frames", "{\"n\": N}: runs N frames of the fixed step", [](DriverSession& s, const DriverRequest& r) {
        s.RunFrames(r.Integer("n", 0, MAX_FRAMES));
        return Clock(s);
    });
    commands.Add("seconds", "{\"s\": S}: runs as many frames as S seconds take", [](DriverSession& s, const DriverRequest& r) {
        const double seconds = r.Number("s", 0.0, MAX_SECONDS);
        s.RunFrames(static_cast<long>(std::ceil(seconds / s.step() - 1e-6)));
        return Clock(s);
    });
}

}  // namespace app
