/*
 * Exercises the SQLite-backed key-value store on real files. Values written by a store are read
 * back through a second one opened on the same path, and child processes are killed to leave the
 * state a crash would. Other tests damage the store file or its write-ahead log by hand, then
 * check three things: the log message, the bytes kept under a dated name, and the records the new
 * store holds. Most tests also capture the log, since opening a healthy file must report nothing.
 */
#include "engine/PreferenceStore.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

#include <sqlite3.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/WallClock.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::PreferenceStore;

namespace {

// A file that does not exist reads as an empty string, so comparisons of a log that may be absent
// need no special case.
std::string ReadBytes(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Creates the file or replaces its content. The stream is a temporary and closes at the end of the
// statement, so the next line already sees the bytes.
void WriteBytes(const std::filesystem::path& p, std::string_view bytes)
{
    std::ofstream(p, std::ios::binary) << bytes;
}

// Runs SQL on a plain connection; `keepLog` leaves a WAL file with the changes behind, as a
// process that died would.
void RawExec(const std::filesystem::path& p, const char* sql, bool keepLog = false)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    // Without this setting, closing the last connection would fold the log into the database and
    // delete it. It has to be set before the close below.
    if (keepLog) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db);
}

class PreferenceStoreFile : public ::testing::Test {
protected:
    // Declared before path, which is computed from it; each test gets a folder of its own.
    TempFolder folder;
    const std::filesystem::path path = folder / "prefs.sqlite3";
};

}  // namespace

