#pragma once
// The events table as read: every row in table order, the last row of each id, the rows of
// each category. Read-only once made, so one table can serve many runs at once (the simulator
// reads it once per process and hands it to every run on every thread).

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/EventData.h"

namespace game {

struct EventTable {
    // A repeated id keeps its earlier rows here and in the pools; only the lookup forgets them.
    std::vector<EventPtr> allEvents;
    std::unordered_map<std::string, EventPtr> eventLookup;
    std::unordered_map<std::string, std::vector<EventPtr>> categoryPool;

    // The header line is skipped whatever it holds; rows the reader refuses and rows without
    // an id are left out.
    static std::shared_ptr<const EventTable> Read(std::string_view text);
    static std::shared_ptr<const EventTable> Empty();
};

}  // namespace game
