// A save point's commit: one preference write plus its flush, next to a bare SQLite commit
// of one row (same table, synchronous=FULL, WAL) in the same folder. The sync to disk is
// most of either, so run it on a real disk: TMPDIR picks the folder, and on tmpfs both
// look free.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "engine/PreferenceStore.h"
#include "support/TempFolder.h"

namespace {

// A save of a few kilobytes, about what a day's saved game weighs. Each write must differ
// from the one before: SQLite skips rewriting a row with identical bytes, and then there
// is nothing to commit.
class Payload {
public:
    std::string_view Next()
    {
        const std::string stamp = std::to_string(++_count);
        _text.replace(0, stamp.size(), stamp);
        return _text;
    }

private:
    std::string _text = std::string(4096, 's');
    std::uint64_t _count = 0;
};

const std::filesystem::path& Folder()
{
    static const TempFolder folder("rd-bench");
    return folder.Path();
}

void PreferenceWriteAndFlush(benchmark::State& state)
{
    engine::PreferenceStore store(Folder() / "prefs.sqlite3");
    Payload payload;
    for (auto _ : state) {
        store.SetString("game_save", payload.Next());
        if (!store.Flush()) state.SkipWithError("flush failed");
    }
}

void BareSqliteCommit(benchmark::State& state)
{
    sqlite3* db = nullptr;
    const std::string file = (Folder() / "bare.sqlite3").string();
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK ||
        sqlite3_exec(db,
                     "PRAGMA synchronous = FULL; PRAGMA journal_mode = WAL;"
                     "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID",
                     nullptr, nullptr, nullptr) != SQLITE_OK) {
        state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_close(db);
        return;
    }
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO prefs(key, value) VALUES('game_save', ?1) "
                       "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                       -1, &upsert, nullptr);
    Payload payload;
    for (auto _ : state) {
        const std::string_view text = payload.Next();
        sqlite3_bind_text(upsert, 1, text.data(), static_cast<int>(text.size()), nullptr);
        if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_reset(upsert);
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}

}  // namespace

BENCHMARK(PreferenceWriteAndFlush)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BareSqliteCommit)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5);
