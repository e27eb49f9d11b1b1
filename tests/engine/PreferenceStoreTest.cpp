/*
 * Drives the preference store through its public calls and checks the results both there and in
 * the files on disk. The helpers touch those files as raw bytes or over plain SQLite connections,
 * so a mistake in the store cannot hide itself. The damage, lock and no-room tests share one
 * setup: a child process plays a day and a half and is killed, which leaves a main file, a log and
 * a good copy that differ in known ways. A test then does its harm, snapshots the files, opens a
 * store on them and compares. Closing matters throughout, since a store that closes folds its log
 * into the file.
 */
#include "engine/SqlitePreferenceStore.h"

#include <fstream>
#include <functional>
#include <map>
#include <iterator>
#include <optional>
#include <thread>

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/WallClock.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::StoreTrouble;
using engine::SqlitePreferenceStore;

namespace {

// A missing file reads as an empty string, just like an empty one, so callers that care about the
// difference ask Taken.
std::string ReadBytes(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Looks at the entry itself without following a link, so a dangling symbolic link counts as taken
// too.
bool Taken(const std::filesystem::path& p) { return std::filesystem::exists(std::filesystem::symlink_status(p)); }

void WriteBytes(const std::filesystem::path& p, std::string_view bytes)
{
    // The stream truncates what was there, and the temporary closes at the end of the statement,
    // so the bytes are in the file before the function returns.
    std::ofstream(p, std::ios::binary) << bytes;
}

// Runs SQL on a plain connection; `keepLog` leaves a WAL file with the changes behind, as a
// process that died would.
void RawExec(const std::filesystem::path& p, const char* sql, bool keepLog = false)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    // Closing the last connection normally moves the WAL into the file and deletes it; this
    // setting keeps both as they are.
    if (keepLog) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db);
}

// A value read by a plain connection, leaving the file as it is.
std::string RawValue(const std::filesystem::path& p, const char* key)
{
    // The result is empty when the file does not open, the query fails or the key is missing, so a
    // test that expects a value fails in each of these cases.
    sqlite3* db = nullptr;
    sqlite3_stmt* s = nullptr;
    std::string value;
    if (sqlite3_open_v2(p.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &s, nullptr) == SQLITE_OK) {
        // The null destructor tells SQLite not to copy the key, so the caller's string must live
        // until the statement is finalized.
        sqlite3_bind_text(s, 1, key, -1, nullptr);
        // The text belongs to the statement, so it is copied before the finalize below.
        if (sqlite3_step(s) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    }
    // The statement goes first because sqlite3_close refuses a connection that still has one. Both
    // calls accept null, which covers a failed open or prepare.
    sqlite3_finalize(s);
    sqlite3_close(db);
    return value;
}

class PreferenceStoreFile : public ::testing::Test {
protected:
    TempFolder folder;
    // Declared after the folder because its initialiser uses it.
    const std::filesystem::path path = folder / "prefs.sqlite3";
};

}  // namespace

