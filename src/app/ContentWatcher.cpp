/*
 * Runs one background thread that turns file activity into a single pending flag, which the owner
 * takes by polling or by a timed wait. On Linux the thread sleeps in poll on an inotify descriptor
 * and a stop descriptor; elsewhere it compares times and sizes at an interval. Both variants offer
 * the same Open, Watch and Stop, and both end in Report, so the public methods need not know which
 * is built. The mutex guards the flag; the file list and the callback are set before the thread
 * starts and stay unchanged.
 */
#include "app/ContentWatcher.h"

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>
#include <utility>

#ifdef __linux__
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace app {
namespace {

#ifdef __linux__
// An editor's save (truncate, write, rename, chmod) comes as a burst; the change is reported
// once the folder has been quiet this long.
constexpr int SETTLE_MS = 150;
// A save in place shows up as IN_CLOSE_WRITE, a new file renamed over the old one as IN_MOVED_TO.
constexpr std::uint32_t EVENTS = IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_CREATE | IN_DELETE;
#else
constexpr std::chrono::seconds LOOK_EVERY{1};
#endif

}  // namespace

// Lives on the heap behind the watcher, so the address the thread holds stays valid until Stop has
// joined it.
struct ContentWatcher::State {
    std::vector<std::filesystem::path> files;
    std::function<void()> onChange;
    std::string problem;
    std::mutex mutex;
    std::condition_variable changed;
    bool pending = false;
    std::thread thread;

    void Report()
    {
        {
            // Woken before anyone can take the change, so a taker never meets it unannounced.
            const std::lock_guard lock(mutex);
            pending = true;
            // Runs with the mutex held: a callback that called TakeChange or WaitForChange here
            // would deadlock.
            if (onChange) onChange();
        }
        changed.notify_all();
    }

#ifdef __linux__
    int inotify = -1;
    int stop = -1;
    std::map<int, std::set<std::string>> namesByWatch;

    bool Open()
    {
        // Non-blocking, because DrainEvents reads until nothing is left and would otherwise hang
        // on its last read.
        inotify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        stop = eventfd(0, EFD_CLOEXEC);
        if (inotify < 0 || stop < 0) {
            problem = std::string("cannot watch files: ") + std::strerror(errno);
            return false;
        }
        for (const std::filesystem::path& file : files) {
            const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
            // The folder is watched, not the file, since a watch on a file follows the old inode
            // and misses its replacement. Two files in one folder get the same descriptor back, so
            // their names gather in one set.
            const int wd = inotify_add_watch(inotify, folder.c_str(), EVENTS);
            if (wd < 0) {
                problem = "cannot watch " + folder.string() + ": " + std::strerror(errno);
                return false;
            }
            namesByWatch[wd].insert(file.filename().string());
        }
        return true;
    }

    // True when one of the events read names a watched file.
    bool DrainEvents()
    {
        // Aligned because the bytes are read in place as inotify_event records, each followed by a
        // name of `len` bytes, padding included.
        alignas(inotify_event) char buffer[4096];
        bool relevant = false;
        for (;;) {
            const ssize_t length = read(inotify, buffer, sizeof buffer);
            if (length <= 0) return relevant;  // drained (EAGAIN)
            for (const char* at = buffer; at < buffer + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                // Events about the folder itself carry no name.
                if (event->len > 0) {
                    const auto names = namesByWatch.find(event->wd);
                    relevant |= names != namesByWatch.end() && names->second.contains(event->name);
                }
                at += sizeof(inotify_event) + event->len;
            }
        }
    }

    void Watch()
    {
        pollfd waits[2] = {{inotify, POLLIN, 0}, {stop, POLLIN, 0}};
        bool settling = false;
        for (;;) {
            // Asleep until the folders move; while a change settles, a quiet spell ends it.
            const int ready = poll(waits, 2, settling ? SETTLE_MS : -1);
            // A signal only interrupts the sleep; any other failure, or a stop request, ends the
            // thread.
            if (ready < 0 && errno == EINTR) continue;
            if (ready < 0 || waits[1].revents) return;
            if (ready == 0) {
                settling = false;
                Report();
            } else if (waits[0].revents & POLLIN) {
                // Kept true by later events on other files. Each event in the folder restarts the
                // quiet spell: writes at 0, 100 and 200 ms give one report at about 350 ms.
                settling |= DrainEvents();
            }
        }
    }

    void Stop()
    {
        if (thread.joinable()) {
            // An eventfd takes exactly eight bytes; a value above zero makes it readable and wakes
            // poll.
            const std::uint64_t one = 1;
            [[maybe_unused]] const ssize_t written = write(stop, &one, sizeof one);
            thread.join();
        }
        // Closed only after the join, as the thread polls both descriptors. After a failed Open
        // there is no thread, but one of them may be open.
        if (inotify >= 0) close(inotify);
        if (stop >= 0) close(stop);
    }
#else
    bool stopping = false;
    std::condition_variable wake;

    bool Open() { return true; }

    std::vector<std::pair<std::filesystem::file_time_type, std::uintmax_t>> Stamps() const
    {
        std::vector<std::pair<std::filesystem::file_time_type, std::uintmax_t>> out;
        for (const std::filesystem::path& file : files) {
            std::error_code ec;
            const auto time = std::filesystem::last_write_time(file, ec);
            const auto size = std::filesystem::file_size(file, ec);
            // A missing file gets a fixed stamp, so both its disappearance and its return count as
            // a change.
            out.emplace_back(ec ? std::filesystem::file_time_type{} : time, ec ? 0 : size);
        }
        return out;
    }

    void Watch()
    {
        auto seen = Stamps();
        std::unique_lock lock(mutex);
        while (!wake.wait_for(lock, LOOK_EVERY, [this] { return stopping; })) {
            // Released because Report locks the same mutex, and so that Stop need not wait for the
            // disk.
            lock.unlock();
            auto now = Stamps();
            const bool moved = now != seen;
            seen = std::move(now);
            if (moved) Report();
            lock.lock();
        }
    }

    void Stop()
    {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        if (thread.joinable()) thread.join();
    }
#endif
};

ContentWatcher::ContentWatcher(std::vector<std::filesystem::path> files, std::function<void()> onChange)
    : _state(std::make_unique<State>())
{
    _state->files = std::move(files);
    _state->onChange = std::move(onChange);
    // When Open fails no thread starts, and `problem` says why. It is not written after this
    // point, so it can be read without the lock.
    if (_state->Open()) _state->thread = std::thread([state = _state.get()] { state->Watch(); });
}

ContentWatcher::~ContentWatcher() { _state->Stop(); }

const std::string& ContentWatcher::problem() const { return _state->problem; }

bool ContentWatcher::TakeChange()
{
    const std::lock_guard lock(_state->mutex);
    // Several reports before one call collapse into a single true.
    return std::exchange(_state->pending, false);
}

bool ContentWatcher::WaitForChange(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(_state->mutex);
    // A change already pending returns at once; after a timeout the flag is still false, and so is
    // the result.
    _state->changed.wait_for(lock, timeout, [this] { return _state->pending; });
    return std::exchange(_state->pending, false);
}

}  // namespace app
