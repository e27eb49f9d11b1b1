#pragma once
// Notices that files changed on disk, for the designers' live reload. On Linux it sleeps in
// inotify on the files' folders (an editor that saves by renaming a new file over the old one
// is seen too); elsewhere it looks at their times once a second. Its thread never wakes the
// game for nothing: only a settled change (a save is often several writes) is reported.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace app {

class ContentWatcher {
public:
    // `onChange` runs on the watcher's thread after each settled change, before the change can
    // be taken; it should only wake the thread that reloads (TakeChange, WaitForChange).
    explicit ContentWatcher(std::vector<std::filesystem::path> files, std::function<void()> onChange = {});
    ~ContentWatcher();
    ContentWatcher(const ContentWatcher&) = delete;
    ContentWatcher& operator=(const ContentWatcher&) = delete;

    // Why nothing is watched; empty while watching.
    const std::string& problem() const;
    // True once for the changes since the last call.
    bool TakeChange();
    // Waits up to `timeout` for a change and takes it; false when none came.
    bool WaitForChange(std::chrono::milliseconds timeout);

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace app