TEST_F(PreferenceStoreFile, ValuesAreTypedAndSurviveReopening)
{
    using Act = std::function<void(SqlitePreferenceStore&)>;
    // Each row gives key "k" a different history. A value read as the other type yields the
    // fallback, not a conversion: after SetString("k", "42"), GetInt gives -1 and GetString gives
    // "42".
    struct Case {
        const char* name;
        Act act;
        std::string wantString;  // read with fallback "fb"
        int wantInt;             // read with fallback -1
        bool wantKey;
    } const cases[] = {
        {"missing", [](SqlitePreferenceStore&) {}, "fb", -1, false},
        {"string", [](SqlitePreferenceStore& s) { s.SetString("k", "v"); }, "v", -1, true},
        {"int", [](SqlitePreferenceStore& s) { s.SetInt("k", 42); }, "fb", 42, true},
        {"digits stay text", [](SqlitePreferenceStore& s) { s.SetString("k", "42"); }, "42", -1, true},
        {"empty string", [](SqlitePreferenceStore& s) { s.SetString("k", ""); }, "", -1, true},
        {"string overwritten by int",
         [](SqlitePreferenceStore& s) {
             s.SetString("k", "v");
             // The later write changes the type as well as the value, so the old text must no
             // longer be readable.
             s.SetInt("k", 7);
         },
         "fb", 7, true},
        {"int overwritten",
         [](SqlitePreferenceStore& s) {
             s.SetInt("k", 1);
             s.SetInt("k", INT32_MIN);
         },
         "fb", INT32_MIN, true},
        {"deleted",
         [](SqlitePreferenceStore& s) {
             s.SetString("k", "v");
             s.DeleteKey("k");
         },
         "fb", -1, false},
        {"other key deleted",
         [](SqlitePreferenceStore& s) {
             s.SetString("k", "v");
             s.SetString("k2", "w");
             s.DeleteKey("k2");
             // Deleting a key that does not exist has to be harmless and leave "k" alone.
             s.DeleteKey("never there");
         },
         "v", -1, true},
        {"all deleted, then written",
         [](SqlitePreferenceStore& s) {
             s.SetString("k", "v");
             s.SetInt("k2", 3);
             s.DeleteAll();
             // The write after DeleteAll goes to another key, so "k" must stay gone while the
             // store goes on working.
             s.SetInt("k3", 1);
         },
         "fb", -1, false},
        {"flushed in between",
         [](SqlitePreferenceStore& s) {
             s.SetString("k", "old");
             s.Flush();
             s.SetString("k", "new");
         },
         "new", -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts without a file, a log or a good copy from the case before.
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove(entry);
        LogCapture log;
        // The same expectations run twice: on the store that made the changes, before any final
        // flush, and on a fresh one that can know them only from disk.
        const auto expect = [&](const SqlitePreferenceStore& s) {
            EXPECT_EQ(s.GetString("k", "fb"), c.wantString);
            EXPECT_EQ(s.GetInt("k", -1), c.wantInt);
            EXPECT_EQ(s.HasKey("k"), c.wantKey);
        };
        {
            // The inner block closes this store before the file is opened again below.
            SqlitePreferenceStore store(path);
            c.act(store);
            expect(store);
            EXPECT_TRUE(store.Flush());
        }
        expect(SqlitePreferenceStore(path));
        EXPECT_TRUE(log.Lines().empty());
    }
}

TEST_F(PreferenceStoreFile, FlushedWriteSurvivesAKill)
{
    std::optional<SqlitePreferenceStore> killed;  // opened in the child, still open at the kill
    ASSERT_TRUE(RunInChildThenKill([&] {
        killed.emplace(path);
        killed->SetString("game_save", "{\"CurrentDay\":3}");
        killed->SetInt("ach_play_count", 4);
        // _exit runs no destructors, so the flush a destructor does cannot cover up for one that
        // failed here.
        if (!killed->Flush()) _exit(1);
        killed->SetString("unflushed", "lost with the process");
    }));

    LogCapture log;
    const SqlitePreferenceStore store(path);
    EXPECT_EQ(store.GetString("game_save"), "{\"CurrentDay\":3}");
    EXPECT_EQ(store.GetInt("ach_play_count"), 4);
    EXPECT_FALSE(store.HasKey("unflushed"));
    EXPECT_TRUE(log.Lines().empty());
}

// The browser copies the store out of memory on this signal, so a commit must never go
// unannounced, and a flush with nothing to commit costs no copy.
TEST_F(PreferenceStoreFile, EveryCommitIsAnnouncedOnce)
{
    int announced = 0;
    SqlitePreferenceStore store(path);
    // Declared after the store, so it disconnects before the store's destructor runs.
    const engine::ScopedConnection c = store.OnFlushed.Connect([&] { ++announced; });
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(announced, 0);
    // Two writes followed by one flush make one commit, so the count goes from 0 to 1, not to 2.
    store.SetInt("day", 3);
    store.SetString("slot", "a");
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(announced, 1);
    // A deletion is a change like a write. The first flush after it takes the count to 2 and the
    // second finds nothing left to commit.
    store.DeleteKey("day");
    EXPECT_TRUE(store.Flush());
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(announced, 2);
}

TEST_F(PreferenceStoreFile, DestructorFlushes)
{
    // The temporary dies at the end of this statement, so its destructor has to have written the
    // value before the next line opens the file.
    SqlitePreferenceStore(path).SetString("game_save_slot_1", "{}");
    EXPECT_EQ(SqlitePreferenceStore(path).GetString("game_save_slot_1"), "{}");
}

TEST_F(PreferenceStoreFile, UnicodeLongAndBinaryValuesRoundTrip)
{
    const std::string chinese = "[DaySalary] 累计卓越3次 +50 (日薪现为 350)";
    const std::string emoji = "💰 ⏰ ✖ ★ 🔄";
    // Three bytes with a zero in the middle; code that handled values as C strings would return
    // just "a".
    const std::string withNul = std::string("a") + '\0' + "b";
    std::string longValue;
    // The running number makes the pieces differ, so a piece lost, repeated or out of place would
    // show in the comparison.
    for (int i = 0; longValue.size() < 8'000'000; ++i) longValue += std::to_string(i) + "新人,";
    {
        SqlitePreferenceStore store(path);
        store.SetString("成就", chinese);
        store.SetString(emoji, emoji);
        store.SetString("nul", withNul);
        store.SetString("long", longValue);
    }
    const SqlitePreferenceStore store(path);
    EXPECT_EQ(store.GetString("成就"), chinese);
    EXPECT_EQ(store.GetString(emoji), emoji);
    EXPECT_EQ(store.GetString("nul"), withNul);
    EXPECT_TRUE(store.GetString("long") == longValue);  // no 8 MB failure message
}

TEST_F(PreferenceStoreFile, EmptyFileIsAFreshStore)
{
    // SQLite takes a file of zero bytes for a new database, and with no log or good copy beside it
    // there is nothing to recover or report.
    WriteBytes(path, "");
    LogCapture log;
    SqlitePreferenceStore store(path);
    store.SetInt("k", 1);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.Path(), path);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PreferenceStoreFile, FallsBackToMemoryWhenNoFileCanBeUsed)
{
    WriteBytes(folder / "file", "x");
    // The path runs through a regular file, so neither the folder nor the database can be created,
    // whatever rights the test runs with.
    const auto impossible = folder / "file" / "prefs.sqlite3";
    LogCapture log;
    SqlitePreferenceStore store(impossible);
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.ContainsPart(impossible.string()));
    EXPECT_TRUE(log.ContainsPart("kept in memory"));
    EXPECT_TRUE(store.Path().empty());
    EXPECT_EQ(store.Trouble(), engine::StoreTrouble::Failed);

    store.SetString("game_save", "{}");
    // The flush still succeeds in memory, so callers cannot tell from its result that nothing
    // reaches the disk; Path and Trouble tell them.
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.GetString("game_save"), "{}");
}


