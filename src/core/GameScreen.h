#pragma once
// What the game core asks of the screen controller. The screen controller implements it as
// a component of the scene; the managers look for it there, and when there is none every
// call is skipped and the run goes on without display.

#include <functional>
#include <string>

#include "data/EventData.h"

namespace game {

class StatManager;
class AchievementManager;

class GameScreen {
public:
    virtual ~GameScreen() = default;
    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    // Game controller.
    virtual void ShowEvent(const EventPtr& evt) = 0;
    virtual void UpdateAll() = 0;
    virtual void ShowCalendar(bool isFirstDay) = 0;
    virtual void ShowDaySummary(int day, StatManager& stats) = 0;
    virtual void ShowGameOver(const std::string& reason, int days, StatManager& stats, AchievementManager& ach) = 0;
    virtual void ShowSaveCorruptedNotice() = 0;

    // Event scheduler. The callbacks run later, when the player answers the prompt.
    virtual void UpdateSiteDisplay() = 0;
    virtual void StartWorkSummary(int workProgress) = 0;
    virtual void ShowOffWorkSettlement() = 0;
    virtual void ShowSleepCheckPrompt(std::function<void()> onConfirmed) = 0;
    virtual void ShowLowStatWarningBeforeEvent(StatManager& stats, std::function<void()> onConfirmed,
                                               std::function<void()> onCancelled) = 0;

protected:
    GameScreen() = default;
};

}  // namespace game
