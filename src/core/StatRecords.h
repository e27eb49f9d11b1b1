#pragma once
// Small values the stat model hands out.

#include <string_view>

namespace game {

// A stat at the start of the day and now.
struct DayChange {
    int start = 0;
    int current = 0;

    friend bool operator==(const DayChange&, const DayChange&) = default;
};

// A stat of the strip and the day summary since the day's start: its key and the label it
// shows (and is snapshotted) under.
struct ShownDayChange {
    std::string_view key;
    std::string_view label;
    DayChange change;
};

// The daily-wage raise bookkeeping that the saved game carries.
struct GradeTracking {
    bool gotQualify = false;
    bool gotGood = false;
    bool gotExcellent = false;
    int outstandingCount = 0;

    friend bool operator==(const GradeTracking&, const GradeTracking&) = default;
};

}  // namespace game