namespace {

const std::string DAY1 = "{\"CurrentDay\":1}";
const std::string MORNING = "{\"CurrentDay\":2,\"CurrentHour\":9}";
const std::string DAY2 = "{\"CurrentDay\":2}";
// Spans pages, so a record of it lives on overflow pages of its own.
const std::string SLOT = "{\"note\":\"" + std::string(20000, 'x') + "\"}";
// One log frame: a 24-byte header and a 4096-byte page, 4120 bytes. After the log's own 32-byte
// header the first frame starts at 32 and the second at 4152.
constexpr std::size_t FRAME = 24 + 4096;

// A day played to its end (a good copy kept), then two save points of the next day, then a
// kill: the file holds day 1, the log day 2's two saves (a frame each), the good copy day 1.
void PlayADayAndAHalf(const std::filesystem::path& path)
{
    std::optional<SqlitePreferenceStore> killed;
    ASSERT_TRUE(RunInChildThenKill([&] {
        killed.emplace(path);
        killed->SetString("game_save", DAY1);
        killed->SetString("game_save_slot_1", SLOT);
        killed->SetString("ach_records", "[\"first_day\"]");
        killed->SetInt("ach_play_count", 2);
        // Day 1 has to be in both the file and the good copy before the next saves, or the damage
        // rows could not tell which source a value came from.
        if (!killed->KeepGoodCopy()) _exit(1);
        killed->SetString("game_save", MORNING);
        // The two saves are flushed apart so that each is a commit of its own; the log can then
        // lose the second and keep the first.
        if (!killed->Flush()) _exit(1);
        killed->SetString("game_save", DAY2);
        if (!killed->Flush()) _exit(1);
    }));
}

// Overwrites a stretch in place and keeps the file's length, so the harm is to the content alone.
void Garble(const std::filesystem::path& file, std::size_t at, std::size_t size)
{
    std::string bytes = ReadBytes(file);
    // A range past the end would make the file longer instead of garbling it. A failure here
    // leaves this helper only; the calling test goes on.
    ASSERT_GE(bytes.size(), at + size) << file;
    bytes.replace(at, size, std::string(size, '\x5A'));
    WriteBytes(file, bytes);
}

// Holds the store's write lock from another connection, as a second copy of the game would.
class WriteLock {
public:
    explicit WriteLock(const std::filesystem::path& path)
    {
        sqlite3_open(path.c_str(), &_db);
        // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the
        // first write.
        EXPECT_EQ(sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(_db);
    }
    ~WriteLock() { Release(); }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;
    void Release()
    {
        // A second call does nothing, so a test may release early and still let the destructor
        // run.
        if (_db == nullptr) return;
        sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        // This can be the last connection to close, and the usual clean-up would then fold the log
        // into the file and change the bytes a test is about to compare.
        sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_close(_db);
        _db = nullptr;
    }

private:
    sqlite3* _db = nullptr;
};

// The files of the store as they lie, to show that trouble leaves them alone.
std::map<std::string, std::string> StoreFiles(const std::filesystem::path& path)
{
    std::map<std::string, std::string> files;
    // A file that is absent is recorded as empty. The -shm file is left out, as it is only an
    // index SQLite can rebuild from the log.
    for (const char* suffix : {"", "-wal", ".last-good"}) files[suffix] = ReadBytes(path.string() + suffix);
    return files;
}

}  // namespace

// Every kind of harm a store file meets, and for each what the player keeps, what is lost and
// what they are told. Damage never costs more than the play since the last day's end; trouble
// costs nothing and touches no file.
TEST_F(PreferenceStoreFile, DamageTable)
{
    const std::string wal = path.string() + "-wal";
    const std::string copy = SqlitePreferenceStore::GoodCopyPath(path).string();
    enum class Told { Nothing, Recovered };
    // One kind of harm and its outcome. Rows with trouble never have their save compared, because
    // the loop leaves them before that check.
    struct Row {
        const char* name;
        std::function<void()> harm;
        std::string save;  // the running game read back; empty for "none"
        Told told;
        StoreTrouble trouble = StoreTrouble::None;
        bool dayEndKept = true;  // every record of the last day's end is still there
    } const rows[] = {
        {"killed in the middle of a day", [] {}, DAY2, Told::Nothing},
        // A write that had begun when the process died never committed.
        {"torn frame at the log's end", [&] { WriteBytes(wal, ReadBytes(wal) + std::string(1000, '\x11')); }, DAY2,
         Told::Nothing},
        {"emptied file beside its log", [&] { WriteBytes(path, ""); }, DAY2, Told::Recovered},
        {"missing file beside its log", [&] { std::filesystem::remove(path); }, DAY2, Told::Recovered},
        {"emptied file, log gone",
         [&] {
             WriteBytes(path, "");
             std::filesystem::remove(wal);
         },
         DAY1, Told::Recovered},
        {"missing file, log gone",
         [&] {
             std::filesystem::remove(path);
             std::filesystem::remove(wal);
         },
         DAY1, Told::Recovered},
        {"garbled file header", [&] { Garble(path, 0, 100); }, DAY2, Told::Recovered},
        // The log holds a newer records page, and SQLite reads that one.
        {"garbled records page under the log", [&] { Garble(path, 4096 + 20, 3000); }, DAY2, Told::Nothing},
        {"garbled overflow page", [&] { Garble(path, 3 * 4096, 4096); }, DAY2, Told::Recovered},
        {"file cut short", [&] { std::filesystem::resize_file(path, 4096); }, DAY2, Told::Recovered},
        {"zeroed log header",
         [&] {
             // The first 32 bytes are the log's header; without it neither of day 2's commits can
             // be read, though their frames are intact.
             std::string bytes = ReadBytes(wal);
             bytes.replace(0, 32, std::string(32, '\0'));
             WriteBytes(wal, bytes);
         },
         DAY1, Told::Recovered},
        // A garbled last commit reads as one a kill cut short.
        {"garbled last commit in the log", [&] { Garble(wal, 32 + FRAME + 24 + 100, 64); }, MORNING, Told::Nothing},
        // SQLite would drop the sound commit after it too.
        {"garbled earlier commit in the log", [&] { Garble(wal, 32 + 24 + 100, 64); }, DAY1, Told::Recovered},
        // SQLite cannot see that a log is gone; the file still holds the last day's end.
        {"log gone", [&] { std::filesystem::remove(wal); }, DAY1, Told::Nothing},
        {"garbled good copy, sound file", [&] { Garble(copy, 0, 4096); }, DAY2, Told::Nothing},
        {"garbled file and garbled good copy",
         [&] {
             // The first three pages of both are gone, so day 2's save can come from the log
             // alone; the records of the day's end are not expected back.
             Garble(path, 0, 3 * 4096);
             Garble(copy, 0, 3 * 4096);
         },
         DAY2, Told::Recovered, StoreTrouble::None, false},
        {"other program's database",
         [&] {
             for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove(entry);
             // WAL mode is stored in the file, so the next connection writes its row to a log,
             // which the test then expects to find untouched.
             RawExec(path, "PRAGMA journal_mode = WAL; CREATE TABLE scores(name, points)");
             RawExec(path, "INSERT INTO scores VALUES('a', 1)", true);
         },
         "", Told::Nothing, StoreTrouble::Foreign},
        {"newer game's store", [&] { RawExec(path, "PRAGMA user_version = 2", true); }, "", Told::Nothing,
         StoreTrouble::Newer},
    };
    // The fixed clock makes the name of the moved-aside file predictable.
    engine::FixedWallClock clock(engine::DateTime::FromCivil(2026, 8, 3, 10, 15, 0).Ticks());
    const std::filesystem::path aside = path.string() + ".damaged-20260803-101500";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove(entry);
        PlayADayAndAHalf(path);
        // Without the index left by the killed process, SQLite has to build it again from the log,
        // so harm done to the log is really met.
        std::filesystem::remove(path.string() + "-shm");
        row.harm();
        // Taken after the harm, because the promise is to keep the files as the store found them.
        const auto before = StoreFiles(path);

        LogCapture log;
        SqlitePreferenceStore store(path, &clock, std::chrono::milliseconds(100));
        EXPECT_EQ(store.Trouble(), row.trouble);
        if (row.trouble != StoreTrouble::None) {
            EXPECT_TRUE(store.Path().empty());
            EXPECT_FALSE(store.Unavailable().empty());
            EXPECT_TRUE(StoreFiles(path) == before) << "trouble changed a file";
            EXPECT_FALSE(Taken(aside));
            continue;
        }
        EXPECT_TRUE(store.GetString("game_save") == row.save) << store.GetString("game_save");
        if (row.dayEndKept) {
            EXPECT_TRUE(store.GetString("game_save_slot_1") == SLOT);
            EXPECT_EQ(store.GetString("ach_records"), "[\"first_day\"]");
            EXPECT_EQ(store.GetInt("ach_play_count"), 2);
        }
        const auto recovery = store.TakeRecovery();
        EXPECT_EQ(recovery.has_value(), row.told == Told::Recovered);
        // Taking the report empties it, so the player is told of a recovery once.
        EXPECT_FALSE(store.TakeRecovery()) << "told twice";
        if (recovery) {
            EXPECT_FALSE(recovery->salvaged.empty() && recovery->fromCopy.empty());
            // The copy's time is set exactly when at least one record came from it; a recovery
            // from the damaged files alone has none.
            EXPECT_EQ(recovery->copyTicks != 0, !recovery->fromCopy.empty());
        } else {
            EXPECT_EQ(log.Count(LogLevel::Error), 0u);
        }
        // The damaged file and its log are kept as they were; nothing of the rebuild stays.
        if (Taken(aside)) {
            EXPECT_TRUE(ReadBytes(aside) == before.at("")) << "the moved-aside file changed";
            // Where the row removed the log, both sides read as empty and still match.
            EXPECT_TRUE(ReadBytes(aside.string() + "-wal") == before.at("-wal")) << "its log changed";
            EXPECT_FALSE(Taken(aside.string() + ".rebuilt"));
        }
    }
}

