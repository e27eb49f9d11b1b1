// A save point's commit: one preference write plus its flush, next to a bare SQLite commit
// of one row (same table, synchronous=FULL, WAL) in the same folder. The sync to disk is
// most of either, so run it on a real disk: TMPDIR picks the folder, and on tmpfs both
// look free.

#include <filesystem>

#include <benchmark/benchmark.h>

#include "BareSqliteCommit.h"
#include "engine/SqlitePreferenceStore.h"
#include "support/TempFolder.h"

namespace {

const std::filesystem::path& Folder()
{
    static const TempFolder folder("rd-bench");
    return folder.Path();
}

void PreferenceWriteAndFlush(benchmark::State& state)
{
    engine::SqlitePreferenceStore store(Folder() / "prefs.sqlite3");
    bench::VariedPayload payload;
    for (auto _ : state) {
        store.SetString("game_save", payload.Next());
        if (!store.Flush()) state.SkipWithError("flush failed");
    }
}

void BareSqliteCommit(benchmark::State& state) { bench::BareSqliteCommit(state, Folder() / "bare.sqlite3"); }

}  // namespace

BENCHMARK(PreferenceWriteAndFlush)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BareSqliteCommit)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5);
