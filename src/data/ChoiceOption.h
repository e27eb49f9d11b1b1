#pragma once

#include <string>
#include <vector>

#include "data/StatModifier.h"

namespace game {

// One of the two choices of an event. The yes* fields are used by the first choice only.
struct ChoiceOption {
    std::string resultText;  // empty: the choice is not offered
    std::string des;         // empty: the event's own text is shown with the result
    int timeCostMinutes = 0;
    std::vector<StatModifier> statModifiers;
    std::string eventImage;
    std::string nextEventId;  // empty: the scheduler decides
    std::string npcRelation;
    std::string yesCondition;  // empty: the choice always succeeds
    std::string yesFailText;
    std::vector<StatModifier> yesFailStatMods;
};

}  // namespace game