TEST_F(PreferenceStoreFile, LockReleasedWithinTheWaitIsNoTrouble)
{
    PlayADayAndAHalf(path);
    WriteLock lock(path);
    // The lock is already held when the thread starts, so the constructor below has to wait about
    // 200 ms of its 10 seconds.
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        lock.Release();
    });
    LogCapture log;
    const SqlitePreferenceStore store(path, nullptr, std::chrono::seconds(10));
    // Joined before the checks and before `lock` dies, which the thread uses by reference.
    release.join();
    EXPECT_EQ(store.Trouble(), StoreTrouble::None);
    EXPECT_EQ(store.GetString("game_save"), DAY2);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PreferenceStoreFile, LockHeldPastTheWaitLeavesTheFilesAlone)
{
    PlayADayAndAHalf(path);
    const auto before = StoreFiles(path);
    {
        // Declared first, so it is destroyed last: the store opens and closes entirely under the
        // lock.
        WriteLock lock(path);
        LogCapture log;
        const SqlitePreferenceStore store(path, nullptr, std::chrono::milliseconds(200));
        EXPECT_EQ(store.Trouble(), StoreTrouble::Locked);
        EXPECT_TRUE(log.ContainsPart("locked"));
    }
    // Compared once the store and the lock are both closed, so a change made while closing would
    // show too.
    EXPECT_TRUE(StoreFiles(path) == before);
    EXPECT_EQ(SqlitePreferenceStore(path).GetString("game_save"), DAY2);
}

