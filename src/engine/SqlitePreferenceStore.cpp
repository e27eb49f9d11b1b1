#include "engine/SqlitePreferenceStore.h"

#include <sys/stat.h>

#include <algorithm>
#include <limits>
#include <system_error>
#include <tuple>

#include <sqlite3.h>

#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/WallClock.h"
#include "engine/WriteAheadLog.h"

namespace engine {
namespace {

constexpr std::string_view MEMORY_ONLY = "preferences are kept in memory for this session";
constexpr const char* CREATE_TABLE = "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";
constexpr std::string_view DAMAGED_INFIX = ".damaged-";

// Before the first connection: SQLite's memory statistics take one process-wide lock on every
// allocation, which serialises every thread that touches SQLite.
void ConfigureSqlite()
{
    static const int configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    static_cast<void>(configured);  // already initialised by other code: it keeps its setting
}

bool IsDamage(int code) { return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB; }

StoreTrouble TroubleOf(int code)
{
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return StoreTrouble::Locked;
    case SQLITE_FULL: return StoreTrouble::DiskFull;
    default: return StoreTrouble::Failed;
    }
}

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

struct DamagedCopy {
    std::string stamp;
    int n = 1;
    std::filesystem::path file;
};

// The moved-aside copies of `path`, oldest first: "<name>.damaged-<stamp>[-n]", without the
// journal files that belong to them.
std::vector<DamagedCopy> DamagedCopies(const std::filesystem::path& path)
{
    const std::string prefix = path.filename().string() + std::string(DAMAGED_INFIX);
    constexpr std::size_t STAMP = std::string_view("yyyyMMdd-HHmmss").size();
    std::vector<DamagedCopy> found;
    std::error_code ec;
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0 || name.size() < prefix.size() + STAMP) continue;
        const std::string rest = name.substr(prefix.size() + STAMP);
        DamagedCopy copy{name.substr(prefix.size(), STAMP), 1, entry.path()};
        if (!rest.empty()) {
            if (rest.size() > 4 || rest[0] != '-' || rest.find_first_not_of("0123456789", 1) != std::string::npos) continue;
            copy.n = std::stoi(rest.substr(1));
        }
        found.push_back(std::move(copy));
    }
    // Spelled out: the browser build's standard library has no <=> for strings and paths.
    std::sort(found.begin(), found.end(), [](const DamagedCopy& a, const DamagedCopy& b) {
        return std::tie(a.stamp, a.n) < std::tie(b.stamp, b.n);
    });
    return found;
}

// Renames the store file (when there is one), and the journal files that belong to it, to
// "<name>.damaged-<UTC yyyyMMdd-HHmmss>[-n]", numbered after every copy of that second;
// nothing there is ever replaced.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, WallClock& clock)
{
    const std::string stamp = clock.UtcNow().Format("yyyyMMdd-HHmmss");
    int first = 1;
    for (const DamagedCopy& copy : DamagedCopies(path)) {
        if (copy.stamp == stamp) first = std::max(first, copy.n + 1);
    }
    for (int n = first; n <= 999; ++n) {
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
                                 SqlitePreferenceStore::SCHEMA_VERSION)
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


void RemoveWithJournals(const std::filesystem::path& file)
{
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-journal", "-shm", ".rebuilt"}) {
        std::filesystem::path p = file;
        p += suffix;
        std::filesystem::remove(p, ec);
    }
}

std::int64_t ModifiedTicks(const std::filesystem::path& file)
{
    struct stat info {};
    if (stat(file.c_str(), &info) != 0) return 0;
    return DateTime::UNIX_EPOCH_TICKS + static_cast<std::int64_t>(info.st_mtime) * DateTime::TICKS_PER_SECOND;
}

}  // namespace

void SqlitePreferenceStore::CloseDatabase::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqlitePreferenceStore::FinalizeStatement::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

std::filesystem::path SqlitePreferenceStore::GoodCopyPath(const std::filesystem::path& store)
{
    std::filesystem::path copy = store;
    copy += ".last-good";
    return copy;
}

