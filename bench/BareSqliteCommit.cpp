/*
 * Opens or creates the database, prepares one upsert, then has each iteration bind a fresh value
 * and write it over the same row. The values come from a payload that rewrites its own buffer in
 * place. SQLite is given that buffer without taking a copy, so a view must be used up before the
 * next one is asked for.
 */
#include "BareSqliteCommit.h"

#include <sqlite3.h>

namespace bench {

std::string_view VariedPayload::Next()
{
    const std::string stamp = std::to_string(++_count);
    // Only the leading characters are overwritten, so the length stays 4096: the twelfth call
    // gives "12" followed by 4094 letters.
    _text.replace(0, stamp.size(), stamp);
    return _text;
}

void BareSqliteCommit(benchmark::State& state, const std::filesystem::path& file)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(file.string().c_str(), &db) != SQLITE_OK ||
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
    VariedPayload payload;
    for (auto _ : state) {
        const std::string_view text = payload.Next();
        sqlite3_bind_text(upsert, 1, text.data(), static_cast<int>(text.size()), nullptr);
        // No transaction is open, so each finished step is a commit of its own.
        if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_reset(upsert);
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}

}  // namespace bench
