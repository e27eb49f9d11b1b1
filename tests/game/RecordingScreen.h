#pragma once
// The screen seam as a test double: records the calls of the game core in order and keeps
// the prompt callbacks for the test to answer. Like the real NPC panel it listens for first
// meetings, so the scheduler holds those events back until the test closes the introduction.

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameScreen.h"
#include "core/NPCManager.h"
#include "engine/Component.h"
#include "engine/Signal.h"

class RecordingScreen : public engine::Component, public game::GameScreen {
public:
    // Every call but the two refreshes, which are only counted.
    std::vector<std::string> calls;
    int updateAllCount = 0;
    int siteDisplayCount = 0;
    game::EventPtr shownEvent;
    std::function<void()> sleepConfirmed;
    std::function<void()> warningConfirmed;
    std::function<void()> warningCancelled;
    // Runs as a card is shown, inside the core's step that shows it.
    std::function<void(const game::EventPtr&)> onShowEvent;

    void ShowEvent(const game::EventPtr& evt) override
    {
        shownEvent = evt;
        calls.push_back("ShowEvent " + evt->eventId);
        if (onShowEvent) onShowEvent(evt);
    }
    void UpdateAll() override { ++updateAllCount; }
    void ShowCalendar(bool isFirstDay) override { calls.push_back(isFirstDay ? "ShowCalendar first" : "ShowCalendar"); }
    void ShowDaySummary(int day, game::StatManager&) override { calls.push_back(fmt::format("ShowDaySummary {}", day)); }
    void ShowGameOver(const std::string& reason, int days, game::StatManager&, game::AchievementManager&) override
    {
        calls.push_back(fmt::format("ShowGameOver {} {}", reason, days));
    }
    void ShowSaveCorruptedNotice() override { calls.push_back("ShowSaveCorruptedNotice"); }
    void UpdateSiteDisplay() override { ++siteDisplayCount; }
    void StartWorkSummary(int workProgress) override { calls.push_back(fmt::format("StartWorkSummary {}", workProgress)); }
    void ShowOffWorkSettlement() override { calls.push_back("ShowOffWorkSettlement"); }
    void ShowSleepCheckPrompt(std::function<void()> onConfirmed) override
    {
        sleepConfirmed = std::move(onConfirmed);
        calls.push_back("ShowSleepCheckPrompt");
    }
    void ShowLowStatWarningBeforeEvent(game::StatManager&, std::function<void()> onConfirmed,
                                       std::function<void()> onCancelled) override
    {
        warningConfirmed = std::move(onConfirmed);
        warningCancelled = std::move(onCancelled);
        calls.push_back("ShowLowStatWarningBeforeEvent");
    }

    std::string ShownId() const { return shownEvent ? shownEvent->eventId : std::string(); }
    int Count(std::string_view call) const
    {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    // The calls since the last Take, which starts a new list.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

protected:
    void Start() override
    {
        if (auto* npcs = FindObjectOfType<game::NPCManager>()) {
            _introductions = npcs->OnNpcFirstMeeting.Connect(
                [this](const game::NpcDef& def) { calls.push_back("Introduce " + def.npcId); });
        }
    }

private:
    engine::ScopedConnection _introductions;
};
