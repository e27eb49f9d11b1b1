#pragma once
// Records of the achievement store, kept as JSON under "ach_runs" and "ach_records".

#include <string>
#include <vector>

namespace game {

// One finished run: the day it ended on and its ending id.
struct RunRecord {
    int d = 0;
    std::string e;

    template <class V>
    void Fields(V& v)
    {
        v("d", d);
        v("e", e);
    }
};

struct AchievementRecord {
    std::string endingId;
    std::string gainTime;  // local time, yyyy-MM-dd HH:mm
    int surviveDay = 0;

    template <class V>
    void Fields(V& v)
    {
        v("endingId", endingId);
        v("gainTime", gainTime);
        v("surviveDay", surviveDay);
    }
};

struct RunList {
    std::vector<RunRecord> runs;

    template <class V>
    void Fields(V& v)
    {
        v("runs", runs);
    }
};

struct RecordList {
    std::vector<AchievementRecord> records;

    template <class V>
    void Fields(V& v)
    {
        v("records", records);
    }
};

}  // namespace game
