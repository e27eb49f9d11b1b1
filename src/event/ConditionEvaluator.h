#pragma once
// Reads the condition language of the events table against the current game: clauses
// joined by "&", each a flag test ("flag:k==v"), a weekday, day or site list ("week:6,7",
// "month:1", "site:2,4"), an affinity threshold ("npc101:40") or a stat comparison
// ("Money>=100"). Parsed afresh on every call: conditions are short and nothing is cached.

#include <map>
#include <string>
#include <string_view>

namespace game {

class TimeManager;
class StatManager;
class NPCManager;

class ConditionEvaluator {
public:
    // Any of the components may be null; siteNumber is the current site as numbered for
    // conditions.
    ConditionEvaluator(const TimeManager* clock, const StatManager* stats, const NPCManager* npcs,
                       std::string siteNumber, const std::map<std::string, std::string>& flags);

    bool Evaluate(std::string_view expr) const;

private:
    bool Clause(std::string_view clause) const;
    bool FlagClause(std::string_view rest) const;
    bool AffinityClause(std::string_view clause) const;
    bool StatClause(std::string_view clause) const;

    const TimeManager* _clock;
    const StatManager* _stats;
    const NPCManager* _npcs;
    std::string _siteNumber;
    const std::map<std::string, std::string>& _flags;
};

}  // namespace game
