// The small languages of the events table: conditions, flag lists and relation strings,
// against the running game core.

#include "FuzzGame.h"
#include "FuzzInput.h"
#include "core/NPCManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Quiet();
    static fuzz::FuzzGame game;
    const auto parts = fuzz::Parts(fuzz::AsText(data, size), '\n', 3);
    game.events->ClearFlags();
    game.events->ApplyFlags(parts[1]);
    game.events->EvaluateCondition(parts[0]);
    game.npcs->ApplyNpcRelation(parts[2]);
    for (const auto& pair : game::NPCManager::ParseNpcRelationPairs(parts[2])) game.npcs->GetAffinity(pair.npcId);
    for (const auto& [id, value] : game.npcs->Affinity()) {
        if (value < game::NPCManager::MIN_AFFINITY || value > game::NPCManager::MAX_AFFINITY) {
            fuzz::Fail("affinity outside its range");
        }
    }
    return 0;
}
