#pragma once

#include <string>

#include "buff/BuffTarget.h"
#include "engine/IntConversions.h"

namespace game {

// A multiplier on the deltas of one sign (or both) for a number of choices.
struct ActiveBuff {
    std::string name;  // also the key of the buff tips
    std::string iconName;
    BuffTarget target = BuffTarget::Both;
    float multiplier = 1.0f;
    int remainingTurns = 0;  // scales only while at least 1
    bool isFortune = false;

    // A zero delta is only "affected" by Both, where it stays 0.
    bool Affects(int delta) const
    {
        return target == BuffTarget::Both || (target == BuffTarget::Increase && delta > 0) ||
               (target == BuffTarget::Decrease && delta < 0);
    }

    // Product in single precision, rounded toward negative infinity: a loss of 1 under a
    // reducing buff stays a loss of 1.
    int ApplyTo(int delta) const { return engine::FloorToInt(multiplier * static_cast<float>(delta)); }
};

}  // namespace game
