#pragma once
// A manual save slot: a full saved game with the run's start time and the time it was written.

#include <cstdint>

#include "data/SaveData.h"
#include "engine/DateTime.h"
#include "engine/WallClock.h"

namespace game {

struct SaveSlotInfo {
    std::int64_t startTimeTicks = 0;     // UTC
    std::int64_t lastSaveTimeTicks = 0;  // UTC
    SaveData data;

    // A slot without a saved game reads back with a day-0 record, so this also covers a
    // record stored without "data".
    bool IsValid() const { return data.HasSave(); }

    engine::DateTime StartTime(engine::WallClock& clock) const { return LocalTime(clock, startTimeTicks); }
    engine::DateTime LastSaveTime(engine::WallClock& clock) const { return LocalTime(clock, lastSaveTimeTicks); }

    template <class V>
    void Fields(V& v)
    {
        v("startTimeTicks", startTimeTicks);
        v("lastSaveTimeTicks", lastSaveTimeTicks);
        v("data", data);
    }

private:
    static engine::DateTime LocalTime(engine::WallClock& clock, std::int64_t utcTicks)
    {
        return clock.ToLocal(engine::DateTime::FromTicks(utcTicks));
    }
};

}  // namespace game
