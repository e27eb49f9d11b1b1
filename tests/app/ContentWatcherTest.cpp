// The watcher of the tables: the ways an editor saves a file are each seen once, and a
// neighbour of a watched file changing wakes nobody.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/ContentWatcher.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"

namespace {

using namespace std::chrono_literals;
using test::PrintTo;

// Drives a real ContentWatcher over files on disk, one fresh folder per case. Each SaveCase pairs
// a file operation with the verdict expected of it, and the shared test body takes the wait limit,
// the expected result and the number of callbacks from that one flag. The table has to exist and
// the watcher has to be built before the operation runs, so that only the operation can count as a
// change.
struct SaveCase {
    const char* name;
    std::function<void(const TempFolder&)> save;
    bool seen;
};

class ContentWatcherSaves : public ::testing::TestWithParam<SaveCase> {};

TEST_P(ContentWatcherSaves, AreSeenOnceWhenTheyTouchTheWatchedFile)
{
    TempFolder folder;
    // The temporary stream closes at the end of the statement, so the table is complete on disk
    // before the watcher starts.
    std::ofstream(folder / "events.csv") << "id\n";
    // Atomic, so the callback may run on a thread other than the test's.
    std::atomic<int> woken = 0;
    app::ContentWatcher watcher({folder / "events.csv"}, [&woken] { ++woken; });
    ASSERT_EQ(watcher.problem(), "");

    GetParam().save(folder);
    EXPECT_EQ(watcher.WaitForChange(GetParam().seen ? 10s : 1s), GetParam().seen);
    EXPECT_EQ(woken.load(), GetParam().seen ? 1 : 0);
    EXPECT_FALSE(watcher.TakeChange()) << "one save, one change";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContentWatcherSaves,
    ::testing::Values(SaveCase{"WrittenInPlace",
                               [](const TempFolder& f) { std::ofstream(f / "events.csv", std::ios::app) << "a\nb\n"; },
                               true},
                      SaveCase{"RenamedOverTheOld",
                               [](const TempFolder& f) {
                                   // The new text goes to a sibling first, so events.csv itself is
                                   // replaced without being written to; the two steps must still
                                   // count as one change.
                                   std::ofstream(f / ".events.csv.swp") << "id\nnew\n";
                                   std::filesystem::rename(f / ".events.csv.swp", f / "events.csv");
                               },
                               true},
                      SaveCase{"Deleted", [](const TempFolder& f) { std::filesystem::remove(f / "events.csv"); }, true},
                      SaveCase{"ANeighbourWritten",
                               [](const TempFolder& f) { std::ofstream(f / "notes.txt") << "not a table\n"; }, false}),
    CaseName{});

TEST(ContentWatcher, AFolderThatIsNotThereIsNamed)
{
    app::ContentWatcher watcher({"/no/such/folder/events.csv"});
    EXPECT_NE(watcher.problem().find("/no/such/folder"), std::string::npos) << watcher.problem();
    // With a zero limit this asks only whether a change is already pending.
    EXPECT_FALSE(watcher.WaitForChange(0ms));
}

}  // namespace
