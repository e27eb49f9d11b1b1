#pragma once
// One row of the events table. Records are built by the table reader (or in code for the
// pay-day review) and shared read-only from then on.

#include <memory>
#include <string>

#include "data/ChoiceOption.h"
#include "data/EventTriggerType.h"

namespace game {

struct EventData {
    int id = 0;  // the table's numeric id; nothing reads it
    std::string eventId;
    std::string eventImage;
    std::string relatedNpcId;
    std::string category;
    float weight = 10.0f;
    std::string condition;
    std::string flagSet;
    std::string site;
    bool isSpecial = false;
    std::string yesAchievement;
    std::string eventTitle;
    std::string eventDes;
    EventTriggerType triggerType = EventTriggerType::Timed;
    std::string triggerTime;  // as written, "hour:minute"
    int triggerHour = -1;     // -1: no trigger time
    int triggerMinute = 0;
    ChoiceOption yesOption;
    ChoiceOption noOption;

    // Fills triggerHour and triggerMinute from triggerTime. False for an hour and minute that
    // are no time of day (0:00 to 23:59), which leave no trigger time.
    bool ParseTriggerTime();
    bool ShouldTrigger(int currentHour, int currentMinute) const;
};

using EventPtr = std::shared_ptr<const EventData>;

}  // namespace game
