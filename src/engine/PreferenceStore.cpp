#include "engine/PreferenceStore.h"

#include <algorithm>
#include <limits>
#include <system_error>

#include <sqlite3.h>

#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/WallClock.h"
#include "engine/WriteAheadLog.h"

namespace engine {
namespace {

constexpr std::string_view MEMORY_ONLY = "preferences are kept in memory for this session";
constexpr const char* CREATE_TABLE = "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";

// Resets and unbinds a cached statement when a call is done with it, so no statement keeps
// a read open or a binding to memory that is gone.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* s) : _s(s) {}
    ~StatementUse()
    {
        sqlite3_reset(_s);
        sqlite3_clear_bindings(_s);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

    sqlite3_stmt* get() const { return _s; }

private:
    sqlite3_stmt* _s;
};

void BindText(sqlite3_stmt* s, int index, std::string_view text)
{
    // An empty view may carry a null pointer, which would bind SQL NULL. A null destructor
    // lets SQLite use the bytes in place; they outlive the statement's use.
    sqlite3_bind_text64(s, index, text.empty() ? "" : text.data(), text.size(), nullptr, SQLITE_UTF8);
}

const char* ErrorOf(sqlite3_stmt* s) { return sqlite3_errmsg(sqlite3_db_handle(s)); }

// Steps a lookup bound to one key; true when the key has a row to read.
bool FindRow(sqlite3_stmt* s, std::string_view key)
{
    BindText(s, 1, key);
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) Log::Error("PreferenceStore: cannot read \"{}\" ({})", text::EscapeForLog(key), ErrorOf(s));
    return false;
}

bool Taken(const std::filesystem::path& p)
{
    std::error_code ec;
    return std::filesystem::symlink_status(p, ec).type() != std::filesystem::file_type::not_found;
}

// Renames the store file (when there is one), and the journal files that belong to it, to
// "<name>.damaged-<UTC yyyyMMdd-HHmmss>[-n]"; nothing there is ever replaced.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, WallClock& clock)
{
    const std::string stamp = clock.UtcNow().Format("yyyyMMdd-HHmmss");
    for (int n = 1; n <= 100; ++n) {
        std::filesystem::path aside = path;
        aside += ".damaged-" + stamp + (n > 1 ? fmt::format("-{}", n) : "");
        std::filesystem::path asideLog = aside;
        asideLog += "-wal";
        if (Taken(aside) || Taken(asideLog)) continue;
        std::error_code ec;
        // A log may stand without its store file.
        if (Taken(path)) std::filesystem::rename(path, aside, ec);
        if (ec) return std::nullopt;
        // A stale write-ahead log left at the old name would be replayed into the new store.
        for (const char* suffix : {"-wal", "-journal", "-shm"}) {
            std::filesystem::path from = path, to = aside;
            from += suffix;
            to += suffix;
            if (Taken(from)) std::filesystem::rename(from, to, ec);
            if (ec) return std::nullopt;
        }
        return aside;
    }
    return std::nullopt;
}

// Page 1 of a fresh store of that page size, for a rebuilt file whose own page 1 is lost.
std::string FreshFirstPage(std::uint32_t pageSize)
{
    sqlite3* db = nullptr;
    std::string page;
    if (sqlite3_open(":memory:", &db) == SQLITE_OK &&
        sqlite3_exec(db,
                     fmt::format("PRAGMA page_size = {}; {}; PRAGMA user_version = {}", pageSize, CREATE_TABLE,
                                 PreferenceStore::SCHEMA_VERSION)
                         .c_str(),
                     nullptr, nullptr, nullptr) == SQLITE_OK) {
        sqlite3_int64 size = 0;
        if (unsigned char* bytes = sqlite3_serialize(db, "main", &size, 0)) {
            if (size >= pageSize) page.assign(reinterpret_cast<const char*>(bytes), pageSize);
            sqlite3_free(bytes);
        }
    }
    sqlite3_close(db);
    return page;
}

}  // namespace

void PreferenceStore::CloseDatabase::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void PreferenceStore::FinalizeStatement::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

PreferenceStore::PreferenceStore(const std::filesystem::path& path, WallClock* clock)
{
    const std::string file = path.string();
    SystemWallClock systemClock;
    WallClock& dating = clock != nullptr ? *clock : systemClock;
    std::string problem;
    if (const WriteAheadLog log(path); !log.problem().empty()) {
        if (const auto aside = MoveAside(path, dating)) {
            Log::Error("PreferenceStore: {}: {}, which SQLite would discard; moved both to {}", file, log.problem(),
                       aside->string());
            if (Open(file, problem)) {
                _path = path;
                Recover(*aside);
                return;
            }
            Log::Error("PreferenceStore: cannot create {} ({}); {}", file, problem, MEMORY_ONLY);
        } else {
            Log::Error("PreferenceStore: {}: {}, and they cannot be moved aside; {}", file, log.problem(), MEMORY_ONLY);
        }
        if (!Open(":memory:", problem)) Log::Error("PreferenceStore: no in-memory store either ({})", problem);
        return;
    }
    if (Open(file, problem)) {
        _path = path;
        return;
    }
    if (!Taken(path)) {
        Log::Error("PreferenceStore: cannot create {} ({}); {}", file, problem, MEMORY_ONLY);
    } else if (const auto aside = MoveAside(path, dating)) {
        Log::Error("PreferenceStore: {} is unusable ({}); moved it to {} and starting empty", file, problem,
                   aside->string());
        if (Open(file, problem)) {
            _path = path;
            return;
        }
        Log::Error("PreferenceStore: cannot create {} ({}); {}", file, problem, MEMORY_ONLY);
    } else {
        Log::Error("PreferenceStore: {} is unusable ({}) and cannot be moved aside; {}", file, problem, MEMORY_ONLY);
    }
    if (!Open(":memory:", problem)) Log::Error("PreferenceStore: no in-memory store either ({})", problem);
}