TEST_F(PreferenceStoreFile, ValuesAreTypedAndSurviveReopening)
{
    using Act = std::function<void(PreferenceStore&)>;
    // An act to perform on key "k" and what must be read afterwards. Types are kept apart: a
    // stored string "42" gives the int fallback, and a stored int gives the string fallback.
    struct Case {
        const char* name;
        Act act;
        std::string wantString;  // read with fallback "fb"
        int wantInt;             // read with fallback -1
        bool wantKey;
    } const cases[] = {
        {"missing", [](PreferenceStore&) {}, "fb", -1, false},
        {"string", [](PreferenceStore& s) { s.SetString("k", "v"); }, "v", -1, true},
        {"int", [](PreferenceStore& s) { s.SetInt("k", 42); }, "fb", 42, true},
        {"digits stay text", [](PreferenceStore& s) { s.SetString("k", "42"); }, "42", -1, true},
        {"empty string", [](PreferenceStore& s) { s.SetString("k", ""); }, "", -1, true},
        {"string overwritten by int",
         [](PreferenceStore& s) {
             s.SetString("k", "v");
             s.SetInt("k", 7);
         },
         "fb", 7, true},
        {"int overwritten",
         [](PreferenceStore& s) {
             s.SetInt("k", 1);
             s.SetInt("k", INT32_MIN);
         },
         "fb", INT32_MIN, true},
        {"deleted",
         [](PreferenceStore& s) {
             s.SetString("k", "v");
             s.DeleteKey("k");
         },
         "fb", -1, false},
        {"other key deleted",
         [](PreferenceStore& s) {
             s.SetString("k", "v");
             s.SetString("k2", "w");
             s.DeleteKey("k2");
             s.DeleteKey("never there");
         },
         "v", -1, true},
        {"all deleted, then written",
         [](PreferenceStore& s) {
             s.SetString("k", "v");
             s.SetInt("k2", 3);
             s.DeleteAll();
             s.SetInt("k3", 1);
         },
         "fb", -1, false},
        {"flushed in between",
         [](PreferenceStore& s) {
             s.SetString("k", "old");
             s.Flush();
             s.SetString("k", "new");
         },
         "new", -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without a store file, so nothing carries over from the one before.
        std::filesystem::remove(path);
        LogCapture log;
        // Run twice, once on the store that made the changes and once on a reopened one, so
        // pending and stored values must agree.
        const auto expect = [&](const PreferenceStore& s) {
            EXPECT_EQ(s.GetString("k", "fb"), c.wantString);
            EXPECT_EQ(s.GetInt("k", -1), c.wantInt);
            EXPECT_EQ(s.HasKey("k"), c.wantKey);
        };
        {
            // The inner block closes this store before the file is opened again.
            PreferenceStore store(path);
            c.act(store);
            expect(store);
            // Must succeed even for the case that changed nothing.
            EXPECT_TRUE(store.Flush());
        }
        expect(PreferenceStore(path));
        EXPECT_TRUE(log.Lines().empty());
    }
}

TEST_F(PreferenceStoreFile, FlushedWriteSurvivesAKill)
{
    // Lives outside the lambda because a local store would be destroyed when the lambda returns,
    // and its destructor would flush the value that is meant to be lost.
    std::optional<PreferenceStore> killed;  // opened in the child, still open at the kill
    ASSERT_TRUE(RunInChildThenKill([&] {
        killed.emplace(path);
        killed->SetString("game_save", "{\"CurrentDay\":3}");
        killed->SetInt("ach_play_count", 4);
        // Leaves the child at once without running destructors, so a failed flush cannot be
        // covered up by a later one.
        if (!killed->Flush()) _exit(1);
        killed->SetString("unflushed", "lost with the process");
    }));

    LogCapture log;
    const PreferenceStore store(path);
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
    PreferenceStore store(path);
    // Keeps the callback connected while it lives. It is declared after the store and the counter,
    // so it disconnects before either goes away.
    const engine::ScopedConnection c = store.OnFlushed.Connect([&] { ++announced; });
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(announced, 0);
    store.SetInt("day", 3);
    store.SetString("slot", "a");
    EXPECT_TRUE(store.Flush());
    // Two writes before one flush are a single commit, hence one announcement.
    EXPECT_EQ(announced, 1);
    // A deletion is a change too: it raises the count to 2, and the second flush, having nothing
    // left, adds none.
    store.DeleteKey("day");
    EXPECT_TRUE(store.Flush());
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(announced, 2);
}

TEST_F(PreferenceStoreFile, DestructorFlushes)
{
    // The temporary store dies at the end of this statement, so its value is in the file before
    // the next line opens it.
    PreferenceStore(path).SetString("game_save_slot_1", "{}");
    EXPECT_EQ(PreferenceStore(path).GetString("game_save_slot_1"), "{}");
}

TEST_F(PreferenceStoreFile, UnicodeLongAndBinaryValuesRoundTrip)
{
    const std::string chinese = "[DaySalary] 累计卓越3次 +50 (日薪现为 350)";
    const std::string emoji = "💰 ⏰ ✖ ★ 🔄";
    // Three bytes with a zero in the middle; code that measured the text as a C string would
    // return just "a".
    const std::string withNul = std::string("a") + '\0' + "b";
    std::string longValue;
    // The running number makes each stretch different, so a chunk that was dropped, repeated or
    // swapped on the way would show.
    for (int i = 0; longValue.size() < 8'000'000; ++i) longValue += std::to_string(i) + "新人,";
    {
        PreferenceStore store(path);
        store.SetString("成就", chinese);
        store.SetString(emoji, emoji);
        store.SetString("nul", withNul);
        store.SetString("long", longValue);
    }
    const PreferenceStore store(path);
    EXPECT_EQ(store.GetString("成就"), chinese);
    EXPECT_EQ(store.GetString(emoji), emoji);
    EXPECT_EQ(store.GetString("nul"), withNul);
    EXPECT_TRUE(store.GetString("long") == longValue);  // no 8 MB failure message
}

TEST_F(PreferenceStoreFile, EmptyFileIsAFreshStore)
{
    // Zero bytes with no log beside them are a normal beginning and are not reported; the same
    // file beside a full log is treated as damage in a later test.
    WriteBytes(path, "");
    LogCapture log;
    PreferenceStore store(path);
    store.SetInt("k", 1);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.Path(), path);
    EXPECT_TRUE(log.Lines().empty());
}