SqlitePreferenceStore::SqlitePreferenceStore(const std::filesystem::path& path, WallClock* clock,
                                             std::chrono::milliseconds lockWait)
{
    ConfigureSqlite();
    const std::string file = path.string();
    SystemWallClock systemClock;
    WallClock& dating = clock != nullptr ? *clock : systemClock;
    std::error_code ec;
    const bool wasMissing = !Taken(path);
    const bool wasEmpty = wasMissing || std::filesystem::file_size(path, ec) == 0;
    std::string damage;
    if (const WriteAheadLog log(path); !log.problem().empty()) {
        damage = log.problem() + ", which SQLite would discard";
    } else {
        OpenResult opened = Open(file, lockWait);
        if (opened.ok) {
            _path = path;
            // An emptied or lost file: the last good copy holds what it had up to a day's end.
            if (wasEmpty && Taken(GoodCopyPath(path))) {
                StoreRecovery recovery;
                FillFromGoodCopy(recovery);
                Flush();
                Log::Error("PreferenceStore: {} was {}; restored {} records from {}", file,
                           wasMissing ? "missing" : "empty", recovery.fromCopy.size(),
                           GoodCopyPath(path).string());
                _recovery = std::move(recovery);
            }
            return;
        }
        if (!opened.damaged) {
            GiveUp(opened.trouble, fmt::format("{} cannot be used ({})", file, opened.problem));
            return;
        }
        damage = opened.problem;
    }
    const auto aside = MoveAside(path, dating);
    if (!aside) {
        GiveUp(StoreTrouble::Failed, fmt::format("{} is damaged ({}) and cannot be moved aside", file, damage));
        return;
    }
    Log::Error("PreferenceStore: {} is damaged ({}); moved it to {}", file, damage, aside->string());
    Rebuild(path, *aside);
}

SqlitePreferenceStore::~SqlitePreferenceStore() { KeepGoodCopy(); }

void SqlitePreferenceStore::GiveUp(StoreTrouble trouble, std::string why)
{
    Log::Error("PreferenceStore: {}; {}", why, MEMORY_ONLY);
    _trouble = trouble;
    _unavailable = std::move(why);
    if (const OpenResult memory = Open(":memory:", std::chrono::milliseconds(0)); !memory.ok) {
        Log::Error("PreferenceStore: no in-memory store either ({})", memory.problem);
    }
}

void SqlitePreferenceStore::Rebuild(const std::filesystem::path& path, const std::filesystem::path& aside)
{
    const OpenResult fresh = Open(path.string(), std::chrono::milliseconds(0));
    if (!fresh.ok) {
        GiveUp(fresh.trouble == StoreTrouble::None ? StoreTrouble::Failed : fresh.trouble,
               fmt::format("cannot create {} ({})", path.string(), fresh.problem));
        return;
    }
    _path = path;
    StoreRecovery recovery;
    Salvage(aside, recovery);
    FillFromGoodCopy(recovery);
    Flush();
    Log::Warning("PreferenceStore: {} records read back from {}, {} from the last good copy", recovery.salvaged.size(),
                 aside.string(), recovery.fromCopy.size());
    _recovery = std::move(recovery);
    const auto copies = DamagedCopies(path);
    for (std::size_t i = 0; i + DAMAGED_COPIES_KEPT < copies.size(); ++i) RemoveWithJournals(copies[i].file);
}

void SqlitePreferenceStore::Salvage(const std::filesystem::path& aside, StoreRecovery& recovery)
{
    // The file with the log's valid commits over it is the newest; the file alone then adds
    // what that copy lacks (a page the log damaged). A key read once keeps that value.
    const WriteAheadLog log(aside);
    const std::string firstPage = FreshFirstPage(log.pageSize());
    std::filesystem::path rebuilt = aside;
    rebuilt += ".rebuilt";
    std::string problems;
    for (const bool withLog : {true, false}) {
        if (!log.Rebuild(rebuilt, firstPage, withLog)) continue;
        const std::string why = CopyRecords(rebuilt, recovery.salvaged);
        if (!why.empty()) problems += (problems.empty() ? "" : "; ") + why;
    }
    std::error_code ec;
    std::filesystem::remove(rebuilt, ec);
    if (!problems.empty()) Log::Error("PreferenceStore: some records of {} do not read ({})", aside.string(), problems);
}

