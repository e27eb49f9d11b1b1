// The two steps behind every tap on a choice, on the game's own events table: the choice
// applied with the request for the next event (which announces it), and the save point that
// follows (capture with its times, JSON, the committed write). The commit's sync to disk is
// most of the save point, so run it on a real disk (TMPDIR picks the folder).

#include <cstdint>
#include <memory>

#include <benchmark/benchmark.h>

#include "core/GameManager.h"
#include "core/NPCManager.h"
#include "core/SaveManager.h"
#include "core/StatManager.h"
#include "core/TimeManager.h"
#include "engine/Log.h"
#include "engine/SqlitePreferenceStore.h"
#include "engine/Random.h"
#include "engine/ResourceLookup.h"
#include "engine/Scene.h"
#include "engine/Signal.h"
#include "engine/WallClock.h"
#include "event/EventManager.h"
#include "support/TempFolder.h"

namespace {

// A run started on the real table, at work in the morning.
class BenchScene {
public:
    BenchScene()
    {
        engine::Log::SetStderr(false);
        scene.Load([](engine::Scene& s) {
            auto& o = s.CreateObject("GameManagers");
            o.AddComponent<game::GameManager>();
            o.AddComponent<game::EventManager>()->eventCsv = "tables/events.csv";
            o.AddComponent<game::NPCManager>();
        });
        scene.Tick(0.0f);
        auto* managers = scene.Find("GameManagers");
        gm = managers->GetComponent<game::GameManager>();
        em = managers->GetComponent<game::EventManager>();
        gm->StartNewGame();
        gm->SetCurrentSite("在公司");
        gm->timeManager->SetTime(1, 10, 0, "");
        em->SetHadLunchToday(true);
    }

    TempFolder folder;
    engine::SystemWallClock clock;
    engine::SeededRandom random{20260803};
    engine::SqlitePreferenceStore prefs{folder / "prefs.sqlite3", &clock};
    engine::ResourceLookup lookup{RD_CONTENT_DIR};
    engine::Scene scene{engine::Services{.random = &random, .clock = &clock, .prefs = &prefs, .resources = &lookup}};
    game::GameManager* gm = nullptr;
    game::EventManager* em = nullptr;
};

// A choice that takes no time and changes no stat, so every iteration meets the same day:
// flags, the choice counter, buffs, then the request that picks a work event and announces it.
void BM_ProcessChoice(benchmark::State& state)
{
    BenchScene game;
    auto choice = std::make_shared<game::EventData>();
    choice->eventId = "bench_choice";
    choice->flagSet = "bench:1";
    choice->yesOption.resultText = "继续";
    choice->yesOption.nextEventId = "CAT:111";
    std::int64_t announced = 0;
    engine::ScopedConnection counting = game.em->OnEventReady.Connect([&](const game::EventPtr&) { ++announced; });
    for (auto _ : state) game.em->ProcessChoice(choice, true);
    state.counters["announced"] = static_cast<double>(announced) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ProcessChoice)->Unit(benchmark::kMicrosecond);

void BM_SavePoint(benchmark::State& state)
{
    BenchScene game;
    for (auto _ : state) game.gm->saveManager->Save(game.gm->CaptureSaveData());
    state.counters["bytes"] = static_cast<double>(game.prefs.GetString(game::SaveManager::SAVE_KEY).size());
}
BENCHMARK(BM_SavePoint)->Unit(benchmark::kMicrosecond);

}  // namespace