// An unusable file is kept byte for byte under a dated name, and the store starts empty.
TEST_F(PreferenceStoreFile, DamagedFileIsMovedAsideAndReplaced)
{
    // Makes a valid store file of several pages; it is closed when the lambda ends, so the damage
    // is done to a file at rest.
    const auto realStore = [&](const std::filesystem::path& p) {
        PreferenceStore store(p);
        store.SetString("game_save", std::string(3000, 'x'));
    };
    // How to spoil the file, and the words the error must give as its reason.
    struct Case {
        const char* name;
        std::function<void()> damage;
        const char* reason;
    } const cases[] = {
        {"garbage",
         [&] {
             WriteBytes(path, "this is not a database, just some bytes\x01\x02\xff");
             // The log belongs to the bad file and has to move with it; left behind, it would lie
             // next to the new store.
             WriteBytes(path.string() + "-wal", "stale log of the garbage");
         },
         "file is not a database"},
        {"damaged page",
         [&] {
             realStore(path);
             std::string bytes = ReadBytes(path);
             // A failure here leaves just the lambda, so the test would go on and report the case
             // as wrong.
             ASSERT_GE(bytes.size(), 8192u);
             // Overwrites bytes 4096 to 8191 and leaves the start of the file intact, so it still
             // looks like a database and the fault is found by checking its content.
             bytes.replace(4096, 4096, std::string(4096, '\xAB'));
             WriteBytes(path, bytes);
         },
         "integrity check"},
        {"other program's database with its log",
         [&] {
             RawExec(path, "PRAGMA journal_mode = WAL; CREATE TABLE scores(name, points)");
             // The row is left in the log, not folded in, so this case shows that a foreign
             // database keeps its latest changes when it is moved.
             RawExec(path, "INSERT INTO scores VALUES('a', 1)", true);
             ASSERT_GT(std::filesystem::file_size(path.string() + "-wal"), 0u);
         },
         "tables of some other program"},
        {"newer schema",
         [&] {
             realStore(path);
             // The file is sound apart from its version number, which is one this store does not
             // know.
             RawExec(path, "PRAGMA user_version = 2");
         },
         "unknown schema version 2"},
    };
    // A fixed time makes the dated name predictable: 10:15:00 on August 3, 2026 becomes the suffix
    // 20260803-101500.
    engine::FixedWallClock clock(engine::DateTime::FromCivil(2026, 8, 3, 10, 15, 0).Ticks());
    const std::filesystem::path aside = path.string() + ".damaged-20260803-101500";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the files set aside by the previous case too; otherwise the same time stamp would
        // push this one to a numbered name.
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove(entry);
        c.damage();
        // Taken after the damage and before the store opens, since opening is what moves the
        // files.
        const std::string original = ReadBytes(path);
        const std::string originalWal = ReadBytes(path.string() + "-wal");

        LogCapture log;
        {
            PreferenceStore store(path, &clock);
            // Must stop on failure, as the lines below read the first entry. The one error has to
            // name the file, the reason and the new place.
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
            EXPECT_TRUE(log.ContainsPart(path.string() + " is unusable")) << log.Lines()[0].text;
            EXPECT_TRUE(log.ContainsPart(c.reason)) << log.Lines()[0].text;
            EXPECT_TRUE(log.ContainsPart(aside.string())) << log.Lines()[0].text;

            EXPECT_EQ(store.Path(), path);
            EXPECT_FALSE(store.HasKey("game_save"));
            // Shows that the replacement can be used: the value is flushed as the block ends and
            // read back by a fresh store below.
            store.SetInt("ach_play_count", 1);
        }
        // Compared as booleans: a difference would print kilobytes of page bytes.
        EXPECT_TRUE(ReadBytes(aside) == original) << "the moved-aside file changed";
        EXPECT_TRUE(ReadBytes(aside.string() + "-wal") == originalWal) << "its write-ahead log changed or was lost";
        EXPECT_EQ(PreferenceStore(path).GetInt("ach_play_count"), 1);
        // Still the one error from the first opening; the replacement file opened without
        // complaint.
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

TEST_F(PreferenceStoreFile, MovedAsideFilesAreNeverReplaced)
{
    // The clock does not move, so the three files compete for one name: the first takes it and the
    // later ones get "-2" and "-3".
    engine::FixedWallClock clock(engine::DateTime::FromCivil(2026, 8, 3, 10, 15, 0).Ticks());
    const std::string stamp = path.string() + ".damaged-20260803-101500";
    LogCapture log;
    for (const char* bytes : {"first garbage", "second garbage", "third garbage"}) {
        // Overwrites the fresh store that the previous round left at this path, so each round
        // meets an unusable file again.
        WriteBytes(path, bytes);
        PreferenceStore store(path, &clock);
    }
    EXPECT_EQ(ReadBytes(stamp), "first garbage");
    EXPECT_EQ(ReadBytes(stamp + "-2"), "second garbage");
    EXPECT_EQ(ReadBytes(stamp + "-3"), "third garbage");
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
}

TEST_F(PreferenceStoreFile, FallsBackToMemoryWhenNoFileCanBeUsed)
{
    // A regular file stands where a folder is needed, so no store file can be created below it.
    WriteBytes(folder / "file", "x");
    const auto impossible = folder / "file" / "prefs.sqlite3";
    LogCapture log;
    PreferenceStore store(impossible);
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.ContainsPart(impossible.string()));
    EXPECT_TRUE(log.ContainsPart("kept in memory"));
    // An empty path is how a store tells that it has no file behind it.
    EXPECT_TRUE(store.Path().empty());

    store.SetString("game_save", "{}");
    // Flushing succeeds in memory as well, so callers need not treat this mode as a failure.
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.GetString("game_save"), "{}");
}

