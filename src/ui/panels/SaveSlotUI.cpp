/*
 * Runs one panel of save rows in two modes, saving to a slot or loading from one, with the mode
 * deciding what a click on a row does. Opening a mode fills the automatic row and the manual rows,
 * sets their buttons and only then shows the panel; closing resets the mode. A save is captured
 * from the game manager and written through the save manager, while a load is announced through
 * OnSlotLoaded. Work that finishes later, such as an overwrite answer or the saved note, checks
 * the mode again before it acts.
 */
#include "ui/panels/SaveSlotUI.h"

#include "core/GameManager.h"
#include "core/SaveManager.h"
#include "core/StatManager.h"
#include "core/TimeManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/WallClock.h"
#include "engine/widgets/WidgetBinder.h"
#include "ui/widgets/WidgetOps.h"

namespace game {
namespace {

// The position is the slot index, and each entry begins the names of that row's widgets: index 1
// binds slot1Root, slot1Day and so on to slot1BtnLabel. Order and spelling must match the layout.
constexpr const char* ROW_PREFIXES[SaveSlotUI::SLOT_COUNT] = {"slotAuto", "slot1", "slot2", "slot3"};
constexpr const char* SAVE_HERE = "保存到此";
constexpr const char* SAVED = "已保存";

}  // namespace

void SaveSlotUI::BindWidgets(engine::widgets::WidgetBinder& b)
{
    b.Bind("panelRoot", panelRoot);
    b.Bind("panelTitle", panelTitle);
    b.Bind("btnClose", btnClose);
    for (int i = 0; i < SLOT_COUNT; ++i) {
        const std::string p = ROW_PREFIXES[i];
        SlotRow& row = slots[i];
        b.Bind(p + "Root", row.root);
        b.Bind(p + "Label", row.label);
        b.Bind(p + "Day", row.day);
        b.Bind(p + "StartTime", row.startTime);
        b.Bind(p + "LastSave", row.lastSave);
        b.Bind(p + "Money", row.money);
        b.Bind(p + "Empty", row.empty);
        b.Bind(p + "Info", row.info);
        b.Bind(p + "Btn", row.btn);
        b.Bind(p + "BtnLabel", row.btnLabel);
    }
    b.Bind("lockOverlay", lockOverlay);
    b.Bind("lockMessage", lockMessage);
}

void SaveSlotUI::Awake()
{
    _saveManager = FindObjectOfType<SaveManager>();
    _gameManager = FindObjectOfType<GameManager>();
    ui::SetShown(panelRoot, false);
    if (btnClose) _connections += btnClose->onClick.Connect([this] { ClosePanel(); });
    if (engine::widgets::Button* autoBtn = slots[AUTO_SLOT].btn) {
        _connections += autoBtn->onClick.Connect([this] {
            // The automatic row can be loaded but not saved to by hand, so its click does nothing
            // in save mode.
            if (_mode == Mode::Load) DoLoadFromSlot(AUTO_SLOT);
        });
    }
    for (int i = AUTO_SLOT + 1; i < SLOT_COUNT; ++i) {
        // The index is captured by value, as each handler has to keep its own slot after the loop
        // has moved on.
        if (slots[i].btn) _connections += slots[i].btn->onClick.Connect([this, i] { OnSlotClicked(i); });
    }
}

void SaveSlotUI::ShowSaveMode()
{
    // Outside a running game there is nothing to save, and the panel and its mode stay as they
    // are.
    if (!_gameManager || _gameManager->CurrentState() != GameState::Playing) return;
    _mode = Mode::Save;
    ui::SetText(panelTitle, "保存游戏");

    const TimeManager* clock = FindObjectOfType<TimeManager>();
    const StatManager* stats = FindObjectOfType<StatManager>();
    engine::WallClock* wall = scene().services().clock;
    SlotRow& live = slots[AUTO_SLOT];
    // In save mode this row shows the game as it stands now, not the stored automatic save. Values
    // whose source is absent are passed as 0, which ShowDetails treats as no time for the two tick
    // fields.
    ShowDetails(live, {clock ? clock->CurrentDay() : 0, stats ? stats->Money() : 0, _gameManager->GameStartTimeTicks(),
                       wall ? wall->UtcNowTicks() : 0});
    SetButton(live, false, "-");

    RefreshManualSlots();
    for (int i = AUTO_SLOT + 1; i < SLOT_COUNT; ++i) SetButton(slots[i], true, SAVE_HERE);
    ui::SetShown(lockOverlay, false);
    ui::SetShown(panelRoot, true);
}

void SaveSlotUI::ShowLoadMode()
{
    _mode = Mode::Load;
    ui::SetText(panelTitle, "载入存档");

    SlotRow& running = slots[AUTO_SLOT];
    // A save must both exist and load; otherwise the row is shown as empty and its button is
    // disabled.
    const std::optional<SaveData> save = _saveManager && _saveManager->HasSave() ? _saveManager->Load() : std::nullopt;
    if (save) {
        ShowDetails(running, {save->currentDay, save->money, save->gameStartTimeTicks, save->saveTimeTicks});
    } else {
        ShowEmpty(running);
    }
    SetButton(running, save.has_value(), save ? "载入" : "无存档");

    // This fills the details of the manual rows but leaves their buttons alone, so each mode sets
    // those itself afterwards.
    RefreshManualSlots();
    for (int i = AUTO_SLOT + 1; i < SLOT_COUNT; ++i) {
        const bool stored = _saveManager && _saveManager->HasSlot(i);
        SetButton(slots[i], stored, stored ? "载入" : "空槽位");
    }
    ui::SetShown(lockOverlay, false);
    ui::SetShown(panelRoot, true);
}

void SaveSlotUI::ClosePanel()
{
    // Reset before listeners are told, so that a pending overwrite answer or saved note finds the
    // save mode over.
    _mode = Mode::None;
    ui::SetShown(panelRoot, false);
    OnPanelClosed.Emit();
}

void SaveSlotUI::OnSlotClicked(int slotIndex)
{
    if (_mode == Mode::Load) {
        DoLoadFromSlot(slotIndex);
    } else if (_mode == Mode::Save && slotIndex != AUTO_SLOT) {
        const std::optional<SaveSlotInfo> filled = _saveManager ? _saveManager->LoadSlotInfo(slotIndex) : std::nullopt;
        // The question is asked just for a slot with valid contents and when a handler is set;
        // without a handler the slot is overwritten at once.
        if (filled && filled->IsValid() && askBeforeOverwrite) {
            askBeforeOverwrite(slotIndex, *filled, [this, slotIndex] {
                // The answer may come after the panel was closed or switched to loading, and then
                // nothing is written.
                if (_mode == Mode::Save) DoSaveToSlot(slotIndex);
            });
            return;
        }
        DoSaveToSlot(slotIndex);
    }
}

void SaveSlotUI::DoSaveToSlot(int index)
{
    if (!_gameManager || !_saveManager) return;
    const SaveData data = _gameManager->CaptureSaveData();
    // A capture that does not count as a save is dropped here, before it could replace what the
    // slot holds.
    if (!data.HasSave()) return;
    _saveManager->SaveSlot(index, data, _gameManager->GameStartTimeTicks());
    engine::Log::Info("[SaveSlot] 已保存到槽位 {0} (Day {1})", index, data.currentDay);
    RefreshManualSlots();
    // The earlier note for this slot is stopped first, or its timer would put the old label back
    // while the new note should still be showing.
    _savedNotes[index].Stop();
    _savedNotes[index] = StartSequence(ShowSavedNote(index));
    OnSlotSaved.Emit(index);
}

engine::Sequence SaveSlotUI::ShowSavedNote(int index)
{
    ui::SetText(slots[index].btnLabel, SAVED);
    co_await engine::WaitSeconds{SAVED_NOTE_SECONDS};
    // During the wait the panel may have moved to load mode, where this button carries a different
    // label that must not be overwritten.
    if (_mode == Mode::Save) ui::SetText(slots[index].btnLabel, SAVE_HERE);
}

// Chooses the save but does not put it into the game itself. A manual slot is first promoted to
// the automatic save, so after either path the chosen progress is the running save; an empty slot
// ends the call with the panel still open.
void SaveSlotUI::DoLoadFromSlot(int slotIndex)
{
    if (!_saveManager) return;
    if (slotIndex == AUTO_SLOT) {
        if (!_saveManager->HasSave()) return;
    } else {
        if (!_saveManager->HasSlot(slotIndex)) return;
        _saveManager->PromoteSlotToAuto(slotIndex);
    }
    engine::Log::Info("[SaveSlot] 从槽位 {0} 载入", slotIndex);
    // Listeners hear of the load before the closing, since ClosePanel sends its own signal.
    OnSlotLoaded.Emit(slotIndex);
    ClosePanel();
}

void SaveSlotUI::RefreshManualSlots()
{
    for (int i = AUTO_SLOT + 1; i < SLOT_COUNT; ++i) {
        const std::optional<SaveSlotInfo> info = _saveManager ? _saveManager->LoadSlotInfo(i) : std::nullopt;
        // A slot that cannot be read, or whose contents are not valid, looks the same as one never
        // used.
        if (!info || !info->IsValid()) {
            ShowEmpty(slots[i]);
            continue;
        }
        ShowDetails(slots[i], {info->data.currentDay, info->data.money, info->startTimeTicks, info->lastSaveTimeTicks});
    }
}

void SaveSlotUI::ShowDetails(SlotRow& row, const SlotDetails& details)
{
    const std::string dayText = "存活天数: " + std::to_string(details.day);
    ui::SetText(row.day, dayText);
    // With no start time this line repeats the day count, so day 12 shows 存活天数: 12 twice; with no
    // save time the line below is blank.
    ui::SetText(row.startTime, details.startTicks > 0 ? "开始: " + LocalTime(details.startTicks) : dayText);
    ui::SetText(row.lastSave, details.lastSaveTicks > 0 ? "存档: " + LocalTime(details.lastSaveTicks) : "");
    ui::SetText(row.money, "金钱: ¥" + std::to_string(details.money));
    ui::SetShown(row.empty, false);
    ui::SetShown(row.info, true);
}

void SaveSlotUI::ShowEmpty(SlotRow& row)
{
    // The old details stay in their labels but are hidden with the info group, and ShowDetails
    // rewrites them before showing it again.
    ui::SetShown(row.info, false);
    ui::SetShown(row.empty, true);
}

void SaveSlotUI::SetButton(SlotRow& row, bool interactable, const std::string& label)
{
    ui::SetInteractable(row.btn, interactable);
    ui::SetText(row.btnLabel, label);
}

// Converts stored ticks to the player's local time; without a clock it returns an empty string
// rather than an unconverted time.
std::string SaveSlotUI::LocalTime(std::int64_t utcTicks) const
{
    engine::WallClock* wall = scene().services().clock;
    if (!wall) return {};
    return wall->ToLocal(engine::DateTime::FromTicks(utcTicks)).Format("yyyy/MM/dd HH:mm");
}

}  // namespace game
