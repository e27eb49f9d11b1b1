#include "data/EventData.h"

#include "data/CleanField.h"
#include "engine/Text.h"

namespace game {

bool EventData::ParseTriggerTime()
{
    triggerHour = -1;
    triggerMinute = 0;
    if (triggerTime.empty()) return true;
    const auto parts = engine::text::Split(CleanField(triggerTime), ':');
    if (parts.size() < 2) return true;
    // Seconds or anything after the minute are ignored.
    const auto hour = engine::text::ParseInt(engine::text::Trim(parts[0]));
    const auto minute = engine::text::ParseInt(engine::text::Trim(parts[1]));
    if (!hour || !minute) return true;
    // The scheduler counts minutes of the day; a time outside it could never come and would
    // overflow that count.
    if (*hour < 0 || *hour > 23 || *minute < 0 || *minute > 59) return false;
    triggerHour = *hour;
    triggerMinute = *minute;
    return true;
}

bool EventData::ShouldTrigger(int currentHour, int currentMinute) const
{
    if (triggerType == EventTriggerType::Chained) return false;
    return triggerHour >= 0 && triggerHour == currentHour && triggerMinute == currentMinute;
}

}  // namespace game
