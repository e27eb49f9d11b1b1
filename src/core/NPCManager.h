#pragma once
// The fixed cast and the player's affinity with each character (0 to 100), which characters
// have been introduced, and the notifications of a first meeting and of an affinity change.
// The game controller does not add this component: the scene must carry it, and callers skip
// the character features when it is missing.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/NpcDef.h"
#include "core/NpcRelationPair.h"
#include "engine/Component.h"
#include "engine/Signal.h"

namespace game {

class NPCManager : public engine::Component {
public:
    using AffinityMap = std::map<std::string, int>;

    static constexpr int MIN_AFFINITY = 0;
    static constexpr int MAX_AFFINITY = 100;

    // The cast, in id order; the same for every instance.
    static const std::vector<NpcDef> Defs;

    // A character has an entry only once met, changed or force-set.
    const AffinityMap& Affinity() const { return _affinity; }
    const std::set<std::string>& MetNpcs() const { return _metNpcs; }

    // Raised by TryIntroduceNpc; the character counts as met only after MarkAsMet.
    engine::Signal<const NpcDef&> OnNpcFirstMeeting;
    // Raised by ModifyAffinity after the new value is stored, also when it did not change.
    engine::Signal<const std::string&, int, int> OnAffinityChanged;

    // Null for an id outside the cast.
    static const NpcDef* GetDef(const std::string& npcId);

    bool IsFirstMeeting(const std::string& npcId) const;
    void MarkAsMet(const std::string& npcId);
    void TryIntroduceNpc(const std::string& npcId);

    // "npc102:5;npc111:-3" -> pairs in written order; malformed items are skipped.
    static std::vector<NpcRelationPair> ParseNpcRelationPairs(std::string_view relationString);

    // Clamped to 0..100; raises OnAffinityChanged with the old and the new value.
    void ModifyAffinity(const std::string& npcId, int delta);
    // Clamped like ModifyAffinity, but silent: no affinity event can follow from it.
    void ApplyNpcRelation(std::string_view relationString);
    // The entry, else the character's initial affinity, else 0; creates no entry.
    int GetAffinity(const std::string& npcId) const;
    // Unclamped and silent: for the debug panel.
    void ForceSetAffinity(const std::string& npcId, int value);

    AffinityMap SaveAffinity() const { return _affinity; }
    void LoadAffinity(std::optional<AffinityMap> data);
    std::vector<std::string> SaveMetNpcs() const;
    void LoadMetNpcs(const std::optional<std::vector<std::string>>& list);

private:
    // The entry of the id, created from the initial affinity (0 outside the cast) if missing.
    int& Entry(const std::string& npcId);

    AffinityMap _affinity;
    std::set<std::string> _metNpcs;
};

}  // namespace game