namespace {

// A store written by a process that was killed after each flush, so its log stays behind.
void WriteAndKill(const std::filesystem::path& path, const std::vector<std::pair<std::string, std::string>>& commits,
                  bool foldIntoFile)
{
    // Outside the lambda for the same reason as in the kill test above: destroying the store would
    // close it properly and leave no log to test with.
    std::optional<PreferenceStore> killed;
    ASSERT_TRUE(RunInChildThenKill([&] {
        killed.emplace(path);
        for (const auto& [key, value] : commits) {
            // Flushing after each pair makes every record a commit of its own, so the order of the
            // list is the order of the commits in the log.
            killed->SetString(key, value);
            if (!killed->Flush()) _exit(1);
        }
        if (!foldIntoFile) return;
        killed.reset();  // a clean close folds the log into the file
        // Reopened so that the process still dies with an open store.
        killed.emplace(path);
    }));
}

}  // namespace

// A log SQLite would throw away is moved aside with its store file and read back by hand.
TEST_F(PreferenceStoreFile, LogThatSqliteWouldDiscardIsKeptAsideAndItsRecordsRecovered)
{
    const std::string wal = path.string() + "-wal";
    // Spans pages, so the log's last commit has several frames.
    const std::string slot = "{\"note\":\"" + std::string(20000, 'x') + "\"}";
    // A frame in SQLite's log is a 24-byte header followed by one page, here 4096 bytes; the
    // frames come after a 32-byte log header.
    constexpr std::size_t FRAME = 24 + 4096;
    // kept lists the records that must come back with their values, and its size is also the count
    // the log has to report.
    struct Case {
        const char* name;
        std::function<void()> damage;
        const char* reason;
        std::vector<std::pair<std::string, std::string>> kept;
        std::vector<std::string> lost;
    } const cases[] = {
        {"empty store file beside a full log", [&] { WriteBytes(path, ""); }, "the store file is empty beside",
         {{"game_save", "{\"CurrentDay\":3}"}, {"game_save_slot_1", slot}}, {}},
        // The last commit only changed the records' page: the file's first page is made anew.
        {"empty store file, log without the first page",
         [&] {
             // Runs on top of the two records written before the damage: day 4 replaces day 3, and
             // the slot is expected back unchanged from the earlier run.
             WriteAndKill(path, {{"game_save", "{\"CurrentDay\":4}"}}, false);
             WriteBytes(path, "");
         },
         "the store file is empty beside", {{"game_save", "{\"CurrentDay\":4}"}, {"game_save_slot_1", slot}}, {}},
        {"missing store file", [&] { std::filesystem::remove(path); }, "the store file is missing beside",
         {{"game_save", "{\"CurrentDay\":3}"}, {"game_save_slot_1", slot}}, {}},
        {"zeroed log header",
         [&] {
             std::string bytes = ReadBytes(wal);
             // Clears exactly the 32-byte log header and leaves the frames as they were, so the
             // records have to be found without its help.
             bytes.replace(0, 32, std::string(32, '\0'));
             WriteBytes(wal, bytes);
         },
         "damaged header", {{"game_save", "{\"CurrentDay\":3}"}, {"game_save_slot_1", slot}}, {}},
        {"garbled frame",
         [&] {
             std::string bytes = ReadBytes(wal);
             ASSERT_GE(bytes.size(), 32 + 3 * FRAME);
             // The offset is 32 + 4120 + 24 + 100 = 4276, inside the page data of the second
             // frame. Frames are counted from 0, so the message speaks of frame 1.
             bytes.replace(32 + FRAME + 24 + 100, 64, std::string(64, '\x5A'));
             WriteBytes(wal, bytes);
         },
         "damaged at frame 1", {{"game_save", "{\"CurrentDay\":3}"}, {"game_save_slot_1", slot}}, {}},
    };
    engine::FixedWallClock clock(engine::DateTime::FromCivil(2026, 8, 3, 10, 15, 0).Ticks());
    const std::filesystem::path aside = path.string() + ".damaged-20260803-101500";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove(entry);
        // Written anew for each case, because the damage and the recovery before it changed the
        // files.
        WriteAndKill(path, {{"game_save", "{\"CurrentDay\":3}"}, {"game_save_slot_1", slot}}, false);
        // This file is just SQLite's index of the log and is rebuilt on opening, so removing it
        // loses no record.
        std::filesystem::remove(path.string() + "-shm");
        c.damage();
        // For the missing store file this is an empty string, and the comparison further down then
        // expects nothing but emptiness under the aside name.
        const std::string original = ReadBytes(path);
        const std::string originalWal = ReadBytes(wal);

        LogCapture log;
        {
            const PreferenceStore store(path, &clock);
            EXPECT_EQ(store.Path(), path);
            // Compared as booleans, so a mismatch does not print a 20000-character slot.
            for (const auto& [key, value] : c.kept) EXPECT_TRUE(store.GetString(key) == value) << key;
            for (const auto& key : c.lost) EXPECT_FALSE(store.HasKey(key)) << key;
        }
        // At least one: unlike the plain damage test, this one allows further error lines, for
        // example about the recovery.
        ASSERT_GE(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.ContainsPart(c.reason)) << log.Lines()[0].text;
        EXPECT_TRUE(log.ContainsPart("moved both to " + aside.string())) << log.Lines()[0].text;
        EXPECT_TRUE(log.ContainsPart(fmt::format("recovered {} records", c.kept.size())));
        EXPECT_TRUE(ReadBytes(aside) == original) << "the moved-aside file changed";
        EXPECT_TRUE(ReadBytes(aside.string() + "-wal") == originalWal) << "its log changed or was lost";
        // The working file of the recovery must not stay behind once the store is back in place.
        EXPECT_FALSE(std::filesystem::exists(aside.string() + ".rebuilt"));
    }
}

