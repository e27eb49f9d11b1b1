#pragma once
// The one screen controller of the game: it owns every panel, label, button and picture of
// the game screen, bound by name from the scene file. Its operations are spread over files
// by concern: wiring and scene start (GameUI.cpp), the heads-up strip (GameUIHud.cpp), the
// event card (GameUIEventCard.cpp), result panels and their continuations
// (GameUIResults.cpp), change rows (GameUIChanges.cpp), day and work summaries
// (GameUISummary.cpp), and the menu half: main menu and introduction (GameUIMenu.cpp),
// after-work settlement (GameUISettlement.cpp), prompts (GameUIPrompts.cpp), endings
// (GameUIEndings.cpp), achievements (GameUIAchievements.cpp), calendar and colleague panels
// (GameUICalendar.cpp), save slots (GameUISaveSlots.cpp).

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "buff/FortuneResult.h"
#include "core/GameScreen.h"
#include "core/NpcDef.h"
#include "core/WorkSettlement.h"
#include "data/ChoiceOption.h"
#include "data/EventData.h"
#include "engine/Component.h"
#include "engine/OrderedMap.h"
#include "engine/Signal.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Container.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/WidgetTemplate.h"
#include "engine/widgets/WidgetUser.h"
#include "ui/EndInfo.h"
#include "ui/StatBarUI.h"

namespace game {

class GameManager;
class EventManager;
class TimeManager;
class StatManager;
class AchievementManager;
class SaveManager;
class NPCManager;
class SaveSlotUI;
class TimeClockDisplay;
class LifeStatDisplay;
class AttriIcons;
class StatChangeRow;

class GameUI : public engine::Component, public engine::widgets::WidgetUser, public GameScreen {
public:
    using Panel = engine::widgets::Panel;
    using Label = engine::widgets::Label;
    using Button = engine::widgets::Button;
    using Image = engine::widgets::Image;
    using Slider = engine::widgets::Slider;
    using Container = engine::widgets::Container;
    using Template = engine::widgets::WidgetTemplate;
    using Picture = engine::widgets::Picture;

    // Stat groups of the change rows; every other key is a hidden stat.
    static const std::vector<std::string> LifeStats;
    static const std::vector<std::string> WorkStats;
    static const std::vector<std::string> MoneyStats;

    // --- content
    std::string endingCsv;

    // --- main menu
    Panel* mainMenuPanel = nullptr;
    Button* btnStartGame = nullptr;
    Button* btnContinue = nullptr;
    Button* btnAchievements = nullptr;
    Label* mainMenuHintText = nullptr;

    // --- introduction
    Panel* startGamePanel = nullptr;
    Panel* letterPanel = nullptr;
    Button* btnLetterSend = nullptr;
    Panel* petitionPanel1 = nullptr;
    Button* btnPetition1Next = nullptr;
    Panel* petitionPanel2 = nullptr;
    Button* btnPetition2Next = nullptr;
    Panel* enterPanel = nullptr;
    Button* btnEnterStart = nullptr;
    Button* btnSkipCG = nullptr;

    // --- heads-up display
    // The strip itself: the scene starts it hidden, as it belongs to a running game.
    Panel* hudPanel = nullptr;
    Label* dateText = nullptr;
    Label* weekText = nullptr;
    Label* timeText = nullptr;
    Label* weatherText = nullptr;
    Label* siteText = nullptr;
    Image* siteImage = nullptr;
    std::vector<StatBarUI> statBars;
    Label* salaryText = nullptr;
    Label* buffStatusText = nullptr;
    Button* btnResign = nullptr;
    Button* btnSave = nullptr;

    // --- event card
    Panel* eventPanel = nullptr;
    Label* eventTitleText = nullptr;
    Label* eventDescText = nullptr;
    Image* eventImage = nullptr;
    Image* specialEventIcon = nullptr;
    Button* btnYes = nullptr;
    Label* btnYesLabel = nullptr;
    Label* btnYesTime = nullptr;
    Label* btnYesMoney = nullptr;
    Button* btnNo = nullptr;
    Label* btnNoLabel = nullptr;
    Label* btnNoTime = nullptr;
    Label* btnNoMoney = nullptr;
    Button* btnRandom = nullptr;

    // --- shared confirmation panel
    Panel* continueConfirmPanel = nullptr;
    Label* continueConfirmText = nullptr;
    Label* continueConfirmBtnLabel = nullptr;
    Button* btnConfirmContinue = nullptr;
    Button* btnCancelContinue = nullptr;
    Label* continueConfirmTitle = nullptr;
    Label* continueConfirmTips = nullptr;
    Label* continueConfirmCancelLabel = nullptr;

