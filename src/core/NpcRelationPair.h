#pragma once

#include <string>

namespace game {

// One item of a relation string ("npc102:5"): whose affinity changes, and by how much.
struct NpcRelationPair {
    std::string npcId;
    int delta = 0;

    friend bool operator==(const NpcRelationPair&, const NpcRelationPair&) = default;
};

}  // namespace game
