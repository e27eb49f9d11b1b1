#pragma once

#include <optional>
#include <string>

#include "buff/BuffTarget.h"

namespace game {

// One outcome of the fortune draw and the buff it gives.
struct FortuneResult {
    std::string title;  // also the buff's name
    std::string desc;
    std::string resultImageName;
    float probability = 0.0f;  // relative weight
    std::optional<BuffTarget> buffTarget;  // absent: no buff
    float buffMultiplier = 1.0f;
    int buffTurns = 0;
    std::string buffIcon;  // empty for an outcome without a buff

    bool HasBuff() const { return buffTarget.has_value() && buffTurns > 0; }
};

}  // namespace game
