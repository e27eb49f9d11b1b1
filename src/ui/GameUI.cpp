/*
 * Connects the game screen to its scene and to the game's managers, and finds pictures for the
 * other screen code. BindWidgets ties scene names to the member pointers; Start then looks up the
 * managers, connects buttons and notifications, and puts the screen in its opening state. From
 * there control arrives through signals, whose handlers act on the shared pointers and flags of
 * the class. The picture loaders try the wanted name first and then a default in a fixed folder.
 */
#include "ui/GameUI.h"

#include "core/AchievementManager.h"
#include "core/GameManager.h"
#include "core/NPCManager.h"
#include "core/SaveManager.h"
#include "core/StatManager.h"
#include "core/TimeManager.h"
#include "engine/ComponentSettings.h"
#include "engine/Scene.h"
#include "engine/widgets/WidgetBinder.h"
#include "event/EventManager.h"
#include "ui/AttriIcons.h"
#include "ui/LifeStatDisplay.h"
#include "ui/SaveSlotUI.h"
#include "ui/TimeClockDisplay.h"
#include "ui/WidgetOps.h"

namespace game {

const std::vector<std::string> GameUI::LifeStats = {"Power", "Spirit", "Health"};
const std::vector<std::string> GameUI::WorkStats = {"WorkProgress", "WorkStatus", "WorkQuality", "Performance"};
const std::vector<std::string> GameUI::MoneyStats = {"Money", "Salary", "DaySalary"};

void GameUI::Configure(engine::ComponentSettings& settings) { settings.Read("endingCsv", endingCsv); }

// The quoted strings are the names the scene file uses, so changing one means changing the scene
// with it, while a member can be renamed freely. Pointers start out null, and the code below
// checks them before use, so it copes with a scene that lacks a widget. The save slot panel is not
// bound here; Start searches for it.
void GameUI::BindWidgets(engine::widgets::WidgetBinder& b)
{
    b.Bind("mainMenuPanel", mainMenuPanel);
    b.Bind("btnStartGame", btnStartGame);
    b.Bind("btnContinue", btnContinue);
    b.Bind("btnAchievements", btnAchievements);
    b.Bind("mainMenuHintText", mainMenuHintText);
    b.Bind("startGamePanel", startGamePanel);
    b.Bind("letterPanel", letterPanel);
    b.Bind("btnLetterSend", btnLetterSend);
    b.Bind("petitionPanel1", petitionPanel1);
    b.Bind("btnPetition1Next", btnPetition1Next);
    b.Bind("petitionPanel2", petitionPanel2);
    b.Bind("btnPetition2Next", btnPetition2Next);
    b.Bind("enterPanel", enterPanel);
    b.Bind("btnEnterStart", btnEnterStart);
    b.Bind("btnSkipCG", btnSkipCG);
    b.Bind("hudPanel", hudPanel);
    b.Bind("dateText", dateText);
    b.Bind("weekText", weekText);
    b.Bind("timeText", timeText);
    b.Bind("weatherText", weatherText);
    b.Bind("siteText", siteText);
    b.Bind("siteImage", siteImage);
    b.Bind("salaryText", salaryText);
    b.Bind("buffStatusText", buffStatusText);
    b.Bind("btnResign", btnResign);
    b.Bind("btnSave", btnSave);
    b.Bind("eventPanel", eventPanel);
    b.Bind("eventTitleText", eventTitleText);
    b.Bind("eventDescText", eventDescText);
    b.Bind("eventImage", eventImage);
    b.Bind("specialEventIcon", specialEventIcon);
    b.Bind("btnYes", btnYes);
    b.Bind("btnYesLabel", btnYesLabel);
    b.Bind("btnYesTime", btnYesTime);
    b.Bind("btnYesMoney", btnYesMoney);
    b.Bind("btnNo", btnNo);
    b.Bind("btnNoLabel", btnNoLabel);
    b.Bind("btnNoTime", btnNoTime);
    b.Bind("btnNoMoney", btnNoMoney);
    b.Bind("btnRandom", btnRandom);
    // One confirmation panel serves several questions. The flags in the header, such as
    // _isSleepCheck and _isSalaryNotice, tell which question is open, so they have to agree with
    // the text on show.
    b.Bind("continueConfirmPanel", continueConfirmPanel);
    b.Bind("continueConfirmText", continueConfirmText);
    b.Bind("continueConfirmBtnLabel", continueConfirmBtnLabel);
    b.Bind("btnConfirmContinue", btnConfirmContinue);
    b.Bind("btnCancelContinue", btnCancelContinue);
    b.Bind("continueConfirmTitle", continueConfirmTitle);
    b.Bind("continueConfirmTips", continueConfirmTips);
    b.Bind("continueConfirmCancelLabel", continueConfirmCancelLabel);
    b.Bind("npcInfoPanel", npcInfoPanel);
    b.Bind("npcInfoPic", npcInfoPic);
    b.Bind("npcInfoNameText", npcInfoNameText);
    b.Bind("npcInfoTitleText", npcInfoTitleText);
    b.Bind("npcInfoRelationText", npcInfoRelationText);
    b.Bind("npcInfoRelationSlider", npcInfoRelationSlider);
    b.Bind("npcInfoDesText", npcInfoDesText);
    b.Bind("npcInfoCloseBtn", npcInfoCloseBtn);
    b.Bind("eventNpcPic", eventNpcPic);
    b.Bind("eventNpcNameText", eventNpcNameText);
    b.Bind("eventNpcPosText", eventNpcPosText);
    b.Bind("eventNpcRelationText", eventNpcRelationText);
    b.Bind("eventNpcRelationSlider", eventNpcRelationSlider);
    b.Bind("btnCloseResult", btnCloseResult);
    b.Bind("btnCloseSpecialResult", btnCloseSpecialResult);
    b.Bind("specialResultPanel", specialResultPanel);
    b.Bind("specialResultImage", specialResultImage);
    b.Bind("specialResultTitleText", specialResultTitleText);
    b.Bind("specialResultDescText", specialResultDescText);
    b.Bind("specialChangeContainer", specialChangeContainer);
    b.Bind("resultPanel", resultPanel);
    b.Bind("resultText", resultText);
    b.Bind("resultTitleText", resultTitleText);
    b.Bind("resultDesText", resultDesText);
    b.Bind("resultImage", resultImage);
    b.Bind("tipsText", tipsText);
    // The next two are components with their own display logic rather than plain widgets, yet they
    // are bound by name in the same way.
    b.Bind("timeClockDisplay", timeClockDisplay);
    b.Bind("lifeStatDisplay", lifeStatDisplay);
    b.Bind("changeContainer", changeContainer);
    b.Bind("workContainer", workContainer);
    b.Bind("moneyContainer", moneyContainer);
    b.Bind("otherContainer", otherContainer);
    b.Bind("npcContainer", npcContainer);
    // Templates are bound as pointers to const: they are the patterns for rows, and the rows
    // themselves go into the containers bound above.
    b.Bind("workStatTemplate", workStatTemplate);
    b.Bind("workRatingTemplate", workRatingTemplate);
    b.Bind("moneyTemplate", moneyTemplate);
    b.Bind("hiddenTemplate", hiddenTemplate);
    b.Bind("npcTemplate", npcTemplate);
    b.Bind("statChangeTemplate", statChangeTemplate);
    // This binding may stay null; Start then searches the scene for the component.
    b.Bind("attriIcons", attriIcons);
    b.Bind("daySummaryPanel", daySummaryPanel);
    b.Bind("daySummaryText", daySummaryText);
    b.Bind("daySummaryChangeContainer", daySummaryChangeContainer);
    b.Bind("btnNextDay", btnNextDay);
    b.Bind("daySummaryYesNoText", daySummaryYesNoText);
    b.Bind("offWorkPanel", offWorkPanel);
    b.Bind("offWorkTitle", offWorkTitle);
    b.Bind("offWorkWorkStatContainer", offWorkWorkStatContainer);
    b.Bind("offWorkRatingContainer", offWorkRatingContainer);
    b.Bind("offWorkSummaryText", offWorkSummaryText);
    b.Bind("offWorkDaySalaryText", offWorkDaySalaryText);
    b.Bind("offWorkBaseSalaryText", offWorkBaseSalaryText);
    b.Bind("offWorkBonusSalaryText", offWorkBonusSalaryText);
    b.Bind("offWorkTotalSalaryText", offWorkTotalSalaryText);
    b.Bind("offWorkMoneyChangeText", offWorkMoneyChangeText);
    b.Bind("offWorkOutstandingText", offWorkOutstandingText);
    b.Bind("btnOffWorkConfirm", btnOffWorkConfirm);
    b.Bind("btnOffWorkOvertime", btnOffWorkOvertime);
    b.Bind("btnOffWorkClose", btnOffWorkClose);
    b.Bind("gameOverPanel", gameOverPanel);
    b.Bind("gameOverTitle", gameOverTitle);
    b.Bind("gameOverDetail", gameOverDetail);
    b.Bind("gameOverImage", gameOverImage);
    b.Bind("btnRestart", btnRestart);
    b.Bind("btnReturnToEvent", btnReturnToEvent);
    b.Bind("btnReturnToMainMenu", btnReturnToMainMenu);
    b.Bind("loveOverTitle", loveOverTitle);
    b.Bind("loveOverDesc", loveOverDesc);
    b.Bind("loveOverImage", loveOverImage);
    b.Bind("achievementsPanel", achievementsPanel);
    b.Bind("achievementsGrid", achievementsGrid);
    b.Bind("achievementItemTemplate", achievementItemTemplate);
    b.Bind("btnBackFromAchievements", btnBackFromAchievements);
    b.Bind("chargeTimeText", chargeTimeText);
    b.Bind("maxSurviveTimeText", maxSurviveTimeText);
    b.Bind("btnAchieveCareer", btnAchieveCareer);
    b.Bind("btnAchieveLove", btnAchieveLove);
    b.Bind("btnAchieveOther", btnAchieveOther);
    b.Bind("achieveTabLabel", achieveTabLabel);
    b.Bind("calendarPanel", calendarPanel);
    b.Bind("btnCalendar", btnCalendar);
    b.Bind("btnCalendarClose", btnCalendarClose);
    b.Bind("btnCalendarCloseLabel", btnCalendarCloseLabel);
    b.Bind("calendarImage", calendarImage);
    b.Bind("calendarTitleText", calendarTitleText);
    b.Bind("calendarDateText", calendarDateText);
    b.Bind("calendarWeekText", calendarWeekText);
    b.Bind("calendarFestivalText", calendarFestivalText);
    b.Bind("calendarDateText0", calendarDateText0);
    b.Bind("calendarMonthText", calendarMonthText);
    b.Bind("calendarYearText", calendarYearText);
    // The bars are bound as plain widgets into a temporary list, because statBars holds StatBarUI
    // values that are built from them.
    std::vector<engine::widgets::Widget*> bars;
    b.BindList("statBars", bars);
    // Clearing first keeps a second binding from adding every bar twice and leaving entries for
    // the earlier widgets.
    statBars.clear();
    for (engine::widgets::Widget* bar : bars) statBars.push_back(StatBarUI::FromWidget(*bar));
}

// Order matters here: lookups come before SubscribeNotifications, which tests the pointers they
// fill, and the panels are put in their opening state before a game can begin. A lookup may leave
// its pointer null, so the uses below are guarded.
void GameUI::Start()
{
    LoadEndingsFromCsv();

    gameManager = FindObjectOfType<GameManager>();
    eventManager = FindObjectOfType<EventManager>();
    timeManager = FindObjectOfType<TimeManager>();
    statManager = FindObjectOfType<StatManager>();
    achManager = FindObjectOfType<AchievementManager>();
    saveManager = FindObjectOfType<SaveManager>();
    npcManager = FindObjectOfType<NPCManager>();
    // A component bound by the scene wins over the search, which only fills a gap; the save slot
    // panel below follows the same rule.
    if (!attriIcons) attriIcons = FindObjectOfType<AttriIcons>();
    _canvas = FindObjectOfType<engine::widgets::Canvas>();
    if (!saveSlotPanel) saveSlotPanel = FindObjectOfType<SaveSlotUI>();

    // The button handlers read the managers when clicked, not now, but the subscriptions connect
    // straight to saveSlotPanel and npcManager, so both must have been looked up by this point.
    WireButtons();
    SubscribeNotifications();

    if (mainMenuPanel) {
        mainMenuPanel->SetActive(true);
        // The panel is made active before its content is refreshed, and both are skipped in a
        // scene without a main menu.
        RefreshMainMenu();
    }
    for (engine::widgets::Widget* panel :
         std::initializer_list<engine::widgets::Widget*>{eventPanel, resultPanel, daySummaryPanel, gameOverPanel,
                                                         achievementsPanel, continueConfirmPanel, npcInfoPanel,
                                                         startGamePanel, calendarPanel}) {
        // Hiding comes before StartNewGame below, so a panel that the new game opens is not closed
        // again here.
        ui::SetShown(panel, false);
    }
    // A scene without a main menu has no start button to wait for, so the game begins at once.
    if (!mainMenuPanel && gameManager) gameManager->StartNewGame();

    // Any stat change refreshes all the bars, whichever key and value the signal carries. The
    // connection is made last, so changes signalled while StartNewGame runs above do not come
    // through it.
    if (statManager) _connections += statManager->OnStatChanged.Connect([this](const std::string&, int) { UpdateStatBars(); });
}

// Every button gets its handler here, once per Start; calling this again would connect a second
// handler to each button, and one click would then act twice.
void GameUI::WireButtons()
{
    auto wire = [this](Button* button, std::function<void()> handler) {
        // A button missing from the scene is skipped. The handlers capture this, so their
        // connections are kept in the member list together with those of the notifications.
        if (button) _connections += button->onClick.Connect(std::move(handler));
    };
    // Both answers go through OnChoice, with true for yes and false for no.
    wire(btnYes, [this] { OnChoice(true); });
    wire(btnNo, [this] { OnChoice(false); });
    wire(btnNextDay, [this] { OnNextDayClicked(); });
    wire(btnOffWorkConfirm, [this] { OnOffWorkConfirm(); });
    wire(btnOffWorkOvertime, [this] { OnOffWorkOvertime(); });
    // Closing the settlement runs the same handler as confirming it, so the close button is no way
    // to back out of it.
    wire(btnOffWorkClose, [this] { OnOffWorkConfirm(); });
    wire(btnRestart, [this] { OnRestartClicked(); });
    wire(btnReturnToEvent, [this] { OnReturnToEventClicked(); });
    wire(btnReturnToMainMenu, [this] { OnReturnToMainMenuClicked(); });
    wire(btnResign, [this] { OnResignClicked(); });
    wire(btnSave, [this] { OnSaveClicked(); });
    wire(btnStartGame, [this] { OnStartGame(); });
    wire(btnContinue, [this] { OnClickContinue(); });
    wire(btnAchievements, [this] { OnShowAchievements(); });
    wire(btnBackFromAchievements, [this] { OnBackFromAchievements(); });
    // The three tabs differ only in the filter text, which is set before the refresh so that the
    // new list is built with it. The first text equals both the starting filter and EndInfo's
    // default category, so these strings have to keep matching the categories in the endings
    // table.
    wire(btnAchieveCareer, [this] {
        _achieveFilter = "事业";
        RefreshAchievements();
    });
    wire(btnAchieveLove, [this] {
        _achieveFilter = "恋爱";
        RefreshAchievements();
    });
    wire(btnAchieveOther, [this] {
        _achieveFilter = "其他";
        RefreshAchievements();
    });
    // These two buttons belong to the shared confirmation panel, so their handlers serve whichever
    // question is open at the time.
    wire(btnConfirmContinue, [this] { OnConfirmContinue(); });
    wire(btnCancelContinue, [this] { OnCancelContinue(); });
    wire(btnLetterSend, [this] { OnLetterSend(); });
    wire(btnPetition1Next, [this] { OnPetition1Next(); });
    wire(btnPetition2Next, [this] { OnPetition2Next(); });
    wire(btnEnterStart, [this] { OnEnterStart(); });
    wire(btnSkipCG, [this] { OnSkipCG(); });
    wire(btnCloseResult, [this] { OnCloseResult(); });
    // The normal and the special result panel share one close handler.
    wire(btnCloseSpecialResult, [this] { OnCloseResult(); });
    wire(btnRandom, [this] { OnFortuneRoll(); });
    wire(npcInfoCloseBtn, [this] { OnNpcInfoClose(); });
    wire(btnCalendar, [this] { OnCalendarBtnClicked(); });
    wire(btnCalendarClose, [this] { HideCalendar(); });
}

// Relies on the lookups in Start: a panel or manager that is still null here is skipped and not
// connected later.
void GameUI::SubscribeNotifications()
{
    if (saveSlotPanel) {
        // Loading a slot and closing the panel are separate signals with separate handlers, so
        // neither handler should count on doing the other's work.
        _connections += saveSlotPanel->OnSlotLoaded.Connect([this](int slot) { OnSaveSlotLoaded(slot); });
        _connections += saveSlotPanel->OnPanelClosed.Connect([this] { OnSaveSlotPanelClosed(); });
    }
    if (npcManager) {
        // The colleague panel opens by itself at a first meeting, straight from the manager's
        // signal.
        _connections += npcManager->OnNpcFirstMeeting.Connect([this](const NpcDef& def) { ShowNpcInfoPanel(def); });
    }
}

// Tries the wanted picture, then the fallback in the same folder. For folder "NpcImage/", name
// "li" and fallback "Npc_default" it looks for "NpcImage/li" and then "NpcImage/Npc_default". The
// folder must bring its own trailing slash, as the parts are joined without one. The result is
// empty when the fallback is missing too, so callers have to handle that.
std::optional<GameUI::Picture> GameUI::LoadPicture(std::string_view folder, std::string_view name,
                                                   std::string_view fallback) const
{
    const engine::ResourceLookup* resources = scene().services().resources;
    const std::string prefix(folder);
    // An empty name goes straight to the fallback, since the bare folder prefix would name no
    // picture.
    if (auto p = Picture::Find(resources, prefix + std::string(name.empty() ? fallback : name))) return p;
    return Picture::Find(resources, prefix + std::string(fallback));
}

std::optional<GameUI::Picture> GameUI::LoadEventImage(std::string_view imageName) const
{
    return LoadPicture("EventIamge/", imageName, "Event_default");
}

// A special event may show a colleague instead of a scene, so a name is looked up among the event
// pictures first and the colleague pictures second. A name present in both folders therefore
// yields the event picture. LoadPicture does not fit here because it searches a single folder.
std::optional<GameUI::Picture> GameUI::LoadSpecialEventImage(std::string_view imageName) const
{
    const engine::ResourceLookup* resources = scene().services().resources;
    const std::string n(imageName.empty() ? "Event_default" : imageName);
    if (auto p = Picture::Find(resources, "EventIamge/" + n)) return p;
    if (auto p = Picture::Find(resources, "NpcImage/" + n)) return p;
    // Reached when neither folder has the name; the result is empty if the default is missing as
    // well.
    return Picture::Find(resources, "EventIamge/Event_default");
}

std::optional<GameUI::Picture> GameUI::LoadFortuneImage(std::string_view imageName) const
{
    return LoadPicture("FortuneImage/", imageName, "Fortune_default");
}

// Uses the same folder that LoadSpecialEventImage searches second, but falls back to the colleague
// default rather than the event one.
std::optional<GameUI::Picture> GameUI::LoadNpcImage(std::string_view imageName) const
{
    return LoadPicture("NpcImage/", imageName, "Npc_default");
}

// The name comes without its folder, as in EndInfo's image field, where an empty string selects
// the default picture.
std::optional<GameUI::Picture> GameUI::LoadAchiveImage(std::string_view imageName) const
{
    return LoadPicture("AchiveIamge/", imageName, "Achive_default");
}

}  // namespace game
