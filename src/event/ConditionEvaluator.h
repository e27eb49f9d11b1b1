#pragma once
// Tests a condition of the events table (the language of event/ConditionGrammar.h) against
// the current game. Parsed afresh on every call: conditions are short and nothing is cached.

#include <map>
#include <string>
#include <string_view>

namespace game {

namespace condition {
struct Clause;
}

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
    bool Holds(const condition::Clause& clause) const;

    const TimeManager* _clock;
    const StatManager* _stats;
    const NPCManager* _npcs;
    std::string _siteNumber;
    const std::map<std::string, std::string>& _flags;
};

}  // namespace game