// No room to write: the store is given up at the start, not at the first save, and nothing moves.
TEST_F(PreferenceStoreFile, NoRoomAtTheStartLeavesTheFilesAlone)
{
    PlayADayAndAHalf(path);
    const auto before = StoreFiles(path);
    // The size limit holds for a whole process, so it is set in a child and the test itself can go
    // on writing.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The signal's default action would kill the child; when it is ignored, a write past the
        // limit fails with an error, as on a full disk.
        signal(SIGXFSZ, SIG_IGN);
        // The limit is the log's present size, so not one more frame can be appended to it.
        const rlimit full{static_cast<rlim_t>(before.at("-wal").size()), RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &full);
        const SqlitePreferenceStore store(path);
        // An opened store exits with 100, which the parent looks for. _exit also skips the store's
        // destructor, so closing cannot touch the files.
        _exit(store.Trouble() == StoreTrouble::None ? 100 : static_cast<int>(store.Trouble()));
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // A child that crashed must fail the test here, not pass for one that reported trouble.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 100) << "the store opened on a full disk";
    EXPECT_TRUE(StoreFiles(path) == before);
    EXPECT_EQ(SqlitePreferenceStore(path).GetString("game_save"), DAY2);
}

TEST_F(PreferenceStoreFile, OnlyTheLastThreeDamagedCopiesAreKept)
{
    engine::FixedWallClock clock(engine::DateTime::FromCivil(2026, 8, 3, 10, 15, 0).Ticks());
    const std::string stamp = path.string() + ".damaged-20260803-101500";
    LogCapture log;
    for (const char* bytes : {"1st garbage", "2nd garbage", "3rd garbage", "4th garbage", "5th garbage"}) {
        // Each round replaces whatever the round before left at the path. The clock stands still,
        // so the five moved-aside files want the same name and get the suffixes none, -2, -3, -4
        // and -5.
        WriteBytes(path, bytes);
        SqlitePreferenceStore store(path, &clock);
    }
    EXPECT_FALSE(Taken(stamp));
    EXPECT_FALSE(Taken(stamp + "-2"));
    EXPECT_EQ(ReadBytes(stamp + "-3"), "3rd garbage");
    EXPECT_EQ(ReadBytes(stamp + "-4"), "4th garbage");
    EXPECT_EQ(ReadBytes(stamp + "-5"), "5th garbage");
}

