#pragma once
// The preference store in one SQLite file of the profile folder. A save point is one commit
// to the write-ahead log with synchronous=FULL (one disk sync); the log is folded into the
// file at a good copy, when the store closes and by SQLite's own threshold. KeepGoodCopy (a
// day's end, the quit) also writes every record to "<file>.last-good" when they differ from
// what it holds (a session that only opened the menu writes no copy).
//
// Trouble is never damage: a store that is locked by another process, a full disk, an I/O
// error, a newer version's or another program's file leave every file as it is, and the store
// keeps to memory with `Unavailable()` telling why. Only a file SQLite reports as corrupt, or
// a log SQLite would silently drop, is damaged: it is moved aside (the last three such copies
// are kept), every record that still reads goes into the fresh store, the last good copy adds
// the rest, and `TakeRecovery()` tells what came from where.

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class WallClock;

// Why a store file could not be used, with every file left as it was.
enum class StoreTrouble {
    None,
    Locked,    // another process holds the write lock past the wait
    DiskFull,  // no room to open or write
    Failed,    // an I/O error, no permission, no such folder
    Newer,     // written by a newer version of the game
    Foreign,   // a database of some other program
};

class SqlitePreferenceStore final : public PreferenceStore {
public:
    static constexpr int SCHEMA_VERSION = 1;
    static constexpr std::chrono::milliseconds LOCK_WAIT{5000};
    static constexpr int DAMAGED_COPIES_KEPT = 3;

    // `clock` dates a moved-aside file (the system clock when null); `lockWait` is how long a
    // lock held by another process is waited for before the store gives up on the file.
    explicit SqlitePreferenceStore(const std::filesystem::path& path, WallClock* clock = nullptr,
                                   std::chrono::milliseconds lockWait = LOCK_WAIT);
    ~SqlitePreferenceStore() override;

    std::string GetString(std::string_view key, std::string_view fallback = "") const override;
    int GetInt(std::string_view key, int fallback = 0) const override;
    bool HasKey(std::string_view key) const override;

    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    bool Flush() override;
    bool KeepGoodCopy() override;
    std::optional<StoreRecovery> TakeRecovery() override;

    // The file in use; empty while the store keeps to memory.
    const std::filesystem::path& Path() const { return _path; }
    StoreTrouble Trouble() const { return _trouble; }
    // Why the file is not in use (for the log); empty when it is.
    const std::string& Unavailable() const { return _unavailable; }

    static std::filesystem::path GoodCopyPath(const std::filesystem::path& store);

private:
    struct CloseDatabase {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

    struct OpenResult {
        bool ok = false;
        bool damaged = false;  // SQLite found the file corrupt
        StoreTrouble trouble = StoreTrouble::None;
        std::string problem;
    };

    OpenResult Open(const std::string& location, std::chrono::milliseconds lockWait);
    // Takes up `path` afresh after the damaged file was moved to `aside`, and fills it.
    void Rebuild(const std::filesystem::path& path, const std::filesystem::path& aside);
    // Copies the records that still read from a moved-aside store file and its log.
    void Salvage(const std::filesystem::path& aside, StoreRecovery& recovery);
    // Adds the records of the last good copy that the store lacks.
    void FillFromGoodCopy(StoreRecovery& recovery);
    // Copies the records of a store file that this store lacks; the reason when some do not read.
    std::string CopyRecords(const std::filesystem::path& file, std::vector<std::string>& copied);
    void GiveUp(StoreTrouble trouble, std::string why);
    // Whether the last good copy reads and holds exactly the store's records.
    bool GoodCopyIsCurrent(const std::filesystem::path& copy);
    OpenResult CheckSchema();
    // "wal", "delete", …; empty when the file does not answer.
    std::string JournalMode();
    bool Exec(const char* sql, std::string& problem);
    Statement Prepare(const char* sql, std::string& problem);
    // Steps a bound write statement inside the open transaction (opening one if needed).
    void Write(sqlite3_stmt* statement, std::string_view key);
    void Close();

    std::unique_ptr<sqlite3, CloseDatabase> _db;
    Statement _select;
    Statement _upsert;
    Statement _delete;
    Statement _deleteAll;
    Statement _begin;
    Statement _commit;
    std::filesystem::path _path;
    bool _inTransaction = false;
    StoreTrouble _trouble = StoreTrouble::None;
    std::string _unavailable;
    std::optional<StoreRecovery> _recovery;
};

}  // namespace engine
