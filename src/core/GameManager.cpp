#include "core/GameManager.h"

#include <limits>
#include <string_view>
#include <utility>

#include "core/AchievementManager.h"
#include "core/GameScreen.h"
#include "core/SaveManager.h"
#include "core/StatManager.h"
#include "core/TimeManager.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/WallClock.h"
#include "event/EventManager.h"

namespace game {

namespace {

template <class T>
T* SiblingOrNew(const engine::Component& self)
{
    if (T* existing = self.GetComponent<T>()) return existing;
    return self.AddComponent<T>();
}

}  // namespace

// Wired at creation rather than at scene start: a screen that starts a game from its own
// start, before this one's, still finds the controller listening and itself found.
void GameManager::Awake()
{
    timeManager = SiblingOrNew<TimeManager>(*this);
    statManager = SiblingOrNew<StatManager>(*this);
    eventManager = SiblingOrNew<EventManager>(*this);
    achManager = SiblingOrNew<AchievementManager>(*this);
    saveManager = SiblingOrNew<SaveManager>(*this);
    gameUI = FindObjectOfType<GameScreen>();
    _connections += eventManager->OnEventReady.Connect([this](const EventPtr& evt) { OnEventReady(evt); });
    _connections += eventManager->OnDayComplete.Connect([this] { OnDayComplete(); });
    _connections += eventManager->OnRunEnds.Connect([this](const std::string& reason) { TriggerGameOver(reason); });
    _connections += eventManager->OnAchievementEarned.Connect([this](const std::string& id) { UnlockAchievement(id); });
    _connections += eventManager->OnSiteChanged.Connect([this](const std::string& site) { SetCurrentSite(site); });
    _connections += statManager->OnStatCritical.Connect([this](const std::string& stat) { OnStatCritical(stat); });
}

void GameManager::Start()
{
    engine::PreferenceStore* prefs = scene().services().prefs;
    if (prefs && prefs->HasKey(RESTART_AFTER_RELOAD_KEY)) {
        prefs->DeleteKey(RESTART_AFTER_RELOAD_KEY);
        prefs->Flush();
        StartSequence(StartNewGameWithNotice());
    }
}

void GameManager::OnDestroy() { _connections.DisconnectAll(); }

bool GameManager::HasSave() const { return saveManager->HasSave(); }

void GameManager::DeleteSave() { saveManager->DeleteSave(); }

std::int64_t GameManager::NowTicks() const
{
    engine::WallClock* clock = scene().services().clock;
    return clock ? clock->UtcNowTicks() : 0;
}

void GameManager::StartNewGame()
{
    _gameStartTimeTicks = NowTicks();
    _currentState = GameState::Playing;
    timeManager->SetTime(1, DAY_START_HOUR, DAY_START_MINUTE, NEW_GAME_WEATHER);
    timeManager->DrawScheduleSeed();
    statManager->ForceSet(stat::SALARY, _monthlySalary);
    statManager->SnapshotDayStart();
    eventManager->StartNewDay();
    if (gameUI) {
        gameUI->UpdateAll();
        gameUI->ShowCalendar(true);
    }
    DoSave();
}

void GameManager::ContinueGame()
{
    std::optional<SaveData> data = saveManager->Load();
    if (!data || !data->HasSave()) {
        StartNewGame();
        return;
    }
    _gameStartTimeTicks = data->gameStartTimeTicks > 0 ? data->gameStartTimeTicks : NowTicks();
    _currentState = GameState::Playing;
    saveManager->RestoreState(*data, *timeManager, *statManager, eventManager);

    if (statManager->DepletedVital()) {
        saveManager->DeleteSave();
        RestartAfterReload();
        return;
    }

    if (data->saveState == 1) {
        if (gameUI) gameUI->ShowDaySummary(DayEnding(), *statManager);
        _currentState = GameState::DayTransition;
    } else if (data->currentEventId.empty() && !data->resumeRequest.empty()) {
        eventManager->ResumeWithRequest(data->resumeRequest);
    } else {
        eventManager->ResumeFromEvent(data->currentEventId);
    }
    if (gameUI) gameUI->UpdateAll();
}

// The restore has already written the dead character into every component, and a new game
// resets only a few values, so the new game runs on a freshly loaded scene: the intent is
// left in the store (the one thing that outlives the scene) and taken by the new controller.
void GameManager::RestartAfterReload()
{
    _currentState = GameState::InMenu;
    // The save just read came from this store, so it is there.
    engine::PreferenceStore& prefs = *scene().services().prefs;
    prefs.SetInt(RESTART_AFTER_RELOAD_KEY, 1);
    prefs.Flush();
    scene().RequestReload();
}

// One frame after scene start, so that the screen has finished its own start (which shows
// the main menu) before the new game and the notice appear.
engine::Sequence GameManager::StartNewGameWithNotice()
{
    co_await engine::NextFrame{};
    StartNewGame();
    if (gameUI) gameUI->ShowSaveCorruptedNotice();
}

SaveData GameManager::CaptureSaveData() const
{
    const int state = _currentState == GameState::DayTransition ? 1 : 0;
    SaveData data = saveManager->CaptureState(*timeManager, *statManager, eventManager, currentEventId, state);
    // The card last shown has been answered when the next one is held back; a continue must
    // not bring it back (and pay it again) but make the held request.
    if (const std::optional<std::string>& held = eventManager->HeldRequest()) {
        data.currentEventId.clear();
        data.resumeRequest = *held;
    }
    data.gameStartTimeTicks = _gameStartTimeTicks;
    data.saveTimeTicks = NowTicks();
    return data;
}

void GameManager::DoSave()
{
    if (EndRunIfDead()) return;
    saveManager->Save(CaptureSaveData());
}

// A character at 0 is dead whatever led there (time wears Power down without a notice): its
// run ends rather than going on into a day end, a next day or a save.
bool GameManager::EndRunIfDead()
{
    if (_currentState == GameState::GameOver) return true;
    const std::optional<std::string> vital = statManager->DepletedVital();
    if (!vital) return false;
    TriggerGameOver(*vital);
    return true;
}

void GameManager::OnEventReady(const EventPtr& evt)
{
    if (_currentState != GameState::Playing || !evt) return;
    currentEventId = evt->eventId;
    if (gameUI) gameUI->ShowEvent(evt);
}

void GameManager::OnChoiceYes(const EventPtr& currentEvent) { OnChoice(currentEvent, true); }

void GameManager::OnChoiceNo(const EventPtr& currentEvent) { OnChoice(currentEvent, false); }

void GameManager::OnChoice(const EventPtr& currentEvent, bool isYes)
{
    if (_currentState != GameState::Playing || !currentEvent) return;
    // Announces the next event (or ends the day, or the run) before it returns.
    eventManager->ProcessChoice(currentEvent, isYes);
    if (gameUI) gameUI->UpdateAll();
    DoSave();
}

// The vital check comes before the day-end work: an ended run shows only its game-over panel.
void GameManager::OnDayComplete()
{
    if (EndRunIfDead()) return;
    _currentState = GameState::DayTransition;
    DoSave();
    KeepDayEndCopy();
    // The settlement applies its own performance change.
    if (!_settlementDoneToday) EvaluateDayPerformance();
    _settlementDoneToday = false;
    if (gameUI) gameUI->ShowDaySummary(DayEnding(), *statManager);
}

void GameManager::OnOffWorkConfirmed()
{
    if (EndRunIfDead()) return;
    _currentState = GameState::DayTransition;
    DoSave();
    KeepDayEndCopy();
    if (gameUI) gameUI->ShowDaySummary(DayEnding(), *statManager);
}

// The summary names the day the player lived, also when its night ran past midnight.
int GameManager::DayEnding() const { return timeManager->DayBeingLived(DAY_START_HOUR, DAY_START_MINUTE); }

// A damaged store is restored to the last day's end at worst.
void GameManager::KeepDayEndCopy()
{
    if (engine::PreferenceStore* prefs = scene().services().prefs) prefs->KeepGoodCopy();
}

// The night's day-end save stays until the new day has started, the pay day's review
// included, in one step: a kill in between continues at the day summary, and the next day,
// its recovery and its review come once.
void GameManager::StartNextDay()
{
    if (_currentState == GameState::GameOver) return;
    _currentState = GameState::Playing;
    _settlementDoneToday = false;  // a day-end save keeps the settlement of the day it ended
    timeManager->AdvanceToNextDay(DAY_START_HOUR, DAY_START_MINUTE);
    statManager->ResetDailyWork();
    statManager->Modify("Power", 10);
    statManager->Modify("Spirit", 30);
    statManager->SnapshotDayStart();

    if (IsPayDayDue()) {
        eventManager->ResetDay();
        ProcessSalaryDay();  // saves, or ends the run
    } else {
        eventManager->StartNewDay();
        if (gameUI) gameUI->UpdateAll();
        DoSave();
    }
    // A review that ended the run shows its game-over panel alone.
    if (gameUI && _currentState != GameState::GameOver) gameUI->ShowCalendar(false);
}

// The first morning on or after the 2nd of a month not yet paid, so that no month is skipped
// whatever day a save or a long night woke on. A 2nd on the run's first day or before it is
// none of the run's pay days, as day 1 reviews nothing.
bool GameManager::IsPayDayDue() const
{
    const int dayOfMonth = timeManager->GetDayOfMonth();
    const int payDay = timeManager->CurrentDay() - (dayOfMonth - PAY_DAY_OF_MONTH);
    return dayOfMonth >= PAY_DAY_OF_MONTH && payDay > 1 && timeManager->GetCurrentMonth() != _lastSalaryMonth;
}

void GameManager::OnStatCritical(const std::string& statName) { TriggerGameOver(statName); }

void GameManager::TriggerGameOver(const std::string& reason)
{
    if (_currentState == GameState::GameOver) return;
    _currentState = GameState::GameOver;
    saveManager->DeleteSave();
    if (_loveEndingId.empty()) _loveEndingId = LOVE_DEFAULT;
    const std::string endingId = MapGameOverReason(reason);
    const int day = timeManager->CurrentDay();
    achManager->RecordFinishedRun(day, endingId, _loveEndingId);
    engine::Log::Info("[GameOver] {} on day {}\n{}", endingId, day, achManager->GetSummary());
    OnGameOver.Emit(endingId);
    if (gameUI) gameUI->ShowGameOver(endingId, day, *statManager, *achManager);
}

namespace {

// A vital stat at 0 and the ending it gives.
constexpr std::pair<std::string_view, const char*> DEATH_ENDINGS[] = {{"Power", "Dead_Power"},
                                                                      {"Health", "Dead_Health"},
                                                                      {"Spirit", "Dead_Spirit"},
                                                                      {"Money", "Dead_Money"}};

}  // namespace

std::string GameManager::MapGameOverReason(const std::string& reason) const
{
    if (reason == "Fired" || reason == "WorkDaySummary") return GetFiredEndingId(timeManager->CurrentDay());
    for (const auto& [stat, endingId] : DEATH_ENDINGS) {
        if (reason == stat) return endingId;
    }
    return reason;
}

namespace {

struct EndingByDays {
    int lastDay;  // the ending applies up to and including this day
    const char* endingId;
};

// The last entry catches every larger day.
constexpr EndingByDays FIRED_ENDINGS[] = {
    {1, "Fired_Day1"},      {7, "Fired_Week1"},     {14, "Fired_Week2"},     {21, "Fired_Week3"},
    {30, "Fired_Month1"},   {60, "Fired_Month2"},   {90, "Fired_Month3"},    {180, "Fired_HalfYear"},
    {365, "Fired_Year"},    {std::numeric_limits<int>::max(), "Fired_YearPlus"},
};

constexpr EndingByDays RESIGN_ENDINGS[] = {
    {7, "Quit_7"},       {14, "Quit_14"},     {21, "Quit_21"},     {30, "Quit_30"},
    {60, "Quit_60"},     {90, "Quit_90"},     {180, "Quit_180"},   {360, "Quit_360"},
    {720, "Quit_720"},   {1200, "Quit_1200"}, {2000, "Quit_2000"}, {5000, "Quit_5000"},
    {std::numeric_limits<int>::max(), "Quit_5000p"},
};

template <std::size_t N>
std::string EndingFor(int days, const EndingByDays (&table)[N])
{
    for (const auto& row : table) {
        if (days <= row.lastDay) return row.endingId;
    }
    return table[N - 1].endingId;
}

}  // namespace

std::string GameManager::GetFiredEndingId(int days) { return EndingFor(days, FIRED_ENDINGS); }

std::string GameManager::GetResignEndingId(int days) { return EndingFor(days, RESIGN_ENDINGS); }

std::vector<std::string> GameManager::EndingIds()
{
    std::vector<std::string> ids;
    for (const auto& row : FIRED_ENDINGS) ids.emplace_back(row.endingId);
    for (const auto& row : RESIGN_ENDINGS) ids.emplace_back(row.endingId);
    for (const auto& death : DEATH_ENDINGS) ids.emplace_back(death.second);
    ids.push_back(PROMOTION_ENDING);
    ids.push_back(EventManager::LAID_OFF_ENDING);
    ids.push_back(LOVE_DEFAULT);
    return ids;
}

void GameManager::Resign()
{
    if (_currentState != GameState::Playing) return;
    TriggerGameOver(GetResignEndingId(timeManager->CurrentDay()));
}

void GameManager::SetLoveEnding(const std::string& endingId)
{
    if (!_loveEndingId.empty()) {
        engine::Log::Warning("[LoveEnding] Already set to " + _loveEndingId + ", ignoring " + endingId);
        return;
    }
    _loveEndingId = endingId;
    engine::Log::Info("[LoveEnding] Set: " + endingId);
}

void GameManager::UnlockAchievement(const std::string& endingId)
{
    achManager->UnlockAchievement(endingId, timeManager->CurrentDay());
    // A story's romance is an achievement of the choice that ends it; the first of a run is
    // the one the game-over panel tells.
    if (endingId.starts_with("Love_")) SetLoveEnding(endingId);
}

}  // namespace game
