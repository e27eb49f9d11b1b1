#include "ui/GameUI.h"

#include "core/AchievementManager.h"
#include "core/GameManager.h"
#include "core/NPCManager.h"
#include "core/SaveManager.h"
#include "core/StatManager.h"
#include "core/TimeManager.h"
#include "data/EndingsTable.h"
#include "engine/ComponentSettings.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/widgets/WidgetBinder.h"
#include "event/EventManager.h"
#include "ui/panels/SaveSlotUI.h"
#include "ui/widgets/WidgetOps.h"

namespace game {

GameUI::GameUI()
{
    _context.host = this;
    _context.screen = this;
    ForEachPanel([this](ScreenPanel& p) { p.Attach(_context); });
}

void GameUI::Configure(engine::ComponentSettings& settings) { settings.Read("endingCsv", endingCsv); }

void GameUI::BindWidgets(engine::widgets::WidgetBinder& b)
{
    _context.rows.BindFields(b);
    ForEachPanel([&b](auto& p) {
        p.BindFields(b);
        p.BindMore(b);
    });
}

void GameUI::Start()
{
    LoadEndingsFromCsv();

    _context.gameManager = FindObjectOfType<GameManager>();
    _context.eventManager = FindObjectOfType<EventManager>();
    _context.timeManager = FindObjectOfType<TimeManager>();
    _context.statManager = FindObjectOfType<StatManager>();
    _context.achManager = FindObjectOfType<AchievementManager>();
    _context.saveManager = FindObjectOfType<SaveManager>();
    _context.npcManager = FindObjectOfType<NPCManager>();
    ChangeRows& rows = _context.rows;
    if (!rows.attriIcons) rows.attriIcons = FindObjectOfType<AttriIcons>();
    rows.stats = _context.statManager;
    rows.npcs = _context.npcManager;
    rows.resources = scene().services().resources;
    _canvas = FindObjectOfType<engine::widgets::Canvas>();
    _saveSlots = FindObjectOfType<SaveSlotUI>();

    ForEachPanel([](auto& p) { p.Wire(); });
    WireAcrossPanels();
    ForEachPanel([](auto& p) { p.OnSceneStart(); });
    if (!panel<MainMenu>().Exists() && _context.gameManager) _context.gameManager->StartNewGame();
}

void GameUI::WireAcrossPanels()
{
    auto wire = [this](engine::widgets::Button* button, std::function<void()> handler) {
        if (button) _connections += button->onClick.Connect(std::move(handler));
    };
    EventCard& card = panel<EventCard>();
    MainMenu& menu = panel<MainMenu>();
    wire(card.btnYes, [this] { OnChoice(true); });
    wire(card.btnNo, [this] { OnChoice(false); });
    wire(card.btnRandom, [this] { OnFortuneRoll(); });
    wire(panel<HudStrip>().btnResign, [this] { OnResignClicked(); });
    wire(panel<HudStrip>().btnSave, [this, &card] {
        if (!_saveSlots) return;
        _saveSlots->ShowSaveMode();
        card.SetShown(false);
    });
    wire(menu.btnStartGame, [this] { OnStartGame(); });
    wire(menu.btnContinue, [this] { OnContinue(); });
    wire(menu.btnAchievements, [this, &menu] {
        menu.SetShown(false);
        panel<Achievements>().Open();
    });
    wire(panel<SettingsPanel>().btnMenuSettings, [this, &menu] {
        menu.SetShown(false);
        panel<SettingsPanel>().Open([&menu] {
            menu.SetShown(true);
            menu.Refresh();
        });
    });
    wire(panel<Achievements>().btnBackFromAchievements, [this, &menu] {
        panel<Achievements>().Close();
        menu.SetShown(true);
        menu.Refresh();
    });
    if (_saveSlots) {
        _connections += _saveSlots->OnSlotLoaded.Connect([this](int slot) { OnSaveSlotLoaded(slot); });
        _connections += _saveSlots->OnPanelClosed.Connect([this] { OnSaveSlotPanelClosed(); });
    }
    if (_context.npcManager) {
        _connections += _context.npcManager->OnNpcFirstMeeting.Connect([this](const NpcDef& def) { OnNpcFirstMeeting(def); });
    }
}

void GameUI::LoadEndingsFromCsv()
{
    _context.endings.Clear();
    if (endingCsv.empty()) return;
    const engine::ResourceLookup* resources = scene().services().resources;
    std::optional<std::string> table = resources ? resources->ReadText(endingCsv) : std::nullopt;
    if (!table) {
        engine::Log::Warning("GameUI: cannot read \"{}\"", engine::text::EscapeForLog(endingCsv));
        return;
    }
    _context.endings = ReadEndingsTable(*table);
}

// Escape, the phone's back gesture: closes the topmost panel that has a way out, and never
// leaves the main menu or a question that must be answered.
void GameUI::Update()
{
    if (_canvas && _canvas->GetKeyDown(engine::widgets::Key::Escape)) CloseTopmostPanel();
}

void GameUI::CloseTopmostPanel()
{
    if (panel<Calendar>().Shown()) return panel<Calendar>().Hide();
    if (panel<NpcInfo>().Shown()) return panel<NpcInfo>().Close();
    panel<ResultPanel>().CloseFromKey();
}

void GameUI::UpdateAll() { panel<HudStrip>().UpdateAll(); }

void GameUI::UpdateSiteDisplay() { panel<HudStrip>().UpdateSiteDisplay(); }

void GameUI::ShowCalendar(bool isFirstDay) { panel<Calendar>().Show(isFirstDay); }

void GameUI::ShowDaySummary(int day, StatManager& stats) { panel<DaySummary>().Show(day, stats); }

void GameUI::ShowOffWorkSettlement() { panel<Settlement>().Show(); }

void GameUI::ShowGameOver(const std::string& reason, int days, StatManager& stats, AchievementManager& ach)
{
    panel<GameOver>().Show(reason, days, stats, ach);
    panel<EventCard>().SetShown(false);
    panel<ResultPanel>().HideResult();
}

void GameUI::OnSaveSlotLoaded(int slotIndex)
{
    engine::Log::Info("[GameUI] 从槽位 {0} 载入存档", slotIndex);
    MainMenu& menu = panel<MainMenu>();
    menu.SetShown(false);
    if (_saveSlots) ui::SetShown(_saveSlots->panelRoot, false);
    if (!_context.gameManager) return;
    _context.gameManager->ContinueGame();
    menu.SetShown(false);
    panel<EventCard>().SetShown(true);
}

void GameUI::OnSaveSlotPanelClosed()
{
    const bool playing = _context.gameManager && _context.gameManager->CurrentState() == GameState::Playing;
    if (playing) {
        panel<EventCard>().SetShown(true);
    } else {
        panel<MainMenu>().SetShown(true);
    }
}

void GameUI::OnNpcFirstMeeting(const NpcDef& def)
{
    if (!panel<NpcInfo>().Show(def)) return;
    panel<EventCard>().SetShown(false);
    panel<ResultPanel>().HideResult();
}

}  // namespace game
