#pragma once
// The tables read again while a run goes on, for the designers' live reload. The content
// folder is checked as `lint` checks it first: a table with an error is refused and the ones
// in use stay. Taken tables go to the running scene: the scheduler's events table, the
// screen's endings, and the card waiting for an answer drawn from its new row. The run itself
// (day, time, stats, money, flags, colleagues, the scheduler's requests) is left as it is.

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace app {

struct TableReload {
    bool taken = false;                 // the tables on disk are the ones in use now
    std::vector<std::string> vanished;  // ids the run showed or waited for that the new table lacks
    std::string error;                  // why the tables on disk were refused; empty when taken
    std::string notice;                 // what the notice over the game says
};

// Logs what it did and shows the notice.
TableReload ReloadTables(engine::Scene& scene, const std::filesystem::path& contentFolder);

}  // namespace app
