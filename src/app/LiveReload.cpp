/*
 * Ties a file watcher to the reload of the scene's tables. The constructor asks the loaded scene
 * which tables it uses, so the host must already have its scene. Each reload runs on the thread
 * that calls these methods; the watcher's own thread only raises a flag and calls `wake`.
 */
#include "app/LiveReload.h"

#include <chrono>
#include <vector>

#include "engine/Log.h"
#include "event/EventManager.h"
#include "ui/GameUI.h"

namespace app {

LiveReload::LiveReload(GameHost& host, const Options& options, std::function<void()> wake)
    : _host(host), _content(options.content)
{
    // Without a watcher the two change-driven methods return nothing, while ReloadNow still works.
    if (!options.watch) return;
    // The tables the scene's components read, whatever its file names them.
    std::vector<std::filesystem::path> files;
    if (const auto* events = host.scene().FindObjectOfType<game::EventManager>(); events && !events->eventCsv.empty()) {
        files.push_back(_content / events->eventCsv);
    }
    if (const auto* ui = host.scene().FindObjectOfType<game::GameUI>(); ui && !ui->endingCsv.empty()) {
        files.push_back(_content / ui->endingCsv);
    }
    _watcher = std::make_unique<ContentWatcher>(std::move(files), std::move(wake));
    if (!_watcher->problem().empty()) {
        engine::Log::Warning("Reload: {}; F5 still reloads the tables by hand", _watcher->problem());
        // Dropped so that watching() tells the truth after a failed start.
        _watcher.reset();
    }
}

std::optional<TableReload> LiveReload::ReloadIfChanged()
{
    if (!_watcher || !_watcher->TakeChange()) return std::nullopt;
    return ReloadNow();
}

TableReload LiveReload::ReloadNow() { return ReloadTables(_host.scene(), _content); }

std::optional<TableReload> LiveReload::ReloadAfterChange(double seconds)
{
    // Whole milliseconds, cut off and not rounded: 0.25 s waits 250 ms, 1.2345 s waits 1234 ms.
    const auto timeout = std::chrono::milliseconds(static_cast<long long>(seconds * 1000.0));
    if (!_watcher || !_watcher->WaitForChange(timeout)) return std::nullopt;
    return ReloadNow();
}

}  // namespace app
