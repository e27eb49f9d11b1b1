#pragma once
// The automatic saved game and the three manual slots, as JSON text in the preference store;
// every write is flushed before it returns, so a save point survives the program being killed
// right after it. Also turns the running game into a SaveData record and back.

#include <cstdint>
#include <optional>
#include <string>

#include "data/SaveData.h"
#include "data/SaveSlotInfo.h"
#include "engine/Component.h"

namespace engine {
class PreferenceStore;
}

namespace game {

class TimeManager;
class StatManager;
class EventManager;

class SaveManager : public engine::Component {
public:
    inline static const std::string SAVE_KEY = "game_save";
    inline static const std::string SLOT_PREFIX = "game_save_slot_";
    static constexpr int FIRST_SLOT = 1;
    static constexpr int LAST_SLOT = 3;

    // The automatic save.
    void Save(const SaveData& data);
    std::optional<SaveData> Load() const;
    bool HasSave() const;
    void DeleteSave();

    // Manual slots 1..3; other numbers are ignored.
    void SaveSlot(int index, const SaveData& data, std::int64_t startTimeTicks);
    std::optional<SaveSlotInfo> LoadSlotInfo(int index) const;
    bool HasSlot(int index) const;
    // Copies the slot's game over the automatic save; the slot keeps its own times.
    void PromoteSlotToAuto(int index);
    void DeleteSlot(int index);

    // The tick fields are left at 0 for the caller. The game controller and the NPC registry
    // of this object are used when present; the scheduler may be null.
    SaveData CaptureState(const TimeManager& tm, const StatManager& sm, const EventManager* em,
                          const std::string& currentEventId, int state) const;
    // Raises no notification; the caller refreshes the screens and picks where to resume.
    void RestoreState(const SaveData& d, TimeManager& tm, StatManager& sm, EventManager* em) const;

private:
    // True when every number lies where a running game can put it; text holding anything
    // else counts as no save. The vital stats' lower end is left to the continue flow, which
    // tells the player it dropped the save.
    static bool IsWithinLimits(const SaveData& d);
    engine::PreferenceStore* Store() const;
    static std::string SlotKey(int index);
    static bool IsSlotIndex(int index) { return index >= FIRST_SLOT && index <= LAST_SLOT; }
    template <class R>
    void Write(const std::string& key, const R& record);
    void Delete(const std::string& key);
};

}  // namespace game
