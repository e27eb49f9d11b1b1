#pragma once
// Uniform random source of the game. Every draw of a run goes through one instance, so a
// seed repeats a run; tests inject a fixed sequence.

#include <cstdint>
#include <deque>
#include <random>

namespace engine {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // An index in [0, n); 0 when n <= 0.
    virtual int Range(int n) = 0;
    // A float in [0, 1], both ends reachable.
    virtual float Value() = 0;
};

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : _engine(seed) {}
    int Range(int n) override;
    float Value() override;

private:
    std::mt19937_64 _engine;
};

// Hands out queued values in order; an empty queue gives 0. Range clamps a queued index
// into [0, n) so a test cannot provoke an out-of-range pick by accident.
class FixedRandom final : public RandomSource {
public:
    void PushRange(int index) { _ranges.push_back(index); }
    void PushValue(float value) { _values.push_back(value); }
    int Range(int n) override;
    float Value() override;

private:
    std::deque<int> _ranges;
    std::deque<float> _values;
};

}  // namespace engine
