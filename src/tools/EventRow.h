#pragma once
// A row of the events table as the checks that look across rows take it: where its choices
// lead and when it may show, and its texts only when asked for, so that a table of a million
// rows is held in a few hundred bytes a row rather than whole.

#include <string>

#include "data/EventData.h"

namespace tools {

struct EventRow {
    struct Choice {
        std::string nextEventId;
        int timeCostMinutes = 0;
        bool offered = false;  // a button leads on by it; a card without buttons goes on by its first
    };

    int line = 0;  // of the events table
    std::string eventId;
    std::string category;
    std::string condition;
    game::EventTriggerType triggerType = game::EventTriggerType::Timed;
    int triggerHour = -1;
    int triggerMinute = 0;
    Choice yesOption;
    Choice noOption;
    std::string eventTitle;  // empty unless kept
    std::string eventDes;

    static EventRow Of(int line, const game::EventData& e, bool keepTexts = true)
    {
        const bool noOffered = !e.noOption.resultText.empty();
        EventRow r{line,
                   e.eventId,
                   e.category,
                   e.condition,
                   e.triggerType,
                   e.triggerHour,
                   e.triggerMinute,
                   {e.yesOption.nextEventId, e.yesOption.timeCostMinutes,
                    !e.yesOption.resultText.empty() || !noOffered},
                   {e.noOption.nextEventId, e.noOption.timeCostMinutes, noOffered},
                   {},
                   {}};
        if (keepTexts) {
            r.eventTitle = e.eventTitle;
            r.eventDes = e.eventDes;
        }
        return r;
    }
};

}  // namespace tools
