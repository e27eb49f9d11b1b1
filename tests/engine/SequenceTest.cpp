/*
 * Checks the coroutine runner frame by frame: what runs at Start, how long each kind of wait holds
 * a sequence back, whom a stop reaches, and how long the frame loop may sleep. Start runs a body
 * at once up to its first wait. After that, BeginFrame with a new number followed by Tick resumes
 * whatever is due. The bodies write to logs or counters in the test, and the expected values
 * follow from counting Start as the first step and each due frame as one more.
 */
#include "engine/Sequence.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Drives a runner the way the scene does: one frame = BeginFrame, (updates), Tick.
struct FrameDriver {
    SequenceRunner runner;
    std::uint64_t frame = 0;
    // Frame numbers must grow, hence the increment first. A sequence started before this call is
    // resumed by it, while one started between BeginFrame and Tick waits for the next frame.
    void Frame(float dt = 0.1f)
    {
        runner.BeginFrame(++frame);
        runner.Tick(dt);
    }
};

// The name is taken by value so that it is copied into the coroutine and survives the waits; a
// reference to the caller's temporary would dangle after the first one. The log is a reference and
// must outlive the sequence.
Sequence Record(std::vector<std::string>& log, std::string name)
{
    log.push_back(name + ":start");
    co_await NextFrame{};
    log.push_back(name + ":frame");
    co_await WaitSeconds{0.25f};
    log.push_back(name + ":seconds");
}

}  // namespace

TEST(Sequence, RunsToFirstWaitAtStartThenOneStepPerFrame)
{
    FrameDriver d;
    std::vector<std::string> log;
    d.runner.BeginFrame(++d.frame);
    auto h = d.runner.Start(Record(log, "a"));
    EXPECT_EQ(log, (std::vector<std::string>{"a:start"}));
    d.runner.Tick(0.1f);  // the frame it started in: no resume yet
    EXPECT_EQ(log.size(), 1u);
    // The 0.25 s wait begins in this frame, but this frame's 0.1 is not counted towards it. That
    // is why three more frames are needed and not two.
    d.Frame();
    EXPECT_EQ(log.back(), "a:frame");
    d.Frame();  // 0.1 of 0.25
    d.Frame();  // 0.2
    EXPECT_EQ(log.back(), "a:frame");
    d.Frame();  // 0.3 >= 0.25
    EXPECT_EQ(log.back(), "a:seconds");
    EXPECT_FALSE(h.Running());
    EXPECT_EQ(d.runner.RunningCount(), 0u);
}

TEST(Sequence, WaitUntilChecksOncePerFrame)
{
    FrameDriver d;
    bool open = false;
    int checks = 0;
    bool done = false;
    auto body = [&]() -> Sequence {
        co_await WaitUntil{[&] {
            ++checks;
            return open;
        }};
        done = true;
    };
    d.runner.Start(body());
    d.Frame();
    d.Frame();
    EXPECT_FALSE(done);
    open = true;
    d.Frame();
    EXPECT_TRUE(done);
    // One check for each of the three frames, and none at Start.
    EXPECT_EQ(checks, 3);
}

TEST(Sequence, StoppedByHandleNeverResumes)
{
    FrameDriver d;
    std::vector<std::string> log;
    auto h = d.runner.Start(Record(log, "a"));
    h.Stop();
    EXPECT_FALSE(h.Running());
    // Ten frames are more than enough for both waits in Record, so a sequence that was still alive
    // would have logged something.
    for (int i = 0; i < 10; ++i) d.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a:start"}));
    h.Stop();  // twice is harmless
}

TEST(Sequence, StoppingAnotherFromInsideASequence)
{
    FrameDriver d;
    std::vector<std::string> log;
    // Declared ahead because the killer captures it by reference. It is filled in after the killer
    // has started but before its first resume, which is when Stop is called.
    SequenceHandle victim;
    auto killer = [&]() -> Sequence {
        co_await NextFrame{};
        victim.Stop();
        log.push_back("k:stopped");
    };
    // The killer runs first in the frame, so the victim, due in the same frame, must be skipped.
    d.runner.Start(killer());
    victim = d.runner.Start(Record(log, "v"));
    for (int i = 0; i < 5; ++i) d.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"v:start", "k:stopped"}));
    EXPECT_FALSE(victim.Running());
}