TEST_F(PreferenceStoreFile, EveryFlushReachesTheStoreFileSoALostLogLosesNothing)
{
    const std::string big(20000, 'y');  // spans pages, so the file's first page changes too
    WriteAndKill(path, {{"game_save", big}, {"ach_records", "[]"}}, false);
    // Empties the log of a killed process. Both records can then come from nowhere but the store
    // file, and a full file beside an empty log is no reason for an error.
    WriteBytes(path.string() + "-wal", "");
    LogCapture log;
    const PreferenceStore store(path);
    EXPECT_TRUE(store.GetString("game_save") == big);
    EXPECT_EQ(store.GetString("ach_records"), "[]");
    EXPECT_TRUE(log.Lines().empty());
}

// The 1000 bytes added are less than one 4120-byte frame, so they cannot be a commit. The store
// must read the commit before them and report nothing, or each crash during a write would look
// like damage.
TEST_F(PreferenceStoreFile, AnUnfinishedLastWriteIsNoLoss)
{
    WriteAndKill(path, {{"game_save", "{\"CurrentDay\":3}"}}, false);
    const std::string wal = path.string() + "-wal";
    // A torn frame at the end: the next write had begun when the process died.
    WriteBytes(wal, ReadBytes(wal) + std::string(1000, '\x11'));
    LogCapture log;
    EXPECT_EQ(PreferenceStore(path).GetString("game_save"), "{\"CurrentDay\":3}");
    EXPECT_TRUE(log.Lines().empty());
}
