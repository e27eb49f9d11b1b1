#pragma once
// The game's scene played by a machine: the answering screen's requests are answered one a
// frame, as the screens answer them, choices drawn from a seeded source, so a run plays real
// days without a window. A finished run reloads the scene and the fresh player starts the next.

#include <fmt/format.h>

#include <cstdint>
#include <random>
#include <string>

#include "core/GameManager.h"
#include "core/NPCManager.h"
#include "core/PlayerAnswers.h"
#include "core/StatManager.h"
#include "core/TimeManager.h"
#include "event/EventManager.h"
#include "tools/AnsweringScreen.h"

class AutoScreen : public tools::AnsweringScreen {
public:
    inline static std::uint64_t seed = 1;

    // Frames since the player last had something to do.
    int idleFrames() const { return _idle; }
    // What the player last answered and where the run stands, for the report of a stuck run.
    std::string Describe() const
    {
        const auto* time = FindObjectOfType<game::TimeManager>();
        return fmt::format("{} (state {}, day {} {:02}:{:02})", _last, static_cast<int>(_game->CurrentState()),
                           time ? time->CurrentDay() : 0, time ? time->CurrentHour() : 0,
                           time ? time->CurrentMinute() : 0);
    }

protected:
    void Awake() override
    {
        _game = FindObjectOfType<game::GameManager>();
        _events = FindObjectOfType<game::EventManager>();
        _npcs = FindObjectOfType<game::NPCManager>();
        _stats = FindObjectOfType<game::StatManager>();
        _choices.seed(seed++);
    }
    void Update() override
    {
        if (!_started) {
            _started = true;
            _game->HasSave() ? _game->ContinueGame() : _game->StartNewGame();
            return;
        }
        if (pending.empty()) {
            ++_idle;
            return;
        }
        _idle = 0;
        Request request = std::move(pending.front());
        pending.pop_front();
        Answer(request);
    }

private:
    void Answer(const Request& request)
    {
        namespace answers = game::answers;
        switch (request.kind) {
        case Kind::Event:
            _last = "ShowEvent " + request.event->eventId;
            answers::AnswerCard(*_game, *_events, request.event, [this] { return _choices() % 3 != 0; });
            break;
        case Kind::Introduction:
            _last = "Introduce " + request.text;
            answers::CloseIntroduction(*_npcs, *_events, request.text);
            break;
        case Kind::WorkSummary:
            _last = "StartWorkSummary";
            answers::CloseWorkSummary(*_events);
            break;
        case Kind::Settlement:
            _last = "ShowOffWorkSettlement";
            answers::Settle(*_game, *_stats);
            break;
        case Kind::SleepCheck:
        case Kind::LowStatWarning:
            _last = request.kind == Kind::SleepCheck ? "ShowSleepCheckPrompt" : "ShowLowStatWarningBeforeEvent";
            request.confirm();
            break;
        case Kind::DaySummary:
            _last = "ShowDaySummary";
            _game->StartNextDay();
            break;
        case Kind::GameOver:
            _last = "ShowGameOver " + request.text;
            scene().RequestReload();
            break;
        }
    }

    game::GameManager* _game = nullptr;
    game::EventManager* _events = nullptr;
    game::NPCManager* _npcs = nullptr;
    game::StatManager* _stats = nullptr;
    std::mt19937_64 _choices;
    bool _started = false;
    int _idle = 0;
    std::string _last;
};
