// Driver commands that let the game's time pass.

#include <cmath>

#include "app/driver/DriverCommands.h"
#include "app/driver/DriverSession.h"

namespace app {
namespace {

nlohmann::json Clock(DriverSession& s)
{
    return {{"frame", s.host().scene().FrameCount()}, {"time", s.host().scene().Time()}};
}

}  // namespace

void AddTimeCommands(DriverCommands& commands)
{
    commands.Add("frames", "{\"n\": N}: runs N frames of the fixed step", [](DriverSession& s, const DriverRequest& r) {
        // Zero is allowed: it runs nothing and just reads the clock.
        s.RunFrames(r.Integer("n", 0, 10'000'000));
        return Clock(s);
    });
    commands.Add("seconds", "{\"s\": S}: runs as many frames as S seconds take", [](DriverSession& s, const DriverRequest& r) {
        const double seconds = r.Number("s", 0.0, 86'400.0);
        // Rounds up, so a part of a frame costs a whole one: with a step of 0.25, 1 second gives 4
        // frames and 1.1 seconds give 4.4, so 5. The small amount taken off absorbs a quotient
        // that division left less than a millionth above a whole number.
        s.RunFrames(static_cast<long>(std::ceil(seconds / s.step() - 1e-6)));
        return Clock(s);
    });
}

}  // namespace app
