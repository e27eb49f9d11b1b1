// Driver commands about the session itself.

#include "app/driver/DriverCommands.h"
#include "app/driver/DriverSession.h"

namespace app {

void AddSessionCommands(DriverCommands& commands)
{
    // Holds the table by reference and reads it at the call, so commands added after this one are
    // listed too.
    commands.Add("help", "lists the commands", [&commands](DriverSession&, const DriverRequest&) {
        return nlohmann::json{{"commands", commands.Help()}};
    });
    commands.Add("quit", "ends the session", [](DriverSession& s, const DriverRequest&) {
        // Only sets a flag; the handler still returns normally, with no fields of its own.
        s.RequestQuit();
        return nlohmann::json::object();
    });
    commands.Add("report", "the problems found in the scene file at the last load",
                 [](DriverSession& s, const DriverRequest&) {
                     // Reads the stored report without running a frame.
                     return nlohmann::json{{"problems", s.host().report().errors()}};
                 });
    commands.Add("reload", "reloads the scene from its file, then runs one frame",
                 [](DriverSession& s, const DriverRequest&) {
                     s.host().scene().RequestReload();
                     s.RunFrames(1);
                     // Read after the frame, not straight after the request, so that what a reload
                     // during that frame finds is included.
                     return nlohmann::json{{"problems", s.host().report().errors()}};
                 });
}

}  // namespace app
