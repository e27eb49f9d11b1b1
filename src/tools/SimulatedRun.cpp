/*
 * Plays whole games without a player: a scene with the game's managers and an AnsweringScreen is
 * loaded, and a loop answers what that screen queues. The content is read into a RunContent that a
 * batch shares, while random numbers, clock, store and scene belong to the single run. PlayRuns
 * spreads seeds over worker threads, each run going through PlayRun to Run::Play, which returns
 * day records and either an ending or the reason it got stuck.
 */
#include "tools/SimulatedRun.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/ManagerScene.h"
#include "core/NPCManager.h"
#include "core/PlayerAnswers.h"
#include "core/StatManager.h"
#include "core/TimeManager.h"
#include "engine/ComponentSettings.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/MemoryPreferenceStore.h"
#include "engine/Random.h"
#include "engine/ResourceLookup.h"
#include "engine/Scene.h"
#include "engine/WallClock.h"
#include "event/EventManager.h"
#include "event/EventTable.h"
#include "tools/AnsweringScreen.h"
#include "tools/ContentFile.h"
#include "tools/MomentCheck.h"

namespace tools {
namespace {

using Kind = AnsweringScreen::Kind;

const std::string GAME_SCENE = "scenes/main.json";

// The scheduler's settings in the game's scene, so a run schedules as the game does; empty
// when the scene cannot be read.
nlohmann::json SchedulerSettings(const engine::ResourceLookup& lookup)
{
    // Parsing without exceptions turns bad JSON into a discarded value, which is not an object, so
    // a missing or broken scene gives empty settings. Otherwise the first EventManager with
    // settings wins.
    const nlohmann::json scene = nlohmann::json::parse(lookup.ReadText(GAME_SCENE).value_or(""), nullptr, false);
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array())
        return nlohmann::json::object();
    for (const nlohmann::json& object : scene["objects"]) {
        if (!object.is_object() || !object.contains("components") || !object["components"].is_array()) continue;
        for (const nlohmann::json& component : object["components"]) {
            if (component.is_object() && component.value("type", "") == "EventManager" &&
                component.contains("settings")) {
                return component["settings"];
            }
        }
    }
    return nlohmann::json::object();
}

// One run from a new game to its ending or a cap. Play is meant to be called once, since it moves
// the result out. The settings are kept by reference and must outlive the run.
class Run {
public:
    Run(const RunSettings& settings, const RunContent& content, std::uint64_t seed)
        : _settings(settings), _random(seed), _policy(settings.policy, seed)
    {
        _result.seed = seed;
        // Has to come before the connection below, as it fills _run with the managers.
        _screen = LoadAnsweredRun(_scene, content, _run);
        _unfilteredPicks = _run.events->OnUnfilteredPick.Connect(
            [this](const std::string& category, const game::EventPtr& evt) {
                _unfiltered.push_back({category, evt->eventId, _run.game->CurrentSite(), MinuteOfDay()});
            });
    }

