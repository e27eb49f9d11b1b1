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
    wire(panel<Achievements>().btnBackFromAchievements, [this] { CloseAchievements(); });
    if (_saveSlots) {
        _connections += _saveSlots->OnSlotLoaded.Connect([this](int slot) { OnSaveSlotLoaded(slot); });
        _connections += _saveSlots->OnPanelClosed.Connect([this] { OnSaveSlotPanelClosed(); });
        _saveSlots->askBeforeOverwrite = [this](int slot, const SaveSlotInfo& filled, std::function<void()> overwrite) {
            AskBeforeOverwrite(slot, filled, std::move(overwrite));
        };
    }
    if (_context.eventManager) {
        _connections += _context.eventManager->OnTableUnreadable.Connect(
            [&menu](const std::string& table) { menu.TellTableUnreadable(table); });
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
// leaves the main menu or a question that must be answered. Like a tap, it waits out the appear
// guard of the panel on top, so a quick second Escape never closes what the first one led to.
void GameUI::Update()
{
    if (!_canvas || !_canvas->GetKeyDown(engine::widgets::Key::Escape)) return;
    if (_canvas->input().KeyGuardLeft() > 0.0) return;
    CloseTopmostPanel();
}

void GameUI::CloseTopmostPanel()
{
    // A question is answered by its own buttons only: Escape never resigns, overwrites a slot
    // or starts a new game over a save.
    if (_context.prompts.Showing()) return;
    if (panel<Calendar>().Shown()) return panel<Calendar>().Hide();
    if (_saveSlots && _saveSlots->CurrentMode() != SaveSlotUI::Mode::None) return _saveSlots->ClosePanel();
    if (panel<NpcInfo>().Shown()) return panel<NpcInfo>().Close();
    if (panel<SettingsPanel>().Shown()) return panel<SettingsPanel>().Close();
    if (panel<Achievements>().Shown()) return CloseAchievements();
    if (panel<HudStrip>().MenuShown()) return panel<HudStrip>().CloseMenu();
    panel<ResultPanel>().CloseFromKey();
}

void GameUI::CloseAchievements()
{
    panel<Achievements>().Close();
    MainMenu& menu = panel<MainMenu>();
    menu.SetShown(true);
    menu.Refresh();
}

void GameUI::UpdateAll() { panel<HudStrip>().UpdateAll(); }

void GameUI::UpdateSiteDisplay() { panel<HudStrip>().UpdateSiteDisplay(); }

void GameUI::ShowCalendar(bool isFirstDay)
{
    // The page opens a day, never the end of a run.
    const GameManager* game = _context.gameManager;
    if (game && game->CurrentState() == GameState::GameOver) return;
    panel<Calendar>().Show(isFirstDay);
}

void GameUI::ShowDaySummary(int day, StatManager& stats) { panel<DaySummary>().Show(day, stats); }

void GameUI::ShowOffWorkSettlement() { panel<Settlement>().Show(); }

void GameUI::ShowGameOver(const std::string& reason, int days, StatManager& stats, AchievementManager& ach)
{
    panel<GameOver>().Show(reason, days, stats, ach);
    panel<Calendar>().Hide();
    panel<EventCard>().SetShown(false);
    panel<ResultPanel>().HideResult();
}

void GameUI::OnSaveSlotLoaded(int slotIndex)
{
    engine::Log::Info("[GameUI] 从槽位 {0} 载入存档", slotIndex);
    MainMenu& menu = panel<MainMenu>();
    menu.SetShown(false);
    if (_saveSlots) ui::SetShown(_saveSlots->panelRoot, false);
    // The continue shows what the save left: a card, a question, a summary.
    if (_context.gameManager) _context.gameManager->ContinueGame();
}

// Closed without loading: back to the card it was opened over, or to the menu it was opened
// from. After a load the continued game is on screen already (a day-end save shows the day
// summary, with no card).
void GameUI::OnSaveSlotPanelClosed()
{
    const GameManager* game = _context.gameManager;
    const GameState state = game ? game->CurrentState() : GameState::InMenu;
    if (state == GameState::InMenu) {
        panel<MainMenu>().SetShown(true);
    } else if (state == GameState::Playing && currentEvent) {
        panel<EventCard>().SetShown(true);
    }
}

void GameUI::OnNpcFirstMeeting(const NpcDef& def)
{
    if (!panel<NpcInfo>().Show(def)) return;
    panel<EventCard>().SetShown(false);
    panel<ResultPanel>().HideResult();
}

}  // namespace game
