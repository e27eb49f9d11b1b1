#pragma once
// The screen seam played by a machine: every prompt of the game core is answered one frame
// later, choices drawn from a seeded source, so a run plays real days without a window. A
// finished run reloads the scene and the fresh player starts the next one.

#include <fmt/format.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <string>

#include "core/GameManager.h"
#include "support/CardAnswers.h"
#include "core/GameScreen.h"
#include "core/TimeManager.h"
#include "core/NPCManager.h"
#include "core/StatManager.h"
#include "engine/Component.h"
#include "engine/Signal.h"
#include "event/EventManager.h"

class AutoScreen : public engine::Component, public game::GameScreen {
public:
    inline static std::uint64_t seed = 1;

    // Frames since the player last had something to do.
    int idleFrames() const { return _idle; }
    // The game core's latest call and where the run stands, for the report of a stuck run.
    std::string Describe() const
    {
        const auto* time = FindObjectOfType<game::TimeManager>();
        return fmt::format("{} (state {}, day {} {:02}:{:02})", _lastCall, static_cast<int>(_game->CurrentState()),
                           time ? time->CurrentDay() : 0, time ? time->CurrentHour() : 0,
                           time ? time->CurrentMinute() : 0);
    }

    void ShowEvent(const game::EventPtr& evt) override
    {
        _lastCall = "ShowEvent " + evt->eventId;
        Then([this, evt] { Answer(evt); });
    }
    void UpdateAll() override {}
    void ShowCalendar(bool) override { _lastCall = "ShowCalendar"; }
    void ShowDaySummary(int, game::StatManager&) override
    {
        _lastCall = "ShowDaySummary";
        Then([this] { _game->StartNextDay(); });
    }
    void ShowGameOver(const std::string& reason, int, game::StatManager&, game::AchievementManager&) override
    {
        _lastCall = "ShowGameOver " + reason;
        Then([this] { scene().RequestReload(); });
    }
    void ShowSaveCorruptedNotice() override {}
    void UpdateSiteDisplay() override {}
    void StartWorkSummary(int) override
    {
        _lastCall = "StartWorkSummary";
        Then([this] {  // the summary closed
            _events->SetResultPanelOpen(false);
            _events->TriggerOffWorkSettlement();
        });
    }
    void ShowOffWorkSettlement() override
    {
        _lastCall = "ShowOffWorkSettlement";
        Then([this] { Settle(); });
    }
    void ShowSleepCheckPrompt(std::function<void()> onConfirmed) override
    {
        _lastCall = "ShowSleepCheckPrompt";
        Then(std::move(onConfirmed));
    }
    void ShowLowStatWarningBeforeEvent(game::StatManager&, std::function<void()> onConfirmed,
                                       std::function<void()>) override
    {
        _lastCall = "ShowLowStatWarningBeforeEvent";
        Then(std::move(onConfirmed));
    }

protected:
    void Awake() override
    {
        _game = FindObjectOfType<game::GameManager>();
        _events = FindObjectOfType<game::EventManager>();
        _npcs = FindObjectOfType<game::NPCManager>();
        _choices.seed(seed++);
    }
    void Start() override
    {
        if (_npcs) {
            _introductions = _npcs->OnNpcFirstMeeting.Connect([this](const game::NpcDef& def) {
                Then([this, id = def.npcId] {
                    _npcs->MarkAsMet(id);
                    _events->ResumeAfterNpcIntro();
                });
            });
        }
        Then([this] { _game->HasSave() ? _game->ContinueGame() : _game->StartNewGame(); });
    }
    void Update() override
    {
        if (_next.empty()) {
            ++_idle;
            return;
        }
        _idle = 0;
        auto next = std::move(_next.front());
        _next.pop_front();
        next();
    }

private:
    void Answer(const game::EventPtr& evt) { cards::Answer(*_game, *_events, evt, [this] { return _choices() % 3 != 0; }); }

    void Settle()
    {
        cards::Settle(*_game, *_events, *FindObjectOfType<game::StatManager>(), *FindObjectOfType<game::TimeManager>());
    }

    // In order: an introduction may come between an event and the prompt that follows it.
    void Then(std::function<void()> action) { _next.push_back(std::move(action)); }

    game::GameManager* _game = nullptr;
    game::EventManager* _events = nullptr;
    game::NPCManager* _npcs = nullptr;
    std::mt19937_64 _choices;
    std::deque<std::function<void()>> _next;
    int _idle = 0;
    std::string _lastCall;
    engine::ScopedConnection _introductions;
};
