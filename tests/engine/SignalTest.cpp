/*
 * Exercises a signal whose handlers change it while it is calling them: they disconnect themselves
 * or a later handler, connect a new one, emit again or destroy the signal. Handlers append to a
 * local vector or raise a counter, so the final value shows who ran and, with a vector, in what
 * order. Connections are also tried after their signal has gone.
 */
#include "engine/Signal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Connection;
using engine::ScopedConnection;
using engine::Signal;

TEST(Signal, CallsHandlersInOrderWithArguments)
{
    Signal<const std::string&, int> s;
    std::vector<std::string> calls;
    s.Connect([&](const std::string& k, int d) { calls.push_back("a:" + k + std::to_string(d)); });
    s.Connect([&](const std::string& k, int d) { calls.push_back("b:" + k + std::to_string(d)); });
    s.Emit("Power", -3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Power-3", "b:Power-3"}));
}

TEST(Signal, HandlerDisconnectingItselfDuringDispatchSkipsNobody)
{
    Signal<> s;
    std::vector<int> calls;
    Connection self;
    s.Connect([&] { calls.push_back(1); });
    // The handler reads `self` by reference at call time, after Connect has returned and filled it
    // in.
    self = s.Connect([&] {
        calls.push_back(2);
        self.Disconnect();
    });
    s.Connect([&] { calls.push_back(3); });
    s.Emit();
    s.Emit();
    // The first Emit gives 1, 2, 3, so the third handler runs although the second has just left
    // the list; the second Emit gives 1, 3.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 1, 3}));
}

TEST(Signal, HandlerDisconnectingALaterOneStopsItAtOnce)
{
    Signal<> s;
    std::vector<int> calls;
    Connection later;
    s.Connect([&] {
        calls.push_back(1);
        later.Disconnect();
    });
    later = s.Connect([&] { calls.push_back(2); });
    s.Emit();
    EXPECT_EQ(calls, (std::vector<int>{1}));
    EXPECT_EQ(s.HandlerCount(), 1u);
}

TEST(Signal, HandlerConnectedDuringDispatchRunsFromTheNextOne)
{
    Signal<> s;
    std::vector<int> calls;
    bool added = false;
    s.Connect([&] {
        calls.push_back(1);
        if (!added) {
            added = true;
            s.Connect([&] { calls.push_back(2); });
        }
    });
    s.Emit();
    s.Emit();
    EXPECT_EQ(calls, (std::vector<int>{1, 1, 2}));
}

TEST(Signal, ReentrantEmitFromAHandler)
{
    Signal<int> s;
    std::vector<int> calls;
    s.Connect([&](int depth) {
        calls.push_back(depth);
        if (depth < 2) s.Emit(depth + 1);
    });
    Connection second = s.Connect([&](int depth) { calls.push_back(100 + depth); });
    s.Emit(0);
    // Nested emits finish first: the first handler goes down through 0, 1, 2 before the second
    // handler sees 2, then 1, then 0 on the way back.
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 2, 102, 101, 100}));
    second.Disconnect();
    EXPECT_EQ(s.HandlerCount(), 1u);
}

TEST(Signal, ScopedConnectionDisconnectsAndOutlivingTheSignalIsSafe)
{
    int calls = 0;
    auto s = std::make_unique<Signal<>>();
    {
        ScopedConnection c = s->Connect([&] { ++calls; });
        s->Emit();
    }
    s->Emit();
    EXPECT_EQ(calls, 1);

    // Declared outside a block so that it is still connected when the signal is destroyed below.
    ScopedConnection late = s->Connect([&] { ++calls; });
    s.reset();
    EXPECT_FALSE(late.Connected());
    late.Disconnect();  // no signal left: must do nothing
}

TEST(Signal, DestroyingTheSignalInsideItsOwnDispatch)
{
    auto s = std::make_unique<Signal<>>();
    int calls = 0;
    s->Connect([&] {
        ++calls;
        s.reset();
    });
    s->Connect([&] { ++calls; });
    s->Emit();
    // The second handler still runs after the first has destroyed the signal, so the running
    // dispatch must keep its handlers alive by itself.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(s, nullptr);
}
