#pragma once
// What the scheduler reads of the run it schedules for. The run's controller, a sibling on the
// managers' object, answers; what the scheduler changes in the run it tells through its
// signals (EventManager::OnRunEnds, OnAchievementEarned, OnSiteChanged), so it never calls up.

#include <string>

namespace game {

class RunState {
public:
    virtual const std::string& CurrentSite() const = 0;
    virtual bool SettlementDoneToday() const = 0;
    virtual bool IsOver() const = 0;

protected:
    ~RunState() = default;
};

}  // namespace game
