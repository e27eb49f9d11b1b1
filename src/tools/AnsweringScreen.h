#pragma once
// The screen seam for a run without a player: it keeps what the game core asked the screen
// to show, in order, for the simulator to answer the way the screens do.

#include <deque>
#include <functional>
#include <string>

#include "core/GameScreen.h"
#include "engine/Component.h"
#include "engine/Signal.h"

namespace tools {

class AnsweringScreen : public engine::Component, public game::GameScreen {
public:
    enum class Kind { Event, Introduction, WorkSummary, Settlement, SleepCheck, LowStatWarning, DaySummary, GameOver };

    struct Request {
        Kind kind;
        game::EventPtr event;  // for Event
        std::string text;      // the character of an introduction, the reason of a game over
        std::function<void()> confirm;
        std::function<void()> cancel;
    };

    std::deque<Request> pending;

    void ShowEvent(const game::EventPtr& evt) override { pending.push_back({Kind::Event, evt, {}, {}, {}}); }
    void UpdateAll() override {}
    void ShowCalendar(bool) override {}
    void ShowDaySummary(int, game::StatManager&) override { pending.push_back({Kind::DaySummary, {}, {}, {}, {}}); }
    void ShowGameOver(const std::string& reason, int, game::StatManager&, game::AchievementManager&) override
    {
        pending.push_back({Kind::GameOver, {}, reason, {}, {}});
    }
    void ShowSaveCorruptedNotice() override {}
    void UpdateSiteDisplay() override {}
    void StartWorkSummary(int) override { pending.push_back({Kind::WorkSummary, {}, {}, {}, {}}); }
    void ShowOffWorkSettlement() override { pending.push_back({Kind::Settlement, {}, {}, {}, {}}); }
    void ShowSleepCheckPrompt(std::function<void()> onConfirmed) override
    {
        pending.push_back({Kind::SleepCheck, {}, {}, std::move(onConfirmed), {}});
    }
    void ShowLowStatWarningBeforeEvent(game::StatManager&, std::function<void()> onConfirmed,
                                       std::function<void()> onCancelled) override
    {
        pending.push_back({Kind::LowStatWarning, {}, {}, std::move(onConfirmed), std::move(onCancelled)});
    }

protected:
    void Start() override;

private:
    engine::ScopedConnection _introductions;
};

}  // namespace tools
