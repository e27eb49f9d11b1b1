#pragma once
// A row of the events table as the checks that look across rows take it.

#include "data/EventData.h"

namespace tools {

struct EventRow {
    int line = 0;  // of the events table
    game::EventPtr event;
};

}  // namespace tools
