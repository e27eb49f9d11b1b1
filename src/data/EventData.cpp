#include "data/EventData.h"

#include "data/CleanField.h"
#include "engine/Text.h"

namespace game {

void EventData::ParseTriggerTime()
{
    triggerHour = -1;
    triggerMinute = 0;
    if (triggerTime.empty()) return;
    const auto parts = engine::text::Split(CleanField(triggerTime), ':');
    if (parts.size() < 2) return;
    // Seconds or anything after the minute are ignored; no range check is made.
    const auto hour = engine::text::ParseInt(engine::text::Trim(parts[0]));
    const auto minute = engine::text::ParseInt(engine::text::Trim(parts[1]));
    if (!hour || !minute) return;
    triggerHour = *hour;
    triggerMinute = *minute;
}

bool EventData::ShouldTrigger(int currentHour, int currentMinute) const
{
    if (triggerType == EventTriggerType::Chained) return false;
    return triggerHour >= 0 && triggerHour == currentHour && triggerMinute == currentMinute;
}

}  // namespace game
