#pragma once
// The saved game: one record of everything a running game needs to continue, stored as JSON
// (keys are the field names, in declaration order). Defaults are those of a new record.

#include <cstdint>
#include <string>
#include <vector>

#include "data/Sites.h"

namespace game {

struct NpcPair {
    std::string npcId;
    int affinity = 0;

    template <class V>
    void Fields(V& v)
    {
        v("npcId", npcId);
        v("affinity", affinity);
    }
};

struct StatPair {
    std::string key;
    int value = 0;

    template <class V>
    void Fields(V& v)
    {
        v("key", key);
        v("value", value);
    }
};

struct FlagPair {
    std::string key;
    std::string value;

    template <class V>
    void Fields(V& v)
    {
        v("key", key);
        v("value", value);
    }
};

// The rent of the flat a run starts in; a save from before the rent was kept pays it too.
inline constexpr int FIRST_RENT = 3200;

struct SaveData;
// The stat fields, in the stat table's order (data/StatTable.h).
template <class V>
void VisitSavedStats(SaveData& d, V& v);

struct SaveData {
    int currentDay = 0;
    int currentHour = 0;
    int currentMinute = 0;
    std::string weather;
    // The stats: the stat table names each field, its JSON key and its limits.
    int money = 100;
    int health = 0;
    int spirit = 0;
    int power = 0;
    int workStatus = 0;
    int workQuality = 0;
    int daySalary = 0;
    int performance = 0;
    int salary = 0;
    int levelDesign = 0;
    int execution = 0;
    int systemDesign = 0;
    int combat = 0;
    int numerical = 0;
    int writing = 0;
    int art = 0;
    int programming = 0;
    int communication = 0;
    int management = 0;
    int luck = 0;
    int sleep = 0;
    int weight = 0;
    int yesCount = 0;
    int noCount = 0;
    int rent = FIRST_RENT;
    int monthlySalary = 8000;
    int warnings = 0;
    int qualifyCount = 0;
    int excellentCount = 0;
    int lastSalaryMonth = 0;
    bool gotQualify = false;
    bool gotGood = false;
    bool gotExcellent = false;
    int outstandingCount = 0;
    std::string currentSite{sites::HOME};
    std::vector<NpcPair> npcAffinities;
    std::vector<std::string> npcMetList;
    std::string loveEndingId;
    std::vector<std::string> triggeredAffinityMilestones;
    bool hadLunchToday = false;
    std::int64_t gameStartTimeTicks = 0;
    std::int64_t saveTimeTicks = 0;
    std::vector<StatPair> dayStartSnapshot;
    std::vector<StatPair> hiddenStartSnapshot;
    std::vector<FlagPair> flags;
    std::string currentEventId;
    int saveState = 0;  // 1: saved during the day transition, 0: while an event was on screen
    // Later fields; a save written before them reads as it always did.
    bool settlementDoneToday = false;
    std::string pendingAffinityEventId;
    // Saved while the next event was held back (an introduction, a prompt, a summary): no card
    // was on screen, currentEventId is empty, and a continue requests this next-event id afresh.
    std::string resumeRequest;
    // The affinity events waiting behind pendingAffinityEventId, crossed by the same change.
    std::vector<std::string> queuedAffinityEventIds;
    // Where the run's shifted days fall (TimeManager::ScheduleSeed).
    std::int64_t scheduleSeed = 0;
    // The day's work rating as the strip showed it: after the settlement it outlives the zeroed
    // progress it was worked out from. A save written before it is worked out again.
    static constexpr int RATING_NOT_SAVED = -1;
    int workDaySummary = RATING_NOT_SAVED;

    bool HasSave() const { return currentDay > 0; }

    template <class V>
    void Fields(V& v)
    {
        v("currentDay", currentDay);
        v("currentHour", currentHour);
        v("currentMinute", currentMinute);
        v("weather", weather);
        VisitSavedStats(*this, v);  // money … noCount, rent
        v("monthlySalary", monthlySalary);
        v("warnings", warnings);
        v("qualifyCount", qualifyCount);
        v("excellentCount", excellentCount);
        v("lastSalaryMonth", lastSalaryMonth);
        v("gotQualify", gotQualify);
        v("gotGood", gotGood);
        v("gotExcellent", gotExcellent);
        v("outstandingCount", outstandingCount);
        v("currentSite", currentSite);
        v("npcAffinities", npcAffinities);
        v("npcMetList", npcMetList);
        v("loveEndingId", loveEndingId);
        v("triggeredAffinityMilestones", triggeredAffinityMilestones);
        v("hadLunchToday", hadLunchToday);
        v("gameStartTimeTicks", gameStartTimeTicks);
        v("saveTimeTicks", saveTimeTicks);
        v("dayStartSnapshot", dayStartSnapshot);
        v("hiddenStartSnapshot", hiddenStartSnapshot);
        v("flags", flags);
        v("currentEventId", currentEventId);
        v("saveState", saveState);
        v("settlementDoneToday", settlementDoneToday);
        v("pendingAffinityEventId", pendingAffinityEventId);
        v("resumeRequest", resumeRequest);
        v("queuedAffinityEventIds", queuedAffinityEventIds);
        v("scheduleSeed", scheduleSeed);
        v("workDaySummary", workDaySummary);
    }
};

}  // namespace game

// The stat table points into SaveData, and SaveData's fields walk the table: whichever of the
// two is included first, both are complete before any record is read or written.
#include "data/StatTable.h"
