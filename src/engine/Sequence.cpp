/*
 * Runs coroutines step by step from the frame loop. Each co_await stores its wait in the
 * coroutine's promise and suspends; Tick tests that wait and, once it is over, Resume runs the
 * coroutine on. Sequences awaiting each other form a chain through child and parent, where the
 * innermost holds the wait and the entry owns the outermost. The runner shares ownership of
 * entries while handles only observe them. BeginFrame has to come before the frame's Tick, because
 * waits are compared with its number.
 */
#include "engine/Sequence.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "engine/Assert.h"
#include "engine/Log.h"

namespace engine {

// `executing` is true while the coroutine or its tween callback is on the call stack. A stop then
// only sets `stopped`, and the code that set `executing` destroys the frame afterwards. `handle`
// is null once the frame is gone.
struct SequenceHandle::Entry {
    Sequence::Handle handle;
    const void* owner = nullptr;
    bool stopped = false;
    bool executing = false;
};

void Sequence::promise_type::unhandled_exception()
{
    // Rethrows to learn the type. The coroutine then reaches its final suspend and counts as
    // ended, so a sequence awaiting it goes on as usual.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("Sequence: stopped by exception: {}", e.what());
    } catch (...) {
        Log::Error("Sequence: stopped by unknown exception");
    }
}

std::uint64_t Sequence::promise_type::CurrentFrame() const
{
    RD_ASSERT(runner != nullptr, "a sequence waits only once a SequenceRunner has started it");
    return runner->currentFrame();
}

Sequence::promise_type::~promise_type()
{
    // Destroying a frame destroys the one it awaits, and so on inward, so destroying the outermost
    // ends the chain.
    if (child) child.destroy();
}

void Sequence::promise_type::ChildAwaiter::await_suspend(port::coroutine_handle<promise_type> h) noexcept
{
    // Only links the two; Resume finds the child through Continuation and runs it. The runner is
    // handed down because the child never passes through Start, yet its waits need the frame
    // number.
    parent = h;
    h.promise().child = child;
    child.promise().parent = h;
    child.promise().runner = h.promise().runner;
}

void Sequence::promise_type::ChildAwaiter::await_resume() noexcept
{
    // No parent means the awaited Sequence was empty: await_ready skipped the suspension and there
    // is no frame to free.
    if (!parent) return;
    // Unlinked before it is destroyed, or the parent's destructor would destroy the same frame
    // again.
    parent.promise().child = {};
    child.destroy();
}

port::suspend_always Sequence::promise_type::await_transform(NextFrame)
{
    wait = WaitKind::Frame;
    waitFrame = CurrentFrame();
    return {};
}

port::suspend_always Sequence::promise_type::await_transform(WaitSeconds w)
{
    wait = WaitKind::Seconds;
    secondsLeft = w.seconds;
    waitFrame = CurrentFrame();
    return {};
}

port::suspend_always Sequence::promise_type::await_transform(WaitUntil w)
{
    wait = WaitKind::Until;
    condition = std::move(w.condition);
    waitFrame = CurrentFrame();
    return {};
}

port::suspend_always Sequence::promise_type::await_transform(Tween t)
{
    wait = WaitKind::Tween;
    tweenSeconds = std::max(t.seconds, 0.0f);
    secondsLeft = tweenSeconds;
    tweenApply = std::move(t.apply);
    if (tweenApply) tweenApply(0.0f);
    waitFrame = CurrentFrame();
    return {};
}

Sequence& Sequence::operator=(Sequence&& o) noexcept
{
    if (this != &o) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(o._handle, {});
    }
    return *this;
}

Sequence::~Sequence()
{
    // Frees a coroutine that was neither started nor awaited; Release leaves the handle empty, so
    // ownership is never held twice.
    if (_handle) _handle.destroy();
}

void SequenceHandle::Stop()
{
    auto e = _entry.lock();
    if (!e || e->stopped) return;
    e->stopped = true;
    // Stopping itself from inside: the frame is destroyed once it has suspended.
    if (!e->executing) SequenceRunner::Finish(*e);
}

bool SequenceHandle::Running() const
{
    auto e = _entry.lock();
    return e && !e->stopped && e->handle;
}

SequenceRunner::~SequenceRunner() { StopAll(); }

SequenceHandle SequenceRunner::Start(Sequence sequence, const void* owner)
{
    auto e = std::make_shared<SequenceHandle::Entry>();
    e->handle = sequence.Release();
    e->owner = owner;
    if (!e->handle) return {};
    e->handle.promise().runner = this;
    // Listed before its first run, so a StopAll called from inside that run reaches it too.
    _entries.push_back(e);
    Resume(e);
    return SequenceHandle(e);
}

Sequence::Handle SequenceRunner::Waiting(const SequenceHandle::Entry& e)
{
    Sequence::Handle h = e.handle;
    while (h.promise().child) h = h.promise().child;
    return h;
}