    // --- colleague information panel
    Panel* npcInfoPanel = nullptr;
    Image* npcInfoPic = nullptr;
    Label* npcInfoNameText = nullptr;
    Label* npcInfoTitleText = nullptr;
    Label* npcInfoRelationText = nullptr;
    Slider* npcInfoRelationSlider = nullptr;
    Label* npcInfoDesText = nullptr;
    Button* npcInfoCloseBtn = nullptr;

    // --- save slots (the panel's component; bound once it exists)
    SaveSlotUI* saveSlotPanel = nullptr;

    // --- colleague strip of the card
    Image* eventNpcPic = nullptr;
    Label* eventNpcNameText = nullptr;
    Label* eventNpcPosText = nullptr;
    Label* eventNpcRelationText = nullptr;
    Slider* eventNpcRelationSlider = nullptr;

    // --- result panels
    Button* btnCloseResult = nullptr;
    Button* btnCloseSpecialResult = nullptr;
    Panel* specialResultPanel = nullptr;
    Image* specialResultImage = nullptr;
    Label* specialResultTitleText = nullptr;
    Label* specialResultDescText = nullptr;
    Container* specialChangeContainer = nullptr;
    Panel* resultPanel = nullptr;
    Label* resultText = nullptr;
    Label* resultTitleText = nullptr;
    Label* resultDesText = nullptr;
    Image* resultImage = nullptr;
    Label* tipsText = nullptr;

    // --- display widgets
    TimeClockDisplay* timeClockDisplay = nullptr;
    LifeStatDisplay* lifeStatDisplay = nullptr;

    // --- change rows
    Container* changeContainer = nullptr;
    Container* workContainer = nullptr;
    Container* moneyContainer = nullptr;
    Container* otherContainer = nullptr;
    Container* npcContainer = nullptr;
    const Template* workStatTemplate = nullptr;
    const Template* workRatingTemplate = nullptr;
    const Template* moneyTemplate = nullptr;
    const Template* hiddenTemplate = nullptr;
    const Template* npcTemplate = nullptr;
    const Template* statChangeTemplate = nullptr;
    AttriIcons* attriIcons = nullptr;

    // --- day summary
    Panel* daySummaryPanel = nullptr;
    Label* daySummaryText = nullptr;
    Container* daySummaryChangeContainer = nullptr;
    Button* btnNextDay = nullptr;
    Label* daySummaryYesNoText = nullptr;

    // --- after-work settlement
    Panel* offWorkPanel = nullptr;
    Label* offWorkTitle = nullptr;
    Container* offWorkWorkStatContainer = nullptr;
    Container* offWorkRatingContainer = nullptr;
    Label* offWorkSummaryText = nullptr;
    Label* offWorkDaySalaryText = nullptr;
    Label* offWorkBaseSalaryText = nullptr;
    Label* offWorkBonusSalaryText = nullptr;
    Label* offWorkTotalSalaryText = nullptr;
    Label* offWorkMoneyChangeText = nullptr;
    Label* offWorkOutstandingText = nullptr;
    Button* btnOffWorkConfirm = nullptr;
    Button* btnOffWorkOvertime = nullptr;
    Button* btnOffWorkClose = nullptr;

    // --- game over
    Panel* gameOverPanel = nullptr;
    Label* gameOverTitle = nullptr;
    Label* gameOverDetail = nullptr;
    Image* gameOverImage = nullptr;
    Button* btnRestart = nullptr;
    Button* btnReturnToEvent = nullptr;
    Button* btnReturnToMainMenu = nullptr;
    Label* loveOverTitle = nullptr;
    Label* loveOverDesc = nullptr;
    Image* loveOverImage = nullptr;

    // --- achievements
    Panel* achievementsPanel = nullptr;
    Container* achievementsGrid = nullptr;
    const Template* achievementItemTemplate = nullptr;
    Button* btnBackFromAchievements = nullptr;
    Label* chargeTimeText = nullptr;
    Label* maxSurviveTimeText = nullptr;
    Button* btnAchieveCareer = nullptr;
    Button* btnAchieveLove = nullptr;
    Button* btnAchieveOther = nullptr;
    Label* achieveTabLabel = nullptr;

    // --- calendar
    Panel* calendarPanel = nullptr;
    Button* btnCalendar = nullptr;
    Button* btnCalendarClose = nullptr;
    Label* btnCalendarCloseLabel = nullptr;
    Image* calendarImage = nullptr;
    Label* calendarTitleText = nullptr;
    Label* calendarDateText = nullptr;
    Label* calendarWeekText = nullptr;
    Label* calendarFestivalText = nullptr;
    Label* calendarDateText0 = nullptr;
    Label* calendarMonthText = nullptr;
    Label* calendarYearText = nullptr;