PreferenceStore::~PreferenceStore() { Flush(); }

void PreferenceStore::Recover(const std::filesystem::path& aside)
{
    // The store file is folded up to date at every flush, so it is read first; the log adds
    // what the file lacks (all of it when the file is empty).
    const WriteAheadLog log(aside);
    const std::string firstPage = FreshFirstPage(log.pageSize());
    std::filesystem::path rebuilt = aside;
    rebuilt += ".rebuilt";
    int recovered = 0;
    std::string problems;
    for (const bool withLog : {false, true}) {
        if (!log.Rebuild(rebuilt, firstPage, withLog)) continue;
        const std::string why = CopyRecords(rebuilt, recovered);
        if (!why.empty()) problems += (problems.empty() ? "" : "; ") + why;
    }
    std::error_code ec;
    std::filesystem::remove(rebuilt, ec);
    Flush();
    if (problems.empty() && recovered > 0) {
        Log::Warning("PreferenceStore: recovered {} records from {}", recovered, aside.string());
    } else {
        Log::Error("PreferenceStore: recovered {} records from {}; the rest do not read ({})", recovered,
                   aside.string(), problems.empty() ? "nothing was left" : problems);
    }
}

std::string PreferenceStore::CopyRecords(const std::filesystem::path& file, int& copied)
{
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, CloseDatabase> copy(raw);
    sqlite3_stmt* rows = nullptr;
    if (rc != SQLITE_OK || sqlite3_prepare_v2(raw, "SELECT key, value FROM prefs", -1, &rows, nullptr) != SQLITE_OK) {
        return raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
    }
    const Statement owned(rows);
    const auto textOf = [rows](int column) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(rows, column));
        return std::string_view(t != nullptr ? t : "", static_cast<std::size_t>(sqlite3_column_bytes(rows, column)));
    };
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(rows)) == SQLITE_ROW) {
        const std::string_view key = textOf(0);
        if (HasKey(key)) continue;  // an earlier, newer source had it
        if (sqlite3_column_type(rows, 1) == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(rows, 1);
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) continue;
            SetInt(key, static_cast<int>(v));
        } else {
            SetString(key, textOf(1));
        }
        ++copied;
    }
    return step == SQLITE_DONE ? std::string() : std::string(sqlite3_errmsg(raw));
}