// Runs an entry until its chain waits, ends or is stopped. If A awaits B and B awaits NextFrame, A
// runs and suspends, B runs up to its wait, and the loop ends; when B finishes in a later frame, A
// follows in that same frame.
void SequenceRunner::Resume(const std::shared_ptr<SequenceHandle::Entry>& e)
{
    e->executing = true;
    for (Sequence::Handle next = Waiting(*e); next;) {
        // Reset so that Continuation can tell a fresh wait from none: still None after suspending
        // means a newly linked child that has yet to run.
        next.promise().wait = Sequence::WaitKind::None;
        next.resume();
        next = e->stopped ? Sequence::Handle() : Continuation(*e);
    }
    e->executing = false;
    if (e->stopped || e->handle.done()) {
        e->stopped = true;
        Finish(*e);
    }
}

Sequence::Handle SequenceRunner::Continuation(const SequenceHandle::Entry& e)
{
    const Sequence::Handle innermost = Waiting(e);
    // An awaited sequence that ended gives the frame back to the one awaiting it at once.
    if (innermost.done()) return innermost.promise().parent;
    // One just begun awaiting runs at once up to its first wait; only it waits on nothing.
    if (innermost.promise().wait == Sequence::WaitKind::None) return innermost;
    return {};
}

void SequenceRunner::Finish(SequenceHandle::Entry& e)
{
    if (e.handle) {
        // The entry lets go of the handle first, so a Stop reached from destructors inside the
        // frame cannot destroy it a second time.
        auto h = std::exchange(e.handle, {});
        h.destroy();
    }
}

void SequenceRunner::Tick(float deltaSeconds)
{
    // Sequences started or stopped while resuming others change the list: walk a copy.
    const auto snapshot = _entries;
    for (const auto& e : snapshot) {
        if (e->stopped || !e->handle) continue;
        auto& p = Waiting(*e).promise();
        // A wait begun in frame 7 is skipped while _frame is 7 and first tested in frame 8, so
        // even WaitSeconds{0} lasts until the next frame.
        if (p.waitFrame >= _frame) continue;
        bool ready = false;
        switch (p.wait) {
        case Sequence::WaitKind::None:
        case Sequence::WaitKind::Frame: ready = true; break;
        case Sequence::WaitKind::Seconds:
            p.secondsLeft -= deltaSeconds;
            ready = p.secondsLeft <= 0.0f;
            break;
        case Sequence::WaitKind::Until: ready = !p.condition || p.condition(); break;
        case Sequence::WaitKind::Tween:
            p.secondsLeft -= deltaSeconds;
            ready = p.secondsLeft <= 0.0f;
            if (p.tweenApply) {
                // What the step changes may stop this sequence: its frame outlives the call.
                e->executing = true;
                // With 2 seconds in all and a first step of 0.5, 1.5 are left and the share is 1 -
                // 1.5 / 2 = 0.25. A finished tween gets exactly 1, which also keeps a zero-length
                // one away from the division.
                p.tweenApply(ready ? 1.0f : 1.0f - p.secondsLeft / p.tweenSeconds);
                e->executing = false;
                if (e->stopped) Finish(*e);
            }
            break;
        }
        if (ready && !e->stopped) Resume(e);
    }
    std::erase_if(_entries, [](const auto& e) { return e->stopped || !e->handle; });
}

void SequenceRunner::StopAll(const void* owner)
{
    for (auto& e : _entries) {
        if (e->owner == owner) SequenceHandle(e).Stop();
    }
    // An entry still executing stays listed; its frame is destroyed when control returns to the
    // runner, and the sweep at the end of Tick drops it.
    std::erase_if(_entries, [](const auto& e) { return !e->executing && (e->stopped || !e->handle); });
}

void SequenceRunner::StopAll()
{
    for (auto& e : _entries) SequenceHandle(e).Stop();
    // All entries are stopped by now, so only those still on the call stack remain.
    std::erase_if(_entries, [](const auto& e) { return !e->executing; });
}

std::size_t SequenceRunner::RunningCount() const
{
    return static_cast<std::size_t>(std::count_if(
        _entries.begin(), _entries.end(), [](const auto& e) { return !e->stopped && e->handle; }));
}

float SequenceRunner::SecondsUntilDue() const
{
    float due = std::numeric_limits<float>::infinity();
    for (const auto& e : _entries) {
        if (e->stopped || !e->handle) continue;
        const auto& p = Waiting(*e).promise();
        switch (p.wait) {
        case Sequence::WaitKind::None:
        case Sequence::WaitKind::Frame:
        case Sequence::WaitKind::Tween: return 0.0f;
        // Waits of 2.5 and 0.8 seconds give 0.8; an overdue one counts as 0, never as negative.
        case Sequence::WaitKind::Seconds: due = std::min(due, std::max(p.secondsLeft, 0.0f)); break;
        case Sequence::WaitKind::Until: break;
        }
    }
    return due;
}

}  // namespace engine