    // --- run state
    engine::OrderedMap<EndInfo> endings;
    std::string _achieveFilter = "事业";
    GameManager* gameManager = nullptr;
    EventManager* eventManager = nullptr;
    TimeManager* timeManager = nullptr;
    StatManager* statManager = nullptr;
    AchievementManager* achManager = nullptr;
    SaveManager* saveManager = nullptr;
    NPCManager* npcManager = nullptr;
    EventPtr currentEvent;
    bool isAutoEvent = false;
    std::optional<std::string> _fortuneNextEventId;
    bool _confirmActionIsNewGame = false;
    bool _isLowStatWarning = false;
    bool _isSleepCheck = false;
    bool _isLunchCheck = false;
    bool _isOtherAchievement = false;
    bool _isSaveCorrupted = false;
    std::vector<std::pair<std::string, std::string>> _pendingOtherAchievements;  // title, description
    bool _closeResultRequested = false;
    std::function<void()> _onWarningConfirmed;
    std::function<void()> _onWarningCancelled;
    std::function<void()> _onSleepCheckConfirmed;
    std::function<void()> _onLunchCheckConfirmed;
    WorkSettlement _pendingSettlement;  // shown on the settlement, paid at its confirm
    bool _isOffWorkSettlement = false;
    bool _isResignConfirm = false;
    bool _isSalaryNotice = false;
    std::function<void()> _onSalaryNoticeDone;
    std::optional<NpcDef> _currentIntroNpc;
    engine::SequenceHandle _calendarAutoHide;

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

    // --- heads-up display
    void UpdateTimeDisplay();
    void UpdateStatBars();
    void UpdateSalaryDisplay();
    void UpdateBuffStatus();
    static std::string GetSiteImageName(std::string_view site);

    // --- helpers that read no state
    static int GetMoneyDelta(const ChoiceOption* opt);
    static int GetStatMax(std::string_view statName);
    static std::string StatDisplayToInternal(std::string_view display);
    static std::string FormatRelation(int value);
    static std::string GetResignAchievement(int days);

    // --- pictures by fixed folder and fallback
    std::optional<Picture> LoadEventImage(std::string_view imageName) const;
    std::optional<Picture> LoadSpecialEventImage(std::string_view imageName) const;
    std::optional<Picture> LoadFortuneImage(std::string_view imageName) const;
    std::optional<Picture> LoadNpcImage(std::string_view imageName) const;
    std::optional<Picture> LoadAchiveImage(std::string_view imageName) const;

    void ShowLunchCheckPrompt(std::function<void()> onConfirmed);
    // The low-stat warning as a notice, with nothing to choose.
    void CheckLowStatWarningPopup();

    // --- salary raises
    static std::string GetSalaryAchievementId(int increase);
    static std::string GetSalaryNoticeMessage(int increase);

    // The main menu's continue: the save slot panel in load mode, the menu hidden. False
    // without a save slot panel on the scene, so the caller can continue the running save.
    bool OpenSaveSlotsToLoad();

    // The preview of a choice's changes; nothing is applied.
    void ShowStatChanges(const ChoiceOption& opt);

protected:
    void Start() override;
    void Update() override;

private:
    // --- scene start and wiring
    void WireButtons();
    void SubscribeNotifications();
    std::optional<Picture> LoadPicture(std::string_view folder, std::string_view name,
                                       std::string_view fallback) const;

    // --- event card
    void OnChoice(bool isYes);
    void OnFortuneRoll();
    void ShowEventNpc(const std::string& npcId);
    static void SetMoneyText(Label* label, const ChoiceOption& opt);
    static std::string TimeCostLabel(const ChoiceOption& opt);
    void ShowChoiceButtons(const EventData& evt);

    // --- result panels and continuations
    void ShowChoiceResult(const ChoiceOption& c);
    void ShowFailResult(const EventPtr& evt);
    void ShowSpecialResult(const ChoiceOption& c);
    void ShowAutoResult(const EventPtr& evt);
    void ShowFortuneResult(const FortuneResult& result);
    void ClearPreview();
    void OnCloseResult();
    void SetResultPanelOpen(bool open);
    engine::WaitUntil WaitForClose(bool honourLowStatWarning);
    engine::Sequence AutoAdvance(EventPtr evt);
    engine::Sequence ProcessAfterResult(bool isYes);
    engine::Sequence ProcessAfterFail(EventPtr evt);
    engine::Sequence ProcessAfterSpecialResult(bool isYes);
    engine::Sequence ProcessAfterFortune();
    engine::Sequence ProcessWorkSummary();
    void RestoreChoiceButtons();

