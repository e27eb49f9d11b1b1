#pragma once
// Frame-driven sequences on C++20 coroutines. A sequence is a coroutine returning Sequence
// that waits with `co_await NextFrame{}`, `co_await WaitSeconds{s}` or `co_await
// WaitUntil{pred}`. The runner resumes waiting sequences once per frame, after the frame's
// updates; a wait begun in a frame is first checked in the next one. A stopped sequence
// never resumes, whoever stops it and from wherever.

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

class Sequence {
public:
    enum class WaitKind { None, Frame, Seconds, Until };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        float secondsLeft = 0.0f;
        std::function<bool()> condition;
        std::uint64_t waitFrame = 0;
        SequenceRunner* runner = nullptr;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        port::suspend_always initial_suspend() noexcept { return {}; }
        port::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        port::suspend_always await_transform(NextFrame);
        port::suspend_always await_transform(WaitSeconds w);
        port::suspend_always await_transform(WaitUntil w);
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
    static void Finish(SequenceHandle::Entry& e);

    std::vector<std::shared_ptr<SequenceHandle::Entry>> _entries;
    std::uint64_t _frame = 0;
};

}  // namespace engine
