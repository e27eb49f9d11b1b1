// The end of the after-work settlement, the same for the settlement screen, the simulator and
// the tests' players, so a simulated run earns what a played one earns.

#include "core/AchievementManager.h"
#include "core/GameManager.h"
#include "core/GameScreen.h"
#include "core/StatManager.h"
#include "engine/Log.h"
#include "event/EventManager.h"

namespace game {
namespace {

constexpr int OUTSTANDING_RAISE = 50;

}  // namespace

SettlementAwards GameManager::ConfirmSettlement(const WorkSettlement& pay)
{
    SettlementAwards awards;
    awards.raise = pay.Pay(*statManager);
    for (const EarnedAchievement& a : BonusAchievementsReached(*statManager)) {
        if (achManager->IsUnlocked(a.id)) continue;
        UnlockAchievement(std::string(a.id));
        awards.earned.push_back(a);
    }
    if (awards.raise <= 0) return awards;
    // Only the first outstanding grade is announced; later ones raise the wage quietly.
    if (awards.raise == OUTSTANDING_RAISE && statManager->OutstandingCount() != 1) {
        engine::Log::Info("[DaySalary] 累计卓越{}次 +{} (日薪现为 {})", statManager->OutstandingCount(),
                          OUTSTANDING_RAISE, statManager->DaySalary());
        return awards;
    }
    awards.raiseAchievement = SalaryAchievementFor(awards.raise);
    UnlockAchievement(awards.raiseAchievement);
    return awards;
}

void GameManager::CloseSettlement()
{
    if (statManager->WorkDaySummary() < PASSING_RATING) {
        TriggerGameOver("WorkDaySummary");
        return;
    }
    statManager->ResetDailyWork();
    if (gameUI) gameUI->UpdateAll();
    eventManager->ClearSettlementActive();
    _settlementDoneToday = true;
    eventManager->RequestNextEvent(eventManager->AfterSettlement());
    // A save point: the day is paid, and a continue goes on with the evening rather than the
    // work summary again.
    DoSave();
}

}  // namespace game