    // --- change rows
    void ShowStatChangesAuto(const std::vector<StatModifier>& modifiers, const std::string& npcRelation,
                             int timeCost);
    void ClearChangeRows();
    static void ClearContainer(Container* container);
    void ShowBuffTips(const std::vector<StatModifier>& modifiers);
    void UpdateTimeClock(int deltaMinutes);
    void UpdateLifeStats(const std::vector<StatModifier>& modifiers);
    void SpawnWorkRows(const std::vector<StatModifier>& modifiers, Container* into = nullptr);
    void SpawnMoneyRow(const std::vector<StatModifier>& modifiers, Container* into = nullptr);
    void SpawnOtherRows(const std::vector<StatModifier>& modifiers, Container* into = nullptr);
    void SpawnNpcRows(const std::string& npcRelation, Container* into = nullptr);
    // A group's row under `into`, else its own container, else the general one; from its own
    // template, else the general one. Null when a piece is missing or the row has no setup.
    StatChangeRow* SpawnRow(Container* own, const Template* ownTemplate, Container* into) const;
    bool HasAnyStatTemplate() const;

    // --- day and work summary
    void ShowWorkSummary(int workProgress);
    void OnNextDayClicked();

    // --- keys the widgets leave to the screen
    void CloseTopmostPanel();

    // --- main menu and introduction
    void RefreshMainMenu();
    void OnStartGame();
    void ShowStartGamePanel();
    void OnLetterSend();
    void OnPetition1Next();
    void OnPetition2Next();
    void OnEnterStart();
    void OnSkipCG();
    void TurnIntroPage(Panel* from, Panel* to);
    void BeginNewGameAfterIntro();
    void OnClickContinue();
    void ShowContinueConfirmPanel(const std::string& message, bool isNewGame);
    void HideContinueConfirmPanel();
    void OnConfirmContinue();
    void OnCancelContinue();
    void OnConfirmSaveCorrupted();
    // The shared panel as a prompt: tips hidden, the cancel button only with a cancel label.
    void ShowConfirmPrompt(const char* title, const char* text, const char* confirmLabel, const char* cancelLabel);
    // Hides the panel and brings back the cancel button the next question expects.
    void CloseConfirmPrompt();

    // --- save slots
    void OnSaveClicked();
    void OnSaveSlotLoaded(int slotIndex);
    void OnSaveSlotPanelClosed();

    // --- after-work settlement, salary notices, achievement pop-ups
    void OnOffWorkConfirm();
    void OnOffWorkOvertime();
    void SpawnOffWorkRow(Container* container, const Template* rowTemplate, const std::string& statName, int value,
                         int maxVal);
    void SpawnOffWorkRatingRow(Container* container, const Template* rowTemplate, const std::string& statName,
                               int value, int maxVal);
    void CheckOtherAchievements();
    void CollectIf(bool condition, const std::string& endingId, const std::string& title, const std::string& desc);
    void ShowSalaryIncreaseNotice(int increase, const std::string& achievementId, std::function<void()> onDone);
    void OnConfirmSalaryNotice();
    void ContinueOffWorkFlow();
    void ShowPendingAchievementPopup();
    void OnConfirmOtherAchievement();
    void ContinueOffWorkFlow_AfterAchieve();

    // --- prompts before an event
    void OnConfirmLowStatWarning();
    void OnCancelLowStatWarning();
    void OnConfirmSleepCheck();
    void OnConfirmLunchCheck();

    // --- endings, game over, resignation
    void LoadEndingsFromCsv();
    void OnRestartClicked();
    void OnReturnToEventClicked();
    void OnReturnToMainMenuClicked();
    void OnResignClicked();
    void OnResignContinue();
    void OnResignConfirm();

    // --- achievements screen
    void OnShowAchievements();
    void OnBackFromAchievements();
    void RefreshAchievements();
    void SpawnCard(const EndInfo& info, bool unlocked);

    // --- calendar and colleague panels
    void OnCalendarBtnClicked();
    void HideCalendar();
    engine::Sequence CalendarAutoHide();
    void ShowNpcInfoPanel(const NpcDef& def);
    void OnNpcInfoClose();

    engine::widgets::Canvas* _canvas = nullptr;
    engine::ConnectionList _connections;
};

}  // namespace game