// A good copy is written only when the records differ from it, or it does not read: opening
// the menu and quitting costs no copy.
TEST_F(PreferenceStoreFile, AGoodCopyIsWrittenOnlyWhenItDiffers)
{
    const std::filesystem::path copy = SqlitePreferenceStore::GoodCopyPath(path);
    // A copy that was written anew is a new file with another inode, whereas one left alone keeps
    // its own. A missing copy gives 0, so its return counts as written.
    const auto inode = [&] {
        struct stat st{};
        return ::stat(copy.c_str(), &st) == 0 ? st.st_ino : 0;
    };
    using Act = std::function<void(SqlitePreferenceStore&)>;
    struct Case {
        const char* name;
        Act act;
        bool written;
        std::string kept;  // game_save in the copy afterwards
    } const cases[] = {
        {"nothing changed", [](SqlitePreferenceStore&) {}, false, DAY1},
        {"changed and changed back",
         [](SqlitePreferenceStore& s) {
             // The records are compared by content, so writes that cancel out need no new copy.
             s.SetString("game_save", DAY2);
             s.SetString("game_save", DAY1);
         },
         false, DAY1},
        {"a value as a number instead of text", [](SqlitePreferenceStore& s) { s.SetInt("slot", 1); }, true, DAY1},
        {"changed", [](SqlitePreferenceStore& s) { s.SetString("game_save", DAY2); }, true, DAY2},
        {"a key more", [](SqlitePreferenceStore& s) { s.SetString("other", "x"); }, true, DAY1},
        {"the copy garbled", [&](SqlitePreferenceStore&) { WriteBytes(copy, std::string(8192, '\x5a')); }, true, DAY1},
        {"the copy gone", [&](SqlitePreferenceStore&) { std::filesystem::remove(copy); }, true, DAY1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        {
            // Nobody asks for a good copy here, yet "nothing changed" needs one before its act, so
            // closing this store or opening the next has to leave one.
            SqlitePreferenceStore first(path);
            first.SetString("game_save", DAY1);
            first.SetString("slot", "1");
        }
        {
            SqlitePreferenceStore store(path);
            c.act(store);
            const auto before = inode();  // after the act: a copy removed has none
            ASSERT_TRUE(store.KeepGoodCopy());
            EXPECT_EQ(inode() != before, c.written);
        }
        // Read after the store has closed, so the copy must also come through the close with the
        // right save.
        EXPECT_EQ(RawValue(copy, "game_save"), c.kept);
    }
}

// A save point is a commit to the log; the file takes it only at a good copy or the close.
TEST_F(PreferenceStoreFile, SavePointsStayInTheLogUntilAGoodCopy)
{
    // Stays open for the whole test, because closing it would move the log into the file.
    SqlitePreferenceStore store(path);
    store.SetString("game_save", DAY1);
    ASSERT_TRUE(store.KeepGoodCopy());
    const std::string fileAtDayEnd = ReadBytes(path);
    for (int i = 0; i < 20; ++i) {
        // The number makes each value new, so each of the 20 flushes has something to commit.
        store.SetString("game_save", DAY2 + std::to_string(i));
        ASSERT_TRUE(store.Flush());
    }
    EXPECT_TRUE(ReadBytes(path) == fileAtDayEnd);
    EXPECT_EQ(RawValue(SqlitePreferenceStore::GoodCopyPath(path), "game_save"), DAY1);
    ASSERT_TRUE(store.KeepGoodCopy());
    EXPECT_FALSE(ReadBytes(path) == fileAtDayEnd);
}