    // Each pass either ticks one frame, when nothing is queued, or answers the oldest request,
    // until an ending or a stuck reason is set. The wall time is looked at between passes, so one
    // long step is not interrupted.
    RunResult Play()
    {
        const auto start = std::chrono::steady_clock::now();
        _run.game->StartNewGame();
        DayRecord day = Today();
        int steps = 0;
        while (_result.ending.empty() && _result.stuck.empty()) {
            if (std::chrono::steady_clock::now() - start > _settings.maxWallTime) {
                _result.stuck = fmt::format("wall time over {} ms on day {}", _settings.maxWallTime.count(), day.day);
                break;
            }
            if (_screen->pending.empty()) {
                // Nothing asked of the player: the frame lets sequences and deferred work run.
                _scene.Tick(FRAME);
                // Counts frames in a row that asked nothing; the 601st, just over ten seconds of
                // game time, makes the run stuck. A frame that queues a request is not counted.
                if (_screen->pending.empty() && ++_idleFrames > MAX_IDLE_FRAMES) {
                    _result.stuck = fmt::format("the game waits for nothing on day {}", day.day);
                }
                continue;
            }
            _idleFrames = 0;
            if (++steps > _settings.maxStepsPerDay) {
                _result.stuck = fmt::format("day {} took over {} cards and prompts", day.day, _settings.maxStepsPerDay);
                break;
            }
            // Taken off the queue before it is handled, because the handling can queue new
            // requests or clear the queue.
            AnsweringScreen::Request request = std::move(_screen->pending.front());
            _screen->pending.pop_front();
            const int moneyBefore = _run.stats->Money();
            ++day.taps;
            switch (request.kind) {
            case Kind::Event: Answer(request.event, day); break;
            case Kind::Introduction: game::answers::CloseIntroduction(*_run.npcs, *_run.events, request.text); break;
            case Kind::WorkSummary: game::answers::CloseWorkSummary(*_run.events); break;
            case Kind::Settlement: day.rating = game::answers::Settle(*_run.game, *_run.stats).rating; break;
            case Kind::SleepCheck: request.confirm(); break;
            case Kind::LowStatWarning: (_policy.ConfirmWarning() ? request.confirm : request.cancel)(); break;
            case Kind::DaySummary:
                // Counted from midnight of the day being closed: day 3 closed at 01:05 on day 4
                // gives 1 * 1440 + 65 = 1505.
                day.endMinute = (_run.time->CurrentDay() - day.day) * 24 * 60 + MinuteOfDay();
                // Recorded before the cap is tested, so the last day is in the result. Money moved
                // by StartNextDay counts for the new day, since `day` has been replaced by the
                // time CountMoney runs.
                EndDay(day);
                if (_run.time->CurrentDay() >= _settings.maxDays) {
                    _result.stuck = fmt::format("still going after the cap of {} days", _settings.maxDays);
                    break;
                }
                _run.game->StartNextDay();
                day = Today();
                steps = 0;
                // The notice goes in over the morning's card, as the menu's button hands it in.
                if (_policy.Resigns(*_run.stats)) {
                    // Requests queued by the morning are dropped, or they would be answered ahead
                    // of what Resign brings.
                    _screen->pending.clear();
                    _run.game->Resign();
                }
                break;
            case Kind::GameOver:
                _result.ending = request.text;
                if (_run.game->LoveEndingId() != game::GameManager::LOVE_DEFAULT) _result.romance = _run.game->LoveEndingId();
                EndDay(day);
                break;
            }
            CountMoney(_run.stats->Money() - moneyBefore, day);
        }
        _result.days = _run.time->CurrentDay();
        return std::move(_result);
    }

private:
    static constexpr float FRAME = 1.0f / 60.0f;
    static constexpr int MAX_IDLE_FRAMES = 600;

    DayRecord Today() const
    {
        DayRecord day;
        day.day = _run.time->CurrentDay();
        day.weekend = _run.time->IsWeekend();
        return day;
    }

    // The money a step moved: a day's pay and a purchase are separate steps.
    static void CountMoney(int change, DayRecord& day)
    {
        if (change > 0) day.earned += change;
        if (change < 0) day.spent -= change;
    }

    // True for a chained card whose category pool holds at least two events, so that another could
    // have come in its place; a pool of one leaves nothing to draw.
    bool Drawn(const game::EventData& evt) const
    {
        if (evt.triggerType != game::EventTriggerType::Chained || evt.category.empty()) return false;
        const auto pool = _run.events->Table().categoryPool.find(evt.category);
        return pool != _run.events->Table().categoryPool.end() && pool->second.size() > 1;
    }

    int MinuteOfDay() const { return _run.time->CurrentHour() * 60 + _run.time->CurrentMinute(); }

    // The times a card's words name are worked out once per event id and reused for the rest of
    // the run. Each is a set of minutes of the day: a card shown at 22:30 tests bit 1350, and
    // words whose set lacks it are joined into outsideWords.
    ShownCard Shown(const game::EventData& evt, char choice)
    {
        ShownCard card{evt.eventId, choice, MinuteOfDay(), {}, Drawn(evt)};
        auto named = _timesNamed.find(evt.eventId);
        if (named == _timesNamed.end()) named = _timesNamed.emplace(evt.eventId, TimesNamed(evt)).first;
        for (const TimeNamed& t : named->second) {
            if (t.minutes.test(static_cast<std::size_t>(card.minute))) continue;
            card.outsideWords += (card.outsideWords.empty() ? "" : "，") + t.words;
        }
        return card;
    }

    void Answer(const game::EventPtr& evt, DayRecord& day)
    {
        // A card with a choice takes a second tap, to close its result.
        if (evt->triggerType != game::EventTriggerType::Auto) ++day.taps;
        // The card's minute is the one it showed at, before its answer moves the clock.
        ShownCard card = Shown(*evt, '-');
        card.choice = game::answers::AnswerCard(*_run.game, *_run.events, evt,
                                                [&] { return _policy.ChooseYes(*evt, *_run.stats); });
        day.cards.push_back(std::move(card));
    }

