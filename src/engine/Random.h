#pragma once
// Uniform random source of the game. Every draw of a run goes through one instance, so a
// seed repeats a run; tests inject a fixed sequence.

#include <cstdint>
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

}  // namespace engine
