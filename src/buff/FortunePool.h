#pragma once
// The fixed table of fortune outcomes and the weighted draw over it.

#include <vector>

#include "buff/FortuneResult.h"

namespace engine {
class RandomSource;
}

namespace game {

class FortunePool {
public:
    static const std::vector<FortuneResult>& Results();
    // The draw of the run's random source: r = 0 gives the first outcome, r = 1 the last;
    // without a source the draw is 0.
    static const FortuneResult& Roll(engine::RandomSource* random);
};

}  // namespace game
