#pragma once
// The game screen: the seam the game core talks to (GameScreen) over the panels of the scene.
// It keeps only what the panels share: which one is on top, the order of the questions on the
// shared confirmation panel, the flows that lead from one panel to the next, and the calls
// down into the panels. The panels are listed once, in `Panels`; each binds its own widgets.
// Flows of a card and its result are in GameUIFlows.cpp, the questions in GameUIQuestions.cpp.

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/GameScreen.h"
#include "engine/Component.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/WidgetUser.h"
#include "ui/ScreenContext.h"
#include "ui/panels/Achievements.h"
#include "ui/panels/Calendar.h"
#include "ui/panels/ChangePreview.h"
#include "ui/panels/DaySummary.h"
#include "ui/panels/EventCard.h"
#include "ui/panels/GameOver.h"
#include "ui/panels/HudStrip.h"
#include "ui/panels/Introduction.h"
#include "ui/panels/MainMenu.h"
#include "ui/panels/NpcInfo.h"
#include "ui/panels/PromptPanel.h"
#include "ui/panels/ResultPanel.h"
#include "ui/panels/SettingsPanel.h"
#include "ui/panels/Settlement.h"

namespace game {

class SaveSlotUI;
struct EventTable;
struct SaveSlotInfo;

class GameUI : public engine::Component, public engine::widgets::WidgetUser, public GameScreen {
public:
    using Panels = std::tuple<HudStrip, EventCard, ResultPanel, ChangePreview, DaySummary, Settlement, PromptPanel,
                              MainMenu, Introduction, GameOver, Achievements, Calendar, NpcInfo, SettingsPanel>;

    GameUI();

    std::string endingCsv;
    EventPtr currentEvent;
    // A result shows its changes (nothing is applied yet), for a sound that matches them.
    engine::Signal<const std::vector<StatModifier>&> OnResultShown;
    bool isAutoEvent = false;

    template <class P>
    P& panel()
    {
        return std::get<P>(_panels);
    }

    void Configure(engine::ComponentSettings& settings) override;
    void BindWidgets(engine::widgets::WidgetBinder& b) override;

    // --- the core's screen seam
    void ShowEvent(const EventPtr& evt) override;
    void UpdateAll() override;
    void ShowCalendar(bool isFirstDay) override;
    void ShowDaySummary(int day, StatManager& stats) override;
    void ShowGameOver(const std::string& reason, int days, StatManager& stats, AchievementManager& ach) override;
    void ShowSaveCorruptedNotice() override;
    void UpdateSiteDisplay() override;
    void StartWorkSummary(int workProgress) override;
    void ShowOffWorkSettlement() override;
    void ShowSleepCheckPrompt(std::function<void()> onConfirmed) override;
    void ShowLowStatWarningBeforeEvent(StatManager& stats, std::function<void()> onConfirmed,
                                       std::function<void()> onCancelled) override;

    void ShowLunchCheckPrompt(std::function<void()> onConfirmed);
    // The question on the confirmation panel; null when none is open.
    const Prompt* ShowingPrompt() const { return _context.prompts.Showing(); }
    // The low-stat warning as a notice, with nothing to choose.
    void CheckLowStatWarningPopup();
    // The preview of a choice's changes; nothing is applied.
    void ShowStatChanges(const ChoiceOption& opt);

    // After the scheduler took a table read again while the run goes on (a designer's edit):
    // the endings are read again and the card waiting for an answer is drawn from its new row.
    // A card that `previous` had and the new table lacks is taken off, the day going on as a
    // continue does for a removed card; its id is returned.
    std::optional<std::string> AfterTablesReloaded(const EventTable& previous);

protected:
    void Start() override;
    void Update() override;

private:
    template <class F>
    void ForEachPanel(F f)
    {
        std::apply([&f](auto&... p) { (f(p), ...); }, _panels);
    }
    void WireAcrossPanels();
    void LoadEndingsFromCsv();
    void CloseTopmostPanel();
    void CloseAchievements();

    // --- card and result flows
    void OnChoice(bool isYes);
    void OnFortuneRoll();
    void ShowChoiceResult(const ChoiceOption& c);
    void ShowSpecialResult(const ChoiceOption& c);
    void ShowAutoResult(const EventPtr& evt);
    void ShowPreview(const std::vector<StatModifier>& modifiers, const std::string& npcRelation, int timeCost);
    void ClearChangeRows();
    engine::WaitUntil WaitForClose(bool honourLowStatWarning);
    // Waits for the close (or the low-stat answer), hides the result, then waits a frame.
    engine::Sequence CloseResult(bool restoreChoices);
    engine::Sequence AutoAdvance(EventPtr evt);
    engine::Sequence ProcessAfterResult(bool isYes);
    engine::Sequence ProcessAfterFail(EventPtr evt);
    engine::Sequence ProcessAfterSpecialResult(bool isYes);
    engine::Sequence ProcessAfterFortune();
    engine::Sequence ProcessWorkSummary();
    // The answer to the card on screen, to the game controller.
    void HandAnswerOn(bool isYes);

    // --- questions and the panels they lead to
    void OnStartGame();
    void OnContinue();
    void OnResignClicked();
    void OnNpcFirstMeeting(const NpcDef& def);
    void OnSaveSlotLoaded(int slotIndex);
    void OnSaveSlotPanelClosed();
    void AskBeforeOverwrite(int slot, const SaveSlotInfo& filled, std::function<void()> overwrite);

    ScreenContext _context;
    Panels _panels;
    SaveSlotUI* _saveSlots = nullptr;
    std::optional<std::string> _fortuneNextEventId;
    engine::widgets::Canvas* _canvas = nullptr;
    engine::ConnectionList _connections;
};

}  // namespace game
