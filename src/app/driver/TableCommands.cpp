// Driver commands of the designers' live reload of the tables.

#include <optional>

#include "app/LiveReload.h"
#include "app/driver/DriverCommands.h"
#include "app/driver/DriverSession.h"

namespace app {

// A reload that ran answers with its outcome as fields, "error" among them, while a request that
// cannot lead to a reload throws DriverError before any frame runs.
void AddTableCommands(DriverCommands& commands)
{
    commands.Add(
        "reloadTables",
        "reads the events and endings tables again, keeping the run; with \"wait\": S it first waits up to S "
        "seconds for --watch to see them change",
        [](DriverSession& s, const DriverRequest& r) {
            LiveReload* reload = s.liveReload();
            if (!reload) throw DriverError("this session reloads no tables");
            std::optional<TableReload> done;
            if (r.Has("wait")) {
                if (!reload->watching()) throw DriverError("\"wait\" needs the game started with --watch");
                const double seconds = r.Number("wait", 0.0, 60.0);
                // The wait and the reload are one call, so ReloadNow is not needed after it; an
                // empty result means no change came in time.
                done = reload->ReloadAfterChange(seconds);
                if (!done) throw DriverError("the tables did not change within the wait");
            } else {
                done = reload->ReloadNow();
            }
            // Runs whether or not the tables were taken, and settles the motions for the next
            // command.
            s.RunFrames(1);
            return nlohmann::json{{"taken", done->taken},
                                  {"vanished", done->vanished},
                                  {"error", done->error},
                                  {"notice", done->notice}};
        });
}

}  // namespace app
