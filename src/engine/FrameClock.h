#pragma once
// Where a frame's elapsed time comes from: the real clock in a window, a fixed step in
// headless runs so that they repeat exactly.

#include <algorithm>
#include <chrono>

namespace engine {

class FrameClock {
public:
    virtual ~FrameClock() = default;
    // Seconds since the previous call (the first call gives 0).
    virtual float NextDelta() = 0;
};

class FixedStepClock final : public FrameClock {
public:
    explicit FixedStepClock(float stepSeconds = 1.0f / 60.0f) : _step(stepSeconds) {}
    float NextDelta() override { return _step; }
    float step() const { return _step; }

private:
    float _step;
};

class RealFrameClock final : public FrameClock {
public:
    // A frame after a long wait for input counts at most this long, so waits in seconds do
    // not jump ahead when the window was idle or the machine slept.
    static constexpr float MAX_DELTA = 0.1f;

    float NextDelta() override
    {
        const auto now = std::chrono::steady_clock::now();
        float d = 0.0f;
        if (_started) d = std::chrono::duration<float>(now - _last).count();
        _started = true;
        _last = now;
        const float limit = std::max(MAX_DELTA, _planned + MAX_DELTA);
        _planned = 0.0f;
        return std::clamp(d, 0.0f, limit);
    }

    // The loop is about to sleep this long on purpose (until a timed wait is due): that time
    // counts in full in the next delta, only idle time beyond it is cut.
    void PlanSleep(float seconds) { _planned = std::max(seconds, 0.0f); }

private:
    std::chrono::steady_clock::time_point _last;
    float _planned = 0.0f;
    bool _started = false;
};

}  // namespace engine