void SqlitePreferenceStore::FillFromGoodCopy(StoreRecovery& recovery)
{
    const std::filesystem::path copy = GoodCopyPath(_path);
    if (!Taken(copy)) return;
    if (const std::string why = CopyRecords(copy, recovery.fromCopy); !why.empty()) {
        Log::Error("PreferenceStore: the last good copy {} does not read whole ({})", copy.string(), why);
    }
    if (!recovery.fromCopy.empty()) recovery.copyTicks = ModifiedTicks(copy);
}

std::optional<StoreRecovery> SqlitePreferenceStore::TakeRecovery() { return std::exchange(_recovery, std::nullopt); }

std::string SqlitePreferenceStore::CopyRecords(const std::filesystem::path& file, std::vector<std::string>& copied)
{
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, CloseDatabase> source(raw);
    if (rc != SQLITE_OK) return raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
    // A damaged page stops a scan; read from the other end too, to reach the records past it.
    std::string problem;
    for (const char* sql : {"SELECT key, value FROM prefs ORDER BY key", "SELECT key, value FROM prefs ORDER BY key DESC"}) {
        sqlite3_stmt* rows = nullptr;
        if (sqlite3_prepare_v2(raw, sql, -1, &rows, nullptr) != SQLITE_OK) return sqlite3_errmsg(raw);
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
            copied.emplace_back(key);
        }
        if (step == SQLITE_DONE) return {};
        problem = sqlite3_errmsg(raw);
    }
    return problem;
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::Open(const std::string& location,
                                                              std::chrono::milliseconds lockWait)
{
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(location.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    _db.reset(raw);
    const auto failed = [&](std::string problem, int code) {
        OpenResult result;
        result.damaged = IsDamage(code);
        result.trouble = result.damaged ? StoreTrouble::None : TroubleOf(code);
        result.problem = std::move(problem);
        Close();
        return result;
    };
    if (rc != SQLITE_OK) return failed(raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(rc), rc);
    // Another process at the file (a second copy of the game) is waited for, not taken for damage.
    sqlite3_busy_timeout(raw, static_cast<int>(lockWait.count()));
    // Until the file proves to be ours, closing must not fold a write-ahead log into it or
    // delete the log: a file that is moved aside or left alone keeps every byte it had.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    std::string problem;
    // The schema is checked (and made) under the write lock, so two starting processes
    // cannot both take an empty file for theirs; WAL is switched on only once the file is ours.
    // A file already in write-ahead-log mode takes this transaction (the schema check and the
    // version's rewrite) without a sync: three syncs of every start, for a frame that changes
    // nothing and that a crash drops when the log is read again. The next commit syncs it with
    // its own. Nothing is folded into the main file meanwhile, so that file is never written
    // from a log that was not synced. A file in rollback mode syncs as ever.
    const bool inLog = JournalMode() == "wal";
    if (!Exec(inLog ? "PRAGMA synchronous = OFF" : "PRAGMA synchronous = FULL", problem) ||
        (inLog && !Exec("PRAGMA wal_autocheckpoint = 0", problem)) || !Exec("BEGIN IMMEDIATE", problem)) {
        return failed(problem, sqlite3_extended_errcode(raw));
    }
    if (OpenResult schema = CheckSchema(); !schema.ok) {
        Close();
        return schema;
    }
    const bool ok = Exec("COMMIT", problem) && Exec("PRAGMA synchronous = FULL", problem) &&
                    Exec("PRAGMA wal_autocheckpoint = 1000", problem) &&  // SQLite's own threshold
                    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr) == SQLITE_OK &&
                    Exec("PRAGMA journal_mode = WAL", problem) &&
                    (_select = Prepare("SELECT value FROM prefs WHERE key = ?1", problem)) &&
                    (_upsert = Prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                                       "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                                       problem)) &&
                    (_delete = Prepare("DELETE FROM prefs WHERE key = ?1", problem)) &&
                    (_deleteAll = Prepare("DELETE FROM prefs", problem)) &&
                    (_begin = Prepare("BEGIN IMMEDIATE", problem)) && (_commit = Prepare("COMMIT", problem));
    if (!ok) return failed(problem, sqlite3_extended_errcode(raw));
    OpenResult opened;
    opened.ok = true;
    return opened;
}

std::string SqlitePreferenceStore::JournalMode()
{
    // Read before the file is checked: a file that does not answer is taken as not in a log.
    std::string problem;
    const Statement s = Prepare("PRAGMA journal_mode", problem);
    if (!s || sqlite3_step(s.get()) != SQLITE_ROW) return {};
    const auto* mode = sqlite3_column_text(s.get(), 0);
    return mode != nullptr ? std::string(reinterpret_cast<const char*>(mode)) : std::string();
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::CheckSchema()
{
    OpenResult result;
    // One value of the first row of a query; nullopt, with the result filled in, when it fails.
    const auto query = [&](const char* sql) -> std::optional<std::string> {
        std::string problem;
        const Statement s = Prepare(sql, problem);
        const int rc = s ? sqlite3_step(s.get()) : sqlite3_extended_errcode(_db.get());
        if (rc == SQLITE_DONE) return std::string();
        if (rc == SQLITE_ROW) {
            const auto* t = sqlite3_column_text(s.get(), 0);
            return t != nullptr ? std::string(reinterpret_cast<const char*>(t)) : std::string();
        }
        result.problem = sqlite3_errmsg(_db.get());
        result.damaged = IsDamage(sqlite3_extended_errcode(_db.get()));
        result.trouble = result.damaged ? StoreTrouble::None : TroubleOf(sqlite3_extended_errcode(_db.get()));
        return std::nullopt;
    };
    const auto version = query("PRAGMA user_version");
    if (!version) return result;
    const auto integrity = query("PRAGMA integrity_check");
    if (!integrity) return result;
    if (*integrity != "ok") {
        result.damaged = true;
        result.problem = "integrity check: " + *integrity;
        std::replace(result.problem.begin(), result.problem.end(), '\n', ' ');  // one log line
        return result;
    }
    if (*version == "0") {
        const auto objects = query("SELECT count(*) FROM sqlite_schema");
        if (!objects) return result;
        if (*objects != "0") {
            result.trouble = StoreTrouble::Foreign;
            result.problem = "holds tables of some other program";
            return result;
        }
        if (!Exec(CREATE_TABLE, result.problem) ||
            !Exec(fmt::format("PRAGMA user_version = {}", SCHEMA_VERSION).c_str(), result.problem)) {
            result.trouble = TroubleOf(sqlite3_extended_errcode(_db.get()));
            return result;
        }
    } else if (*version != std::to_string(SCHEMA_VERSION)) {
        result.trouble = StoreTrouble::Newer;
        result.problem = "schema version " + *version + " of a newer game";
        return result;
    } else if (!Exec(fmt::format("PRAGMA user_version = {}", SCHEMA_VERSION).c_str(), result.problem)) {
        // Rewriting the version it has proves the file takes a write: a full disk shows
        // here, before the game starts, rather than at the first save.
        result.trouble = TroubleOf(sqlite3_extended_errcode(_db.get()));
        return result;
    }
    result.ok = true;
    return result;
}

bool SqlitePreferenceStore::Exec(const char* sql, std::string& problem)
{
    char* message = nullptr;
    if (sqlite3_exec(_db.get(), sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    problem = message != nullptr ? message : sqlite3_errmsg(_db.get());
    sqlite3_free(message);
    return false;
}

SqlitePreferenceStore::Statement SqlitePreferenceStore::Prepare(const char* sql, std::string& problem)
{
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(_db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
        problem = sqlite3_errmsg(_db.get());
    }
    return Statement(raw);
}

void SqlitePreferenceStore::Close()
{
    for (Statement* s : {&_select, &_upsert, &_delete, &_deleteAll, &_begin, &_commit}) s->reset();
    _db.reset();
    _inTransaction = false;
}

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view fallback) const
{
    const StatementUse use(_select.get());
    if (!FindRow(use.get(), key) || sqlite3_column_type(use.get(), 0) != SQLITE_TEXT) return std::string(fallback);
    const auto* t = sqlite3_column_text(use.get(), 0);
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(use.get(), 0));
    return t != nullptr ? std::string(reinterpret_cast<const char*>(t), size) : std::string();
}

int SqlitePreferenceStore::GetInt(std::string_view key, int fallback) const
{
    const StatementUse use(_select.get());
    if (!FindRow(use.get(), key) || sqlite3_column_type(use.get(), 0) != SQLITE_INTEGER) return fallback;
    const sqlite3_int64 v = sqlite3_column_int64(use.get(), 0);
    // Only this store writes here, but a file may have been edited by hand.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return fallback;
    return static_cast<int>(v);
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const
{
    const StatementUse use(_select.get());
    return FindRow(use.get(), key);
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value)
{
    const StatementUse use(_upsert.get());
    BindText(use.get(), 1, key);
    BindText(use.get(), 2, value);
    Write(use.get(), key);
}

void SqlitePreferenceStore::SetInt(std::string_view key, int value)
{
    const StatementUse use(_upsert.get());
    BindText(use.get(), 1, key);
    sqlite3_bind_int64(use.get(), 2, value);
    Write(use.get(), key);
}

void SqlitePreferenceStore::DeleteKey(std::string_view key)
{
    const StatementUse use(_delete.get());
    BindText(use.get(), 1, key);
    Write(use.get(), key);
}

void SqlitePreferenceStore::DeleteAll()
{
    const StatementUse use(_deleteAll.get());
    Write(use.get(), "*");
}

void SqlitePreferenceStore::Write(sqlite3_stmt* statement, std::string_view key)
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

bool SqlitePreferenceStore::Flush()
{
    if (!_inTransaction) return true;
    const StatementUse commit(_commit.get());
    if (sqlite3_step(commit.get()) == SQLITE_DONE) {
        _inTransaction = false;
        OnFlushed();
        return true;
    }
    Log::Error("PreferenceStore: cannot commit {} ({})", _path.empty() ? "the in-memory store" : _path.string(),
               ErrorOf(commit.get()));
    // A failed commit may have rolled the writes back; then the next write starts afresh.
    _inTransaction = sqlite3_get_autocommit(_db.get()) == 0;
    return false;
}

bool SqlitePreferenceStore::GoodCopyIsCurrent(const std::filesystem::path& copy)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(copy, ec)) return false;  // ATTACH would make one
    std::string problem;
    {
        const Statement attach = Prepare("ATTACH ?1 AS good", problem);
        if (!attach) return false;
        const std::string file = copy.string();  // bound without a copy
        BindText(attach.get(), 1, file);
        if (sqlite3_step(attach.get()) != SQLITE_DONE) return false;
    }
    bool same = false;
    {
        const Statement compare = Prepare(
            "SELECT NOT EXISTS (SELECT key, value FROM main.prefs EXCEPT SELECT key, value FROM good.prefs) "
            "AND NOT EXISTS (SELECT key, value FROM good.prefs EXCEPT SELECT key, value FROM main.prefs)",
            problem);
        same = compare && sqlite3_step(compare.get()) == SQLITE_ROW && sqlite3_column_int(compare.get(), 0) == 1;
    }
    Exec("DETACH good", problem);
    return same;
}

bool SqlitePreferenceStore::KeepGoodCopy()
{
    if (!Flush()) return false;
    if (_path.empty()) return true;
    const std::filesystem::path copy = GoodCopyPath(_path);
    // A session that changed nothing (the menu opened and closed) leaves the copy as it is,
    // without the disk syncs of writing it again. A copy that does not read is written anew.
    if (GoodCopyIsCurrent(copy)) return true;
    // The log is folded into the file here rather than at every save point: a save point then
    // costs one sync of the log.
    sqlite3_wal_checkpoint_v2(_db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // VACUUM INTO reads every record through the tree (a damaged file fails it and the old copy
    // stays) and syncs what it writes; the rename puts the whole new copy in place at once.
    std::filesystem::path next = copy;
    next += ".next";
    std::error_code ec;
    std::filesystem::remove(next, ec);
    const Statement vacuum = [&] {
        std::string problem;
        return Prepare("VACUUM INTO ?1", problem);
    }();
    bool kept = false;
    if (vacuum) {
        const std::string target = next.string();
        BindText(vacuum.get(), 1, target);
        kept = sqlite3_step(vacuum.get()) == SQLITE_DONE;
    }
    if (kept) std::filesystem::rename(next, copy, ec);
    if (!kept || ec) {
        Log::Error("PreferenceStore: cannot keep the last good copy {} ({})", copy.string(),
                   kept ? ec.message() : std::string(sqlite3_errmsg(_db.get())));
        std::filesystem::remove(next, ec);
        return false;
    }
    return true;
}

}  // namespace engine