TEST(Sequence, StoppingItselfFromInside)
{
    FrameDriver d;
    SequenceHandle self;
    int steps = 0;
    auto body = [&]() -> Sequence {
        for (;;) {
            ++steps;
            // The handle is assigned only after Start returns, so the first step could not use it.
            // The third step runs in the second frame. Stop is called while the body is still
            // executing, so the body goes on to its next co_await and is not resumed from there.
            if (steps == 3) self.Stop();
            co_await NextFrame{};
        }
    };
    self = d.runner.Start(body());
    for (int i = 0; i < 10; ++i) d.Frame();
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(d.runner.RunningCount(), 0u);
}

TEST(Sequence, StopAllByOwnerLeavesOthersRunning)
{
    FrameDriver d;
    int a = 0, b = 0;
    // Captures nothing and takes the counter as a parameter, so one lambda serves both sequences
    // and each coroutine holds its own reference.
    auto loop = [](int& counter) -> Sequence {
        for (;;) {
            ++counter;
            co_await NextFrame{};
        }
    };
    // Only the addresses matter: they are the keys that StopAll matches.
    int ownerA = 0, ownerB = 0;
    d.runner.Start(loop(a), &ownerA);
    d.runner.Start(loop(b), &ownerB);
    d.Frame();
    d.runner.StopAll(&ownerA);
    d.Frame();
    d.Frame();
    // a counts 1 at Start and 2 in the first frame, then is stopped. b goes on through two more
    // frames to 4.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 4);
}

TEST(Sequence, SequenceStartedFromInsideAnotherRunsAtOnce)
{
    FrameDriver d;
    std::vector<std::string> log;
    auto outer = [&]() -> Sequence {
        log.push_back("outer");
        // Start nests: the inner body runs to its first wait before Start returns, hence
        // "inner:start" between the two outer entries. Unlike co_await, it does not make the outer
        // sequence wait for the inner one to end.
        d.runner.Start(Record(log, "inner"));
        log.push_back("outer:after");
        co_return;
    };
    d.runner.Start(outer());
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner:start", "outer:after"}));
    d.Frame();
    EXPECT_EQ(log.back(), "inner:frame");
}

// The frame loop sleeps on input as long as this says nothing will run by itself.
TEST(Sequence, SecondsUntilDueTellsTheFrameLoopHowLongItMaySleep)
{
    FrameDriver d;
    EXPECT_TRUE(std::isinf(d.runner.SecondsUntilDue()));
    bool open = false;
    d.runner.BeginFrame(++d.frame);
    // The flag is passed as a parameter and not captured, because this lambda is a temporary that
    // is gone after the statement while the coroutine lives on. Parameters are kept in the
    // coroutine itself.
    d.runner.Start([](bool& flag) -> Sequence { co_await WaitUntil{[&flag] { return flag; }}; }(open));
    EXPECT_TRUE(std::isinf(d.runner.SecondsUntilDue()));  // a condition changes only when something runs
    std::vector<std::string> log;
    d.runner.Start(Record(log, "a"));
    EXPECT_EQ(d.runner.SecondsUntilDue(), 0.0f);  // waits for the next frame
    d.Frame(0.1f);
    // The wait began in this frame, so the full 0.25 is left. The next frame takes off 0.1 and
    // leaves 0.15.
    EXPECT_FLOAT_EQ(d.runner.SecondsUntilDue(), 0.25f);
    d.Frame(0.1f);
    EXPECT_FLOAT_EQ(d.runner.SecondsUntilDue(), 0.15f);
    open = true;
    // 0.2 covers the remaining 0.15 and the open flag releases the other sequence, so nothing is
    // left to wake up for.
    d.Frame(0.2f);
    EXPECT_TRUE(std::isinf(d.runner.SecondsUntilDue()));
}

TEST(Sequence, AwaitedSequenceRunsAtOnceAndTheAwaitingOneGoesOnInTheFrameItEnds)
{
    FrameDriver d;
    std::vector<std::string> log;
    auto outer = [&]() -> Sequence {
        log.push_back("outer:start");
        co_await Record(log, "inner");
        log.push_back("outer:after");
        co_await NextFrame{};
        log.push_back("outer:end");
    };
    d.runner.BeginFrame(++d.frame);
    auto h = d.runner.Start(outer());
    EXPECT_EQ(log, (std::vector<std::string>{"outer:start", "inner:start"}));
    d.Frame();
    EXPECT_EQ(log.back(), "inner:frame");
    EXPECT_FLOAT_EQ(d.runner.SecondsUntilDue(), 0.25f);  // the inner wait is the one that counts
    // 0.3 covers the 0.25 wait, so the inner sequence ends and the outer one runs on in the same
    // Tick, up to its own NextFrame. "outer:end" therefore needs one more frame.
    d.Frame(0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"outer:start", "inner:start", "inner:frame", "inner:seconds",
                                             "outer:after"}));
    EXPECT_TRUE(h.Running());
    d.Frame();
    EXPECT_EQ(log.back(), "outer:end");
    EXPECT_FALSE(h.Running());
}

