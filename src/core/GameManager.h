#pragma once
// Controller of a run: the run's state and the run-wide values that belong to no other
// manager (monthly salary and review counters, the player's site, the romance ending, the
// run's start time). It starts, continues, saves and ends runs, relays events between the
// scheduler and the screen, and runs the day loop with the monthly pay day.

#include <cstdint>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "core/WorkSettlement.h"
#include "data/EventData.h"
#include "data/SaveData.h"
#include "data/Sites.h"
#include "data/Weathers.h"
#include "engine/Component.h"
#include "engine/Signal.h"
#include "event/RunState.h"

namespace game {

class TimeManager;
class StatManager;
class EventManager;
class AchievementManager;
class SaveManager;
class GameScreen;

class GameManager : public engine::Component, public RunState {
public:
    inline static const std::string NEW_GAME_WEATHER{weathers::SUNNY};
    inline static const std::string LOVE_DEFAULT = "LoveDefault";
    inline static const std::string PROMOTION_ENDING = "Promotion";
    // Set in the store while the scene reloads for a new game that replaces a save whose
    // character was already dead; the fresh controller takes it at scene start.
    inline static const std::string RESTART_AFTER_RELOAD_KEY = "game_restart_after_reload";
    static constexpr int DAY_START_HOUR = 8;
    static constexpr int DAY_START_MINUTE = 0;
    static constexpr int PAY_DAY_OF_MONTH = 2;

    GameState CurrentState() const { return _currentState; }
    int MonthlySalary() const { return _monthlySalary; }
    int Warnings() const { return _warnings; }
    int QualifyCount() const { return _qualifyCount; }
    int ExcellentCount() const { return _excellentCount; }
    int LastSalaryMonth() const { return _lastSalaryMonth; }
    const std::string& CurrentSite() const override { return _currentSite; }
    const std::string& LoveEndingId() const { return _loveEndingId; }
    bool SettlementDoneToday() const override { return _settlementDoneToday; }
    bool IsOver() const override { return _currentState == GameState::GameOver; }
    std::int64_t GameStartTimeTicks() const { return _gameStartTimeTicks; }

    // Written by the saved-game restore, the scheduler (site) and the after-work settlement.
    void SetMonthlySalary(int v) { _monthlySalary = v; }
    void SetWarnings(int v) { _warnings = v; }
    void SetQualifyCount(int v) { _qualifyCount = v; }
    void SetExcellentCount(int v) { _excellentCount = v; }
    void SetLastSalaryMonth(int v) { _lastSalaryMonth = v; }
    void SetCurrentSite(std::string site) { _currentSite = std::move(site); }
    void SetLoveEndingId(std::string id) { _loveEndingId = std::move(id); }
    void SetSettlementDoneToday(bool v) { _settlementDoneToday = v; }

    bool HasSave() const;
    void DeleteSave();
    void StartNewGame();
    void ContinueGame();
    SaveData CaptureSaveData() const;
    void OnChoiceYes(const EventPtr& currentEvent);
    void OnChoiceNo(const EventPtr& currentEvent);
    void OnOffWorkConfirmed();
    void StartNextDay();
    void Resign();
    static std::string GetResignEndingId(int days);
    // Every ending the run's rules can end on (firings and quits by day, deaths, promotion,
    // the layoff) and the romance's default: the endings table needs a row for each.
    static std::vector<std::string> EndingIds();
    void SetLoveEnding(const std::string& endingId);
    void TriggerGameOver(const std::string& reason);
    void UnlockAchievement(const std::string& endingId);

    // The after-work settlement (GameManagerSettlement.cpp). Confirmed: the day is paid, and
    // the bonus achievements not yet held and a first grade's raise with its own are unlocked.
    SettlementAwards ConfirmSettlement(const WorkSettlement& pay);
    // Its notices read: a failing day ends the run; else the day's work is reset, the
    // settlement closed and marked done, and the evening goes on.
    void CloseSettlement();

    // A run ended, with its ending id, before the game-over panel shows.
    engine::Signal<const std::string&> OnGameOver;

    TimeManager* timeManager = nullptr;
    StatManager* statManager = nullptr;
    EventManager* eventManager = nullptr;
    AchievementManager* achManager = nullptr;
    SaveManager* saveManager = nullptr;
    GameScreen* gameUI = nullptr;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void DoSave();
    void KeepDayEndCopy();
    int DayEnding() const;
    void OnEventReady(const EventPtr& evt);
    void OnDayComplete();
    void OnStatCritical(const std::string& statName);
    std::string MapGameOverReason(const std::string& reason) const;
    static std::string GetFiredEndingId(int days);
    void OnChoice(const EventPtr& currentEvent, bool isYes);
    bool EndRunIfDead();
    bool IsPayDayDue() const;
    void RestartAfterReload();
    engine::Sequence StartNewGameWithNotice();
    std::int64_t NowTicks() const;

    // Pay day and the daily performance evaluation (GameManagerPayDay.cpp).
    void ProcessSalaryDay();
    void EvaluateDayPerformance();

    GameState _currentState = GameState::InMenu;
    std::string currentEventId;
    int _monthlySalary = 8000;
    int _warnings = 0;
    int _qualifyCount = 0;
    int _excellentCount = 0;
    int _lastSalaryMonth = 0;
    std::string _currentSite{sites::HOME};
    std::string _loveEndingId;
    bool _settlementDoneToday = false;
    std::int64_t _gameStartTimeTicks = 0;
    engine::ConnectionList _connections;
};

}  // namespace game
