#pragma once
// Frame-driven sequences on C++20 coroutines. A sequence is a coroutine returning Sequence
// that waits with `co_await NextFrame{}`, `co_await WaitSeconds{s}`, `co_await
// WaitUntil{pred}` or `co_await Tween{s, apply}`, or awaits another sequence (`co_await
// FadeIn()`): that one runs at once up to its first wait, and the awaiting one goes on in the
// frame it ends. The runner resumes waiting sequences once per frame, after the frame's
// updates; a wait begun in a frame is first checked in the next one. A stopped sequence
// never resumes, whoever stops it and from wherever, and takes the one it awaits with it.

#include "engine/Portability.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class SequenceRunner;

struct NextFrame {};
struct WaitSeconds {
    float seconds;
};
struct WaitUntil {
    std::function<bool()> condition;
};
// Calls `apply` with the share of `seconds` gone, from 0 at once to exactly 1 in the frame
// the time is up, then goes on (fades, slides, a hand sweeping a clock).
struct Tween {
    float seconds;
    std::function<void(float)> apply;
};

class Sequence {
public:
    enum class WaitKind { None, Frame, Seconds, Until, Tween };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        float secondsLeft = 0.0f;
        std::function<bool()> condition;
        float tweenSeconds = 0.0f;
        std::function<void(float)> tweenApply;
        std::uint64_t waitFrame = 0;
        SequenceRunner* runner = nullptr;
        // The sequence this one awaits, and the one awaiting this one.
        port::coroutine_handle<promise_type> child;
        port::coroutine_handle<promise_type> parent;

        promise_type() = default;
        promise_type(const promise_type&) = delete;
        promise_type& operator=(const promise_type&) = delete;
        ~promise_type();

        // No awaiter hands the frame straight to another coroutine: the browser's compiler
        // makes that a tail call its WebAssembly target lacks. The runner goes from a sequence
        // to the one it starts awaiting, or back to the one awaiting it, in a loop instead.
        struct ChildAwaiter {
            port::coroutine_handle<promise_type> child;
            port::coroutine_handle<promise_type> parent;
            bool await_ready() noexcept { return !child; }
            void await_suspend(port::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept;
        };

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        port::suspend_always initial_suspend() noexcept { return {}; }
        port::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        port::suspend_always await_transform(NextFrame);
        port::suspend_always await_transform(WaitSeconds w);
        port::suspend_always await_transform(WaitUntil w);
        port::suspend_always await_transform(Tween t);
        ChildAwaiter await_transform(Sequence&& sub) { return ChildAwaiter{sub.Release(), {}}; }

    private:
        std::uint64_t CurrentFrame() const;
    };
    using Handle = port::coroutine_handle<promise_type>;

    Sequence(Sequence&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Sequence& operator=(Sequence&& o) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

private:
    friend class SequenceRunner;
    explicit Sequence(Handle h) : _handle(h) {}
    Handle Release() { return std::exchange(_handle, {}); }
    Handle _handle;
};

// Copyable handle of a started sequence; outliving it is harmless.
class SequenceHandle {
public:
    SequenceHandle() = default;
    void Stop();
    bool Running() const;

private:
    friend class SequenceRunner;
    struct Entry;
    explicit SequenceHandle(std::weak_ptr<Entry> e) : _entry(std::move(e)) {}
    std::weak_ptr<Entry> _entry;
};

class SequenceRunner {
public:
    SequenceRunner() = default;
    ~SequenceRunner();
    SequenceRunner(const SequenceRunner&) = delete;
    SequenceRunner& operator=(const SequenceRunner&) = delete;

    // Runs the sequence at once up to its first wait. `owner` groups sequences for StopAll.
    SequenceHandle Start(Sequence sequence, const void* owner = nullptr);
    // Marks the start of a frame: waits begun from now on are first checked in the next one.
    void BeginFrame(std::uint64_t frame) { _frame = frame; }
    // Resumes every sequence whose wait is over.
    void Tick(float deltaSeconds);
    void StopAll(const void* owner);
    void StopAll();
    std::size_t RunningCount() const;
    // Seconds until some sequence wants to run without anything else happening: 0 when one
    // waits for a frame, the shortest wait in seconds otherwise, infinity when all wait for
    // conditions (those change only when something else runs) or none runs. The frame loop
    // sleeps on input that long.
    float SecondsUntilDue() const;

    std::uint64_t currentFrame() const { return _frame; }

private:
    friend class SequenceHandle;
    void Resume(const std::shared_ptr<SequenceHandle::Entry>& e);
    // The sequence of an entry that waits: the innermost of those awaiting each other.
    static Sequence::Handle Waiting(const SequenceHandle::Entry& e);
    // What runs next in the same frame once a resumed sequence suspends; none when it waits.
    static Sequence::Handle Continuation(const SequenceHandle::Entry& e);
    static void Finish(SequenceHandle::Entry& e);

    std::vector<std::shared_ptr<SequenceHandle::Entry>> _entries;
    std::uint64_t _frame = 0;
};

}  // namespace engine
