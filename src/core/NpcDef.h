#pragma once

#include <array>
#include <string>

namespace game {

// One character of the fixed cast.
struct NpcDef {
    std::string npcId;  // "npc" and three digits
    std::string name;
    std::string title;
    std::string description;  // shown when the character is introduced
    std::string imageName;    // "Npc_" + npcId, under the NPC picture folder
    int initialAffinity = 0;
    std::array<int, 4> milestones{20, 40, 60, 80};  // affinities that bring an affinity event
};

}  // namespace game
