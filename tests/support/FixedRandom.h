#pragma once
// Hands out queued draws in order; an empty queue gives 0, what a scene without a random
// source draws. A queued index outside [0, n), or a value outside [0, 1], is a mistake in the
// test: it fails the test rather than being bent into range.

#include <deque>

#include <gtest/gtest.h>

#include "engine/Random.h"

namespace test {

class FixedRandom final : public engine::RandomSource {
public:
    void PushRange(int index) { _ranges.push_back(index); }
    void PushValue(float value) { _values.push_back(value); }

    int Range(int n) override
    {
        if (n <= 0 || _ranges.empty()) return 0;
        const int v = _ranges.front();
        _ranges.pop_front();
        if (v < 0 || v >= n) {
            ADD_FAILURE() << "FixedRandom: queued index " << v << " is outside [0, " << n << ")";
            return 0;
        }
        return v;
    }

    float Value() override
    {
        if (_values.empty()) return 0.0f;
        const float v = _values.front();
        _values.pop_front();
        if (!(v >= 0.0f && v <= 1.0f)) {
            ADD_FAILURE() << "FixedRandom: queued value " << v << " is outside [0, 1]";
            return 0.0f;
        }
        return v;
    }

private:
    std::deque<int> _ranges;
    std::deque<float> _values;
};

}  // namespace test