// Three deep, the innermost ending before any wait: all of it runs in the one call.
TEST(Sequence, AwaitedSequencesThatNeverWaitGoOnAtOnceAtAnyDepth)
{
    FrameDriver d;
    std::vector<std::string> log;
    auto inner = [&]() -> Sequence {
        log.push_back("inner");
        co_return;
    };
    auto middle = [&]() -> Sequence {
        // Awaiting twice in a row checks that control comes back to the middle sequence and can go
        // down again, all within the same Start call.
        co_await inner();
        co_await inner();
        log.push_back("middle");
    };
    auto outer = [&]() -> Sequence {
        co_await middle();
        log.push_back("outer");
        co_await NextFrame{};
        log.push_back("outer:end");
    };
    d.runner.BeginFrame(++d.frame);
    auto h = d.runner.Start(outer());
    EXPECT_EQ(log, (std::vector<std::string>{"inner", "inner", "middle", "outer"}));
    d.Frame();
    EXPECT_EQ(log.back(), "outer:end");
    EXPECT_FALSE(h.Running());
}

TEST(Sequence, StoppingTheAwaitingSequenceStopsTheAwaitedOne)
{
    FrameDriver d;
    std::vector<std::string> log;
    auto outer = [&]() -> Sequence {
        co_await Record(log, "inner");
        log.push_back("outer:after");
    };
    d.runner.BeginFrame(++d.frame);
    auto h = d.runner.Start(outer());
    h.Stop();
    // Left alone, the inner sequence would need one frame for NextFrame and three for its 0.25 s,
    // so five frames would reveal it if it had survived the stop.
    for (int i = 0; i < 5; ++i) d.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"inner:start"}));
    EXPECT_EQ(d.runner.RunningCount(), 0u);
}

TEST(Sequence, TweenGoesFromZeroToExactlyOne)
{
    FrameDriver d;
    std::vector<float> seen;
    bool after = false;
    auto fade = [&]() -> Sequence {
        co_await Tween{0.25f, [&](float t) { seen.push_back(t); }};
        after = true;
    };
    d.runner.BeginFrame(++d.frame);
    d.runner.Start(fade());
    // The step is called with 0 already inside Start, so the starting state is applied without
    // waiting for a frame.
    EXPECT_EQ(seen, (std::vector<float>{0.0f}));
    EXPECT_EQ(d.runner.SecondsUntilDue(), 0.0f);  // it moves every frame
    d.Frame(0.1f);
    d.Frame(0.1f);
    EXPECT_FALSE(after);
    d.Frame(0.1f);
    ASSERT_EQ(seen.size(), 4u);
    // The step gets elapsed time over duration: 0.1 / 0.25 = 0.4, then 0.8. The third frame would
    // give 1.2 but is held to 1, compared exactly so that a fade cannot end slightly off its
    // target.
    EXPECT_FLOAT_EQ(seen[1], 0.4f);
    EXPECT_FLOAT_EQ(seen[2], 0.8f);
    EXPECT_EQ(seen[3], 1.0f);
    EXPECT_TRUE(after);

    // No time at all still ends on 1, in the next frame.
    seen.clear();
    auto instant = [&]() -> Sequence { co_await Tween{0.0f, [&](float t) { seen.push_back(t); }}; };
    d.runner.Start(instant());
    d.Frame(0.1f);
    EXPECT_EQ(seen, (std::vector<float>{0.0f, 1.0f}));
}

TEST(Sequence, TweenStepThatStopsItsOwnSequence)
{
    FrameDriver d;
    SequenceHandle h;
    int steps = 0;
    bool after = false;
    auto fade = [&]() -> Sequence {
        // The first call, with t = 0, happens inside Start before h is assigned, so the stop has
        // to wait for a later one.
        co_await Tween{1.0f, [&](float t) {
            ++steps;
            if (t > 0.0f) h.Stop();
        }};
        after = true;
    };
    d.runner.BeginFrame(++d.frame);
    h = d.runner.Start(fade());
    d.Frame(0.1f);
    d.Frame(0.1f);
    // The calls are t = 0 at Start and t = 0.1 in the first frame, which stops the sequence. The
    // second frame must neither call the step again nor run the code after the tween.
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(after);
    EXPECT_FALSE(h.Running());
}
