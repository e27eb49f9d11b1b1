// The monthly pay day with its performance review, and the daily performance evaluation
// that feeds the review when no after-work settlement ran.

#include <algorithm>
#include <limits>
#include <memory>
#include <span>

#include "core/GameManager.h"
#include "core/GameScreen.h"
#include "core/PayDayCard.h"
#include "core/StatManager.h"
#include "core/TimeManager.h"
#include "engine/IntConversions.h"
#include "engine/Log.h"
#include "event/EventManager.h"

namespace game {

namespace {

constexpr int QUALIFIED_PERFORMANCE = 100;
constexpr int EXCELLENT_PERFORMANCE = 200;
constexpr int EXCELLENT_TO_PROMOTE = 12;

struct RaiseLevel {
    int count;  // the review counter that reaches the level
    int salary;
};

// Both tables lead to the same three salaries, the excellent one with a quarter of the reviews.
// The two counters run separately and are never added together.
constexpr RaiseLevel QUALIFIED_RAISES[] = {{12, 10000}, {24, 15000}, {36, 20000}};
constexpr RaiseLevel EXCELLENT_RAISES[] = {{3, 10000}, {6, 15000}, {9, 20000}};

// Rows must stay sorted from the highest minimum down, because the search stops at the first
// match. Work progress of 85 fails 100, reaches 81 and gives +3. The last row's minimum is the
// lowest int, so some row matches whatever the value.
struct DayPerformance {
    int minWorkStatus;
    int change;
};

// First row whose minimum the day's work progress reaches.
constexpr DayPerformance DAY_PERFORMANCE[] = {
    {100, 10}, {81, 3}, {61, 1}, {41, -2}, {std::numeric_limits<int>::min(), -10}};

// Applies the raise that the counter reaches, if the salary is below its level; true when it
// raised.
bool Raise(int count, std::span<const RaiseLevel> levels, int& monthlySalary, StatManager& stats)
{
    const auto level =
        std::find_if(levels.begin(), levels.end(), [count](const RaiseLevel& l) { return l.count == count; });
    if (level == levels.end() || monthlySalary >= level->salary) return false;
    monthlySalary = level->salary;
    stats.ForceSet(stat::SALARY, level->salary);
    return true;
}

}  // namespace

void GameManager::ProcessSalaryDay()
{
    const int perf = statManager->Performance();
    if (perf < 0) {
        engine::Log::Info("[Salary] Performance={0} < 0, Fired!", perf);
        TriggerGameOver("Fired");
        return;
    }

    // This month pays the salary from before the review; a raise counts from the next one.
    PayReview review;
    review.performance = perf;
    review.pay = _monthlySalary;
    if (perf < QUALIFIED_PERFORMANCE) {
        ++_warnings;
        if (_warnings >= WARNINGS_TO_FIRE) {
            engine::Log::Info("[Salary] Warnings={0} >= 3, Fired!", _warnings);
            TriggerGameOver("Fired");
            return;
        }
        review.grade = PayReview::Grade::Poor;
        review.pay = _monthlySalary / 2;
    } else if (perf < EXCELLENT_PERFORMANCE) {
        if (_warnings > 0) --_warnings;
        ++_qualifyCount;
        review.grade = PayReview::Grade::Qualified;
        if (Raise(_qualifyCount, QUALIFIED_RAISES, _monthlySalary, *statManager)) review.raiseCount = _qualifyCount;
    } else {
        _warnings = std::max(0, _warnings - 2);
        ++_excellentCount;
        review.grade = PayReview::Grade::Excellent;
        review.bonus = review.pay / 4;
        if (Raise(_excellentCount, EXCELLENT_RAISES, _monthlySalary, *statManager)) review.raiseCount = _excellentCount;
        if (_excellentCount >= EXCELLENT_TO_PROMOTE) {
            engine::Log::Info("[Salary] 12 Excellent → Promotion!");
            TriggerGameOver(PROMOTION_ENDING);
            return;
        }
    }

    // 64 bits: a monthly salary forced near the int limit must not overflow with its bonus.
    review.total = engine::ClampToInt(std::int64_t{review.pay} + review.bonus);
    review.monthlySalary = _monthlySalary;
    review.warnings = _warnings;
    review.rent = statManager->Rent();
    statManager->Modify("Money", engine::ClampToInt(std::int64_t{review.total} - review.rent));
    statManager->ResetPerformance();
    _lastSalaryMonth = timeManager->GetCurrentMonth();
    eventManager->ForceNextEvent(MakePayDayCard(review, timeManager->CurrentHour(), timeManager->CurrentMinute()));
    if (gameUI) gameUI->UpdateAll();
    DoSave();
}

void GameManager::EvaluateDayPerformance()
{
    const int workStatus = statManager->WorkStatus();
    for (const auto& row : DAY_PERFORMANCE) {
        if (workStatus >= row.minWorkStatus) {
            statManager->Modify("Performance", row.change);
            return;
        }
    }
}

}  // namespace game
