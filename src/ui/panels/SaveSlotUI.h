#pragma once
// The save slot panel: the running save (slot 0) and the three manual slots, opened to copy
// the game being played into a manual slot or to pick a slot to continue from. What happens
// is reported through its notifications; the screen controller turns them into screens.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "data/SaveSlotInfo.h"
#include "engine/Sequence.h"

#include "engine/Component.h"
#include "engine/Signal.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/WidgetUser.h"

namespace game {

class GameManager;
class SaveManager;

class SaveSlotUI : public engine::Component, public engine::widgets::WidgetUser {
public:
    enum class Mode { None = 0, Save = 1, Load = 2 };

    // One row; the scene names its widgets with the row's prefix ("slotAuto", "slot1"…)
    // followed by the field's name.
    struct SlotRow {
        engine::widgets::Panel* root = nullptr;
        engine::widgets::Label* label = nullptr;
        engine::widgets::Label* day = nullptr;
        engine::widgets::Label* startTime = nullptr;
        engine::widgets::Label* lastSave = nullptr;
        engine::widgets::Label* money = nullptr;
        engine::widgets::Panel* empty = nullptr;
        engine::widgets::Panel* info = nullptr;
        engine::widgets::Button* btn = nullptr;
        engine::widgets::Label* btnLabel = nullptr;
    };
    static constexpr int AUTO_SLOT = 0;
    static constexpr int SLOT_COUNT = 4;

    engine::widgets::Panel* panelRoot = nullptr;
    engine::widgets::Label* panelTitle = nullptr;
    engine::widgets::Button* btnClose = nullptr;
    std::array<SlotRow, SLOT_COUNT> slots;  // slot 0 is the running save
    engine::widgets::Panel* lockOverlay = nullptr;
    engine::widgets::Label* lockMessage = nullptr;

    // How long a written slot's button says so.
    static constexpr float SAVED_NOTE_SECONDS = 1.5f;

    // Asked before a filled slot is written over, with what it holds and the write to do on
    // yes; without it the slot is written at once.
    std::function<void(int slot, const SaveSlotInfo& filled, std::function<void()> overwrite)> askBeforeOverwrite;

    engine::Signal<int> OnSlotSaved;
    engine::Signal<int> OnSlotLoaded;
    engine::Signal<> OnPanelClosed;

    void BindWidgets(engine::widgets::WidgetBinder& b) override;

    void ShowSaveMode();
    void ShowLoadMode();
    void ClosePanel();
    void OnSlotClicked(int slotIndex);
    void DoSaveToSlot(int index);
    void DoLoadFromSlot(int slotIndex);

    Mode CurrentMode() const { return _mode; }
    // A stored time as the rows show it: local, "yyyy/MM/dd HH:mm".
    std::string LocalTime(std::int64_t utcTicks) const;

protected:
    void Awake() override;

private:
    struct SlotDetails {
        int day = 0;
        int money = 0;
        std::int64_t startTicks = 0;     // UTC; 0 or less: not known
        std::int64_t lastSaveTicks = 0;  // UTC; 0 or less: none
    };
    void RefreshManualSlots();
    void ShowDetails(SlotRow& row, const SlotDetails& details);
    static void ShowEmpty(SlotRow& row);
    static void SetButton(SlotRow& row, bool interactable, const std::string& label);
    engine::Sequence ShowSavedNote(int index);

    std::array<engine::SequenceHandle, SLOT_COUNT> _savedNotes;
    Mode _mode = Mode::None;
    SaveManager* _saveManager = nullptr;
    GameManager* _gameManager = nullptr;
    engine::ConnectionList _connections;
};

}  // namespace game
