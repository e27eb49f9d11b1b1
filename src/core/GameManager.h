#pragma once
// Controller of a run: the run's state and the run-wide values that belong to no other
// manager (monthly salary and review counters, the player's site, the romance ending, the
// run's start time).

#include <cstdint>
#include <string>

#include "core/GameState.h"
#include "engine/Component.h"

namespace game {

class TimeManager;
class StatManager;
class EventManager;
class AchievementManager;
class SaveManager;

class GameManager : public engine::Component {
public:
    inline static const std::string START_SITE = "在家";

    GameState CurrentState() const { return _currentState; }
    int MonthlySalary() const { return _monthlySalary; }
    int Warnings() const { return _warnings; }
    int QualifyCount() const { return _qualifyCount; }
    int ExcellentCount() const { return _excellentCount; }
    int LastSalaryMonth() const { return _lastSalaryMonth; }
    const std::string& CurrentSite() const { return _currentSite; }
    const std::string& LoveEndingId() const { return _loveEndingId; }
    bool SettlementDoneToday() const { return _settlementDoneToday; }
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

    TimeManager* timeManager = nullptr;
    StatManager* statManager = nullptr;
    EventManager* eventManager = nullptr;
    AchievementManager* achManager = nullptr;
    SaveManager* saveManager = nullptr;

private:
    GameState _currentState = GameState::InMenu;
    std::string currentEventId;
    int _monthlySalary = 8000;
    int _warnings = 0;
    int _qualifyCount = 0;
    int _excellentCount = 0;
    int _lastSalaryMonth = 0;
    std::string _currentSite = START_SITE;
    std::string _loveEndingId;
    bool _settlementDoneToday = false;
    std::int64_t _gameStartTimeTicks = 0;
};

}  // namespace game
