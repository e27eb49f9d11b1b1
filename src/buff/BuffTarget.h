#pragma once

#include <cstdint>
#include <string>

namespace game {

// Which deltas a buff scales.
enum class BuffTarget : std::int32_t { Increase = 0, Decrease = 1, Both = 2 };

// The enumerator's name, as the buff log prints it; a value outside the enumeration prints
// as its number.
inline std::string BuffTargetName(BuffTarget target)
{
    switch (target) {
    case BuffTarget::Increase: return "Increase";
    case BuffTarget::Decrease: return "Decrease";
    case BuffTarget::Both: return "Both";
    }
    return std::to_string(static_cast<std::int32_t>(target));
}

}  // namespace game