    // Closes the record with the day's final values and moves it into the result. The exchange
    // leaves _unfiltered empty for the next day, and `day` is reset because its contents were
    // moved away; the caller fills it anew if the run goes on.
    void EndDay(DayRecord& day)
    {
        day.money = _run.stats->Money();
        day.health = _run.stats->Health();
        day.spirit = _run.stats->Spirit();
        day.power = _run.stats->Power();
        day.unfiltered = std::exchange(_unfiltered, {});
        _result.dayRecords.push_back(std::move(day));
        day = {};
    }

    const RunSettings& _settings;
    engine::SeededRandom _random;
    AnswerPolicy _policy;
    // A fixed time, so that the machine's date cannot make two runs of one seed differ.
    engine::FixedWallClock _clock{engine::DateTime::FromCivil(2026, 8, 3, 9, 0).Ticks()};
    // The simulator measures the game, not the disk: its store is plain memory, no SQLite.
    engine::MemoryPreferenceStore _prefs;
    // Holds pointers to the three members above, so it is declared after them and destroyed before
    // them.
    engine::Scene _scene{engine::Services{.random = &_random, .clock = &_clock, .prefs = &_prefs}};
    game::ManagerScene _run;
    AnsweringScreen* _screen = nullptr;
    RunResult _result;
    int _idleFrames = 0;
    std::map<std::string, std::vector<TimeNamed>> _timesNamed;
    std::vector<UnfilteredPick> _unfiltered;  // today's, until the day's record takes them
    engine::ScopedConnection _unfilteredPicks;
};

}  // namespace

// The steps depend on their order: Configure needs the managers that `run` receives, and those
// start in the first tick. The returned screen belongs to the scene.
AnsweringScreen* LoadAnsweredRun(engine::Scene& scene, const RunContent& content, game::ManagerScene& run)
{
    scene.Load(game::ManagerScene::Builder(content.events,
                                           [](engine::GameObject& screen) { screen.AddComponent<AnsweringScreen>(); }));
    scene.Tick(1.0f / 60.0f);  // the managers start
    run = game::ManagerScene::Of(scene);
    // Schedule as the game does: the table is given already, the rest apply to every pick.
    engine::ComponentSettings fromScene(content.scheduler, GAME_SCENE + ": EventManager");
    run.events->Configure(fromScene);
    return scene.Find(game::ManagerScene::SCREEN)->GetComponent<AnsweringScreen>();
}

// An unreadable table is logged and replaced by an empty one instead of ending the command here.
RunContent RunContent::Read(const std::filesystem::path& content)
{
    const engine::ResourceLookup lookup(content);
    const std::optional<std::string> table = lookup.ReadText(EVENTS_TABLE);
    if (!table) engine::Log::Error("simulate: cannot read \"{}\"", EVENTS_TABLE);
    return {.events = table ? game::EventTable::Read(*table) : game::EventTable::Empty(),
            .scheduler = SchedulerSettings(lookup)};
}

RunResult PlayRun(const RunSettings& settings, const RunContent& content, std::uint64_t seed)
{
    return Run(settings, content, seed).Play();
}

RunResult PlayRun(const RunSettings& settings, std::uint64_t seed)
{
    return PlayRun(settings, RunContent::Read(settings.content), seed);
}

// Workers take the next index from a shared counter, so faster ones play more runs. The seed
// follows from the index (first seed 5 gives 5, 6, 7 for three runs), so the number of jobs does
// not change which seeds are played, though results can arrive in another order.
void PlayRuns(const RunSettings& settings, const RunContent& content, std::uint64_t firstSeed, int runs, int jobs,
              std::atomic<int>& done, const RunFinished& finished)
{
    std::atomic<int> next{0};
    std::mutex handing;
    const auto worker = [&] {
        for (int i = next++; i < runs; i = next++) {
            const RunResult run = PlayRun(settings, content, firstSeed + static_cast<std::uint64_t>(i));
            {
                const std::lock_guard lock(handing);
                finished(static_cast<std::size_t>(i), run);
            }
            // Raised after the result is handed over, so a reader that sees the full count knows
            // all results have arrived.
            ++done;
        }
    };
    // Declared after the counter and the mutex the workers use: the threads are joined as this
    // vector is destroyed, before those two go.
    std::vector<std::jthread> workers;
    try {
        for (int j = 0; j < std::min(jobs, runs); ++j) workers.emplace_back(worker);
    } catch (const std::system_error&) {
        // The machine gave fewer threads than asked: those it gave play every run.
        if (workers.empty()) worker();
    }
}

}  // namespace tools
