#pragma once
// What a front end holds for the designers' live reload: with --watch, a watcher on the
// scene's events and endings tables, and the reload it leads to; a reload by hand works with
// or without it (F5 in the window, the driver's reloadTables).

#include <functional>
#include <memory>
#include <optional>

#include "app/ContentWatcher.h"
#include "app/GameHost.h"
#include "app/TableReload.h"

namespace app {

class LiveReload {
public:
    // `wake` runs on the watcher's thread after a change, to wake a loop asleep on input.
    LiveReload(GameHost& host, const Options& options, std::function<void()> wake = {});

    bool watching() const { return _watcher != nullptr; }
    // Reloads when the watcher saw a change since the last look.
    std::optional<TableReload> ReloadIfChanged();
    TableReload ReloadNow();
    // Waits up to `seconds` for the watcher to see a change, then reloads; nothing when none came.
    std::optional<TableReload> ReloadAfterChange(double seconds);

private:
    GameHost& _host;
    std::filesystem::path _content;
    std::unique_ptr<ContentWatcher> _watcher;
};

}  // namespace app