bool PreferenceStore::Open(const std::string& location, std::string& problem)
{
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(location.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    _db.reset(raw);
    if (rc != SQLITE_OK) {
        problem = raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        Close();
        return false;
    }
    sqlite3_busy_timeout(raw, 2000);
    // Until the file proves to be ours, closing must not fold a write-ahead log into it or
    // delete the log: a file that is moved aside keeps every byte it had.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The schema is checked (and made) under the write lock, so two starting processes
    // cannot both take an empty file for theirs; WAL is switched on only once the file is ours.
    const bool ok = Exec("PRAGMA synchronous = FULL", problem) && Exec("BEGIN IMMEDIATE", problem) &&
                    CheckSchema(problem) && Exec("COMMIT", problem) &&
                    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr) == SQLITE_OK &&
                    Exec("PRAGMA journal_mode = WAL", problem) &&
                    (_select = Prepare("SELECT value FROM prefs WHERE key = ?1", problem)) &&
                    (_upsert = Prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                                       "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                                       problem)) &&
                    (_delete = Prepare("DELETE FROM prefs WHERE key = ?1", problem)) &&
                    (_deleteAll = Prepare("DELETE FROM prefs", problem)) &&
                    (_begin = Prepare("BEGIN IMMEDIATE", problem)) && (_commit = Prepare("COMMIT", problem));
    if (!ok) Close();
    return ok;
}

bool PreferenceStore::CheckSchema(std::string& problem)
{
    const auto version = QueryText("PRAGMA user_version", problem);
    if (!version) return false;
    const auto integrity = QueryText("PRAGMA integrity_check", problem);
    if (!integrity) return false;
    if (*integrity != "ok") {
        problem = "integrity check: " + *integrity;
        std::replace(problem.begin(), problem.end(), '\n', ' ');  // one log line
        return false;
    }
    if (*version == "0") {
        const auto objects = QueryText("SELECT count(*) FROM sqlite_schema", problem);
        if (!objects) return false;
        if (*objects != "0") {
            problem = "holds tables of some other program";
            return false;
        }
        return Exec(CREATE_TABLE, problem) &&
               Exec(fmt::format("PRAGMA user_version = {}", SCHEMA_VERSION).c_str(), problem);
    }
    if (*version != std::to_string(SCHEMA_VERSION)) {
        problem = "unknown schema version " + *version;
        return false;
    }
    return true;
}

bool PreferenceStore::Exec(const char* sql, std::string& problem)
{
    char* message = nullptr;
    if (sqlite3_exec(_db.get(), sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    problem = message != nullptr ? message : sqlite3_errmsg(_db.get());
    sqlite3_free(message);
    return false;
}

std::optional<std::string> PreferenceStore::QueryText(const char* sql, std::string& problem)
{
    const Statement s = Prepare(sql, problem);
    if (!s) return std::nullopt;
    const int rc = sqlite3_step(s.get());
    if (rc == SQLITE_DONE) return std::string();
    if (rc != SQLITE_ROW) {
        problem = sqlite3_errmsg(_db.get());
        return std::nullopt;
    }
    const auto* t = sqlite3_column_text(s.get(), 0);
    return t != nullptr ? std::string(reinterpret_cast<const char*>(t)) : std::string();
}

PreferenceStore::Statement PreferenceStore::Prepare(const char* sql, std::string& problem)
{
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(_db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
        problem = sqlite3_errmsg(_db.get());
    }
    return Statement(raw);
}

void PreferenceStore::Close()
{
    for (Statement* s : {&_select, &_upsert, &_delete, &_deleteAll, &_begin, &_commit}) s->reset();
    _db.reset();
    _inTransaction = false;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const
{
    const StatementUse use(_select.get());
    if (!FindRow(use.get(), key) || sqlite3_column_type(use.get(), 0) != SQLITE_TEXT) return std::string(fallback);
    const auto* t = sqlite3_column_text(use.get(), 0);
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(use.get(), 0));
    return t != nullptr ? std::string(reinterpret_cast<const char*>(t), size) : std::string();
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const
{
    const StatementUse use(_select.get());
    if (!FindRow(use.get(), key) || sqlite3_column_type(use.get(), 0) != SQLITE_INTEGER) return fallback;
    const sqlite3_int64 v = sqlite3_column_int64(use.get(), 0);
    // Only this store writes here, but a file may have been edited by hand.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return fallback;
    return static_cast<int>(v);
}

bool PreferenceStore::HasKey(std::string_view key) const
{
    const StatementUse use(_select.get());
    return FindRow(use.get(), key);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value)
{
    const StatementUse use(_upsert.get());
    BindText(use.get(), 1, key);
    BindText(use.get(), 2, value);
    Write(use.get(), key);
}

void PreferenceStore::SetInt(std::string_view key, int value)
{
    const StatementUse use(_upsert.get());
    BindText(use.get(), 1, key);
    sqlite3_bind_int64(use.get(), 2, value);
    Write(use.get(), key);
}

void PreferenceStore::DeleteKey(std::string_view key)
{
    const StatementUse use(_delete.get());
    BindText(use.get(), 1, key);
    Write(use.get(), key);
}

void PreferenceStore::DeleteAll()
{
    const StatementUse use(_deleteAll.get());
    Write(use.get(), "*");
}

void PreferenceStore::Write(sqlite3_stmt* statement, std::string_view key)
{
    if (!_inTransaction) {
        const StatementUse begin(_begin.get());
        // Without a transaction the write still lands; it just commits on its own.
        _inTransaction = sqlite3_step(begin.get()) == SQLITE_DONE;
        if (!_inTransaction) Log::Error("PreferenceStore: cannot begin a transaction ({})", ErrorOf(begin.get()));
    }
    if (sqlite3_step(statement) != SQLITE_DONE) {
        Log::Error("PreferenceStore: cannot write \"{}\" ({})", text::EscapeForLog(key), ErrorOf(statement));
    }
}

bool PreferenceStore::Flush()
{
    if (!_inTransaction) return true;
    const StatementUse commit(_commit.get());
    if (sqlite3_step(commit.get()) == SQLITE_DONE) {
        _inTransaction = false;
        // Folded into the store file at once, so a log that is later emptied or damaged holds
        // nothing the file lacks. A reader in the way only delays it to the next flush.
        if (!_path.empty()) sqlite3_wal_checkpoint_v2(_db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        OnFlushed();
        return true;
    }
    Log::Error("PreferenceStore: cannot commit {} ({})", _path.empty() ? "the in-memory store" : _path.string(),
               ErrorOf(commit.get()));
    // A failed commit may have rolled the writes back; then the next write starts afresh.
    _inTransaction = sqlite3_get_autocommit(_db.get()) == 0;
    return false;
}

}  // namespace engine
