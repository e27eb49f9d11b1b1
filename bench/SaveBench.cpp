// One save point of a day in progress: capture the running game, write it as JSON and commit
// it to the preference store with its flush, next to the floor: a bare SQLite commit of a
// varied 4 KB value in the same folder. The sync to disk is most of either, so run it on a
// real disk (TMPDIR picks the folder; on tmpfs the commit looks free). Capture and JSON are
// measured apart too, to show what the game itself adds.

#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "core/GameManager.h"
#include "core/NPCManager.h"
#include "core/SaveManager.h"
#include "core/StatManager.h"
#include "core/TimeManager.h"
#include "BareSqliteCommit.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/SqlitePreferenceStore.h"
#include "engine/Scene.h"
#include "engine/WallClock.h"
#include "event/EventManager.h"
#include "support/TempFolder.h"

namespace {

// A late afternoon of a long run: most of the cast met, a day's worth of flags.
class SavePointScene {
public:
    SavePointScene()
    {
        // The scheduler complains about the events table it is not given; capture needs none.
        engine::Log::SetStderr(false);
        scene.Load([](engine::Scene& s) {
            auto& o = s.CreateObject("GameManagers");
            o.AddComponent<game::GameManager>();
            o.AddComponent<game::NPCManager>();
        });
        gm = scene.Find("GameManagers")->GetComponent<game::GameManager>();
        gm->timeManager->SetTime(45, 17, 20, "多云");
        gm->statManager->SnapshotDayStart();
        gm->statManager->Modify("WorkStatus", 60);
        gm->statManager->Modify("WorkQuality", 50);
        auto* npcs = gm->GetComponent<game::NPCManager>();
        for (const game::NpcDef& def : game::NPCManager::Defs) {
            npcs->ModifyAffinity(def.npcId, 45);
            npcs->MarkAsMet(def.npcId);
        }
        for (int i = 0; i < 30; ++i) gm->eventManager->SetFlag("flag_" + std::to_string(i), "1");
    }

    game::SaveData Capture() const
    {
        return gm->saveManager->CaptureState(*gm->timeManager, *gm->statManager, gm->eventManager, "work_205", 0);
    }

    TempFolder folder;
    engine::FixedWallClock clock{engine::DateTime::FromCivil(2026, 9, 16, 9, 20).Ticks()};
    engine::SqlitePreferenceStore prefs{folder / "prefs.sqlite3", &clock};
    engine::Scene scene{engine::Services{.clock = &clock, .prefs = &prefs}};
    game::GameManager* gm = nullptr;
};

void BM_SavePoint(benchmark::State& state)
{
    SavePointScene game;
    std::int64_t saveTime = game.clock.UtcNowTicks();
    for (auto _ : state) {
        game::SaveData d = game.Capture();
        d.gameStartTimeTicks = 1;
        // Each save differs from the last, as a real one does: the store skips identical rows.
        d.saveTimeTicks = ++saveTime;
        game.gm->saveManager->Save(d);
    }
    state.counters["bytes"] = static_cast<double>(game.prefs.GetString(game::SaveManager::SAVE_KEY).size());
}
BENCHMARK(BM_SavePoint)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_BareWalCommit(benchmark::State& state)
{
    const TempFolder folder;
    bench::BareSqliteCommit(state, folder / "bare.sqlite3");
}
BENCHMARK(BM_BareWalCommit)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_CaptureAndJson(benchmark::State& state)
{
    SavePointScene game;
    for (auto _ : state) {
        std::string text = engine::json::Write(game.Capture());
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_CaptureAndJson)->Unit(benchmark::kMicrosecond);

void BM_Capture(benchmark::State& state)
{
    SavePointScene game;
    for (auto _ : state) {
        game::SaveData d = game.Capture();
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_Capture)->Unit(benchmark::kMicrosecond);

void BM_Json(benchmark::State& state)
{
    SavePointScene game;
    const game::SaveData d = game.Capture();
    for (auto _ : state) {
        std::string text = engine::json::Write(d);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_Json)->Unit(benchmark::kMicrosecond);

}  // namespace
