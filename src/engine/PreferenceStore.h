#pragma once
// The key-value preference store: one SQLite file in the profile folder holding typed
// string and integer values. Writes collect in an open transaction until Flush commits them
// with synchronous=FULL, so a flushed write survives a kill or a power loss; the destructor
// flushes too. A file that is not a usable store is moved aside (never overwritten) and the
// store starts empty; when no file can be used at all it keeps to memory for the session.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Signal.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class WallClock;

class PreferenceStore {
public:
    static constexpr int SCHEMA_VERSION = 1;

    // `clock` dates the name of a moved-aside file; the system clock when null.
    explicit PreferenceStore(const std::filesystem::path& path, WallClock* clock = nullptr);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // A missing key, or a value of the other type, reads as the fallback.
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    int GetInt(std::string_view key, int fallback = 0) const;
    bool HasKey(std::string_view key) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Commits the writes so far. False, with an error line, when they could not be made durable.
    bool Flush();

    // After each commit: a platform whose files live in memory (the browser) writes them out.
    Signal<> OnFlushed;

    // The file in use; empty while the store keeps to memory.
    const std::filesystem::path& Path() const { return _path; }

private:
    struct CloseDatabase {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

    bool Open(const std::string& location, std::string& problem);
    // Copies the records that still read from a moved-aside store file and its log.
    void Recover(const std::filesystem::path& aside);
    // Copies the records of a store file that this store lacks; the reason when some do not read.
    std::string CopyRecords(const std::filesystem::path& file, int& copied);
    bool CheckSchema(std::string& problem);
    bool Exec(const char* sql, std::string& problem);
    std::optional<std::string> QueryText(const char* sql, std::string& problem);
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
};

}  // namespace engine
