/*
 * Checks how finished runs and unlocked achievements are counted, recorded and stored, and what is
 * loaded from damaged stored text. Tests act through a manager, then look at that manager, at the
 * raw values in world.prefs, or at a second manager that loads what the first one wrote. Stored
 * values therefore have to be seeded before Fresh() is called. Gain times come from the world's
 * local clock, which reads 2025-03-07 09:05 until a test moves it.
 */
#include "core/AchievementManager.h"

#include <climits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TestScene.h"
#include "data/ReadStoredRecord.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "support/CaseName.h"

using game::AchievementManager;
using game::AchievementRecord;
using game::RunRecord;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace game {
// Lives in the namespace of RunRecord so that vector comparison and the matchers find it by
// argument-dependent lookup.
bool operator==(const RunRecord& a, const RunRecord& b) { return a.d == b.d && a.e == b.e; }
}  // namespace game

namespace {

using test::PrintTo;

class AchievementManagerTest : public ::testing::Test {
protected:
    // A fresh component, as on every scene load; it reads the store when created.
    AchievementManager& Fresh() { return world.Build<AchievementManager>(); }

    // Reads the raw text past the manager, so a test can pin the stored format itself.
    std::string Stored(const std::string& key) const { return world.prefs->GetString(key); }

    TestScene world{TestScene::WithStore()};
};

TEST_F(AchievementManagerTest, FreshStoreIsEmpty)
{
    AchievementManager& ach = Fresh();
    EXPECT_EQ(ach.PlayCount(), 0);
    EXPECT_EQ(ach.BestDays(), 0);
    EXPECT_THAT(ach.UnlockedEndings(), IsEmpty());
    // The heading of the history is written even when no run follows it.
    EXPECT_EQ(ach.GetSummary(), "Total Plays: 0\nBest: 0 days\nEndings Unlocked: 0/21\n\n=== Run History ===\n");
    EXPECT_FALSE(ach.GetAchievementRecord("Dead_Health"));
}

TEST_F(AchievementManagerTest, FinishedRunIsStoredUnderTheFiveKeys)
{
    // Each write is flushed at once: a process killed right after the run keeps it.
    ASSERT_TRUE(world.RunThenKill([](TestScene& child) {
        AchievementManager& ach = child.Build<AchievementManager>();
        ach.RecordFinishedRun(12, "Dead_Health", "LoveDefault");
    }));

    // One run, counted once, recorded with both its endings.
    EXPECT_EQ(world.prefs->GetInt(AchievementManager::PLAY_COUNT_KEY), 1);
    EXPECT_EQ(world.prefs->GetInt(AchievementManager::BEST_DAYS_KEY), 12);
    EXPECT_EQ(Stored("ach_endings"), "Dead_Health,LoveDefault");
    // One play adds an entry for each of its two endings, so `runs` holds two entries while the
    // play count is 1. The literal text also fixes the short key names: renaming one in the code
    // fails here.
    EXPECT_EQ(Stored("ach_runs"), R"({"runs":[{"d":12,"e":"Dead_Health"},{"d":12,"e":"LoveDefault"}]})");
    EXPECT_EQ(Stored("ach_records"),
              R"({"records":[{"endingId":"Dead_Health","gainTime":"2025-03-07 09:05","surviveDay":12},)"
              R"({"endingId":"LoveDefault","gainTime":"2025-03-07 09:05","surviveDay":12}]})");

    // A new manager must rebuild the same state from the stored text alone.
    AchievementManager& next = Fresh();
    EXPECT_EQ(next.PlayCount(), 1);
    EXPECT_EQ(next.BestDays(), 12);
    EXPECT_THAT(next.UnlockedEndings(), ElementsAre("Dead_Health", "LoveDefault"));
    EXPECT_THAT(next.RunHistory(), ElementsAre(RunRecord{12, "Dead_Health"}, RunRecord{12, "LoveDefault"}));
    ASSERT_TRUE(next.GetAchievementRecord("LoveDefault"));
    EXPECT_EQ(next.GetAchievementRecord("LoveDefault")->surviveDay, 12);
}

TEST_F(AchievementManagerTest, RepeatedEndingKeepsTheLongestRun)
{
    AchievementManager& ach = Fresh();
    ach.RecordFinishedRun(12, "Dead_Health", "LoveDefault");

    world.SetLocalNow(2025, 4, 1, 20, 30);
    // 30 days beat the stored 12, so the record takes both the new day count and the new time.
    ach.RecordFinishedRun(30, "Dead_Health", "LoveDefault");
    auto record = ach.GetAchievementRecord("Dead_Health");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->surviveDay, 30);
    EXPECT_EQ(record->gainTime, "2025-04-01 20:30");

    world.SetLocalNow(2025, 5, 2, 7, 0);
    // 5 days are fewer than 30, so the record keeps its day and time, yet the run still counts as
    // a play and enters the history.
    ach.RecordFinishedRun(5, "Dead_Health", "LoveDefault");
    record = ach.GetAchievementRecord("Dead_Health");
    EXPECT_EQ(record->surviveDay, 30);
    EXPECT_EQ(record->gainTime, "2025-04-01 20:30");

    EXPECT_EQ(ach.AchievementRecords().size(), 2u);
    // Three plays with two endings make six history entries, while the records stay at one per
    // ending.
    EXPECT_EQ(ach.RunHistory().size(), 6u);
    EXPECT_EQ(ach.PlayCount(), 3);
    EXPECT_EQ(ach.BestDays(), 30);
}

TEST_F(AchievementManagerTest, AchievementUnlocksOnce)
{
    AchievementManager& ach = Fresh();
    ach.UnlockAchievement("Salary_Good", 8);
    world.SetLocalNow(2025, 6, 1, 10, 0);
    // A second unlock of the same id changes nothing: the record keeps day 8 and its first time,
    // and the best day does not rise to 20.
    ach.UnlockAchievement("Salary_Good", 20);
    // An empty id is ignored as a whole; otherwise the best day would become 9.
    ach.UnlockAchievement("", 9);

    EXPECT_EQ(ach.PlayCount(), 0);  // an achievement is no finished run
    // An unlock raises the best day even though it is not counted as a play.
    EXPECT_EQ(ach.BestDays(), 8);
    EXPECT_THAT(ach.UnlockedEndings(), ElementsAre("Salary_Good"));
    ASSERT_EQ(ach.AchievementRecords().size(), 1u);
    EXPECT_EQ(ach.AchievementRecords()[0].surviveDay, 8);
    EXPECT_EQ(ach.AchievementRecords()[0].gainTime, "2025-03-07 09:05");
    EXPECT_THAT(ach.RunHistory(), IsEmpty());

    // An ending already reached through a run is not unlocked again.
    ach.RecordFinishedRun(3, "Quit_30", "LoveDefault");
    ach.UnlockAchievement("Quit_30", 4);
    EXPECT_EQ(ach.PlayCount(), 1);
    // Day 3 stays although 4 is longer: the longest-run rule applies to finished runs, not to
    // unlocks.
    EXPECT_EQ(ach.GetAchievementRecord("Quit_30")->surviveDay, 3);
}

TEST_F(AchievementManagerTest, HistoryKeepsTheLastTwentyRuns)
{
    AchievementManager& ach = Fresh();
    // Eleven runs add 22 entries, two above the limit of 20. Both entries of day 1 fall out, so
    // the history starts with the first entry of day 2.
    for (int day = 1; day <= 11; ++day) ach.RecordFinishedRun(day, "Dead_Power", "LoveDefault");
    ASSERT_EQ(ach.RunHistory().size(), 20u);
    EXPECT_EQ(ach.RunHistory().front(), (RunRecord{2, "Dead_Power"}));
    EXPECT_EQ(ach.RunHistory().back(), (RunRecord{11, "LoveDefault"}));
}

TEST_F(AchievementManagerTest, LongerStoredHistoryShrinksOneRunAtATime)
{
    game::RunList stored;
    // Seeded directly in the store because RecordFinishedRun would not let the history grow beyond
    // 20.
    for (int day = 1; day <= 25; ++day) stored.runs.push_back(RunRecord{day, "Fired_Week1"});
    world.prefs->SetString(AchievementManager::RUNS_KEY, engine::json::Write(stored));

    AchievementManager& ach = Fresh();
    EXPECT_EQ(ach.RunHistory().size(), 25u);
    ach.RecordFinishedRun(26, "Dead_Spirit", "LoveDefault");
    // Each of the two new entries pushes out one old entry, so days 1 and 2 go, day 3 comes first
    // and the size stays at 25. Loading does not cut the list either.
    ASSERT_EQ(ach.RunHistory().size(), 25u);
    EXPECT_EQ(ach.RunHistory().front().d, 3);
    EXPECT_EQ(ach.RunHistory().back(), (RunRecord{26, "LoveDefault"}));
}

TEST_F(AchievementManagerTest, SummaryListsTheLastFiveRuns)
{
    AchievementManager& ach = Fresh();
    // Seven runs make 14 entries and the summary shows the last five, numbered by their place in
    // the whole history. Entries 9 and 10 belong to day 50, so the list begins with the second
    // ending of that day.
    for (int day = 1; day <= 7; ++day) ach.RecordFinishedRun(day * 10, "Dead_Money", "LoveDefault");
    EXPECT_EQ(ach.GetSummary(),
              "Total Plays: 7\n"
              "Best: 70 days\n"
              "Endings Unlocked: 2/21\n\n"
              "=== Run History ===\n"
              "#10 50d LoveDefault\n"
              "#11 60d Dead_Money\n"
              "#12 60d LoveDefault\n"
              "#13 70d Dead_Money\n"
              "#14 70d LoveDefault\n");
}

TEST_F(AchievementManagerTest, ResetAllErasesTheStore)
{
    AchievementManager& ach = Fresh();
    ach.RecordFinishedRun(9, "Promotion", "LoveDefault");
    ach.UnlockAchievement("Other_OC5", 9);
    ach.ResetAll();

    EXPECT_EQ(ach.PlayCount(), 0);
    EXPECT_EQ(ach.BestDays(), 0);
    EXPECT_THAT(ach.UnlockedEndings(), IsEmpty());
    EXPECT_THAT(ach.RunHistory(), IsEmpty());
    EXPECT_THAT(ach.AchievementRecords(), IsEmpty());
    // The keys must be gone, not merely set to zero or to empty text. They are spelled out here so
    // that the test does not depend on the manager's constants.
    for (const char* key : {"ach_play_count", "ach_best_days", "ach_endings", "ach_runs", "ach_records"})
        EXPECT_FALSE(world.prefs->HasKey(key)) << key;
}

TEST_F(AchievementManagerTest, DamagedPlayCountDoesNotWrap)
{
    // The count is at its limit before the run, where adding one would overflow a signed int; it
    // has to stay there.
    world.prefs->SetInt(AchievementManager::PLAY_COUNT_KEY, INT_MAX);
    AchievementManager& ach = Fresh();
    ach.RecordFinishedRun(1, "Dead_Health", "LoveDefault");
    EXPECT_EQ(ach.PlayCount(), INT_MAX);
}

// What a damaged or odd store loads as. Keys the case leaves out hold a good value, so every
// case also shows that the other parts load normally.
struct StoreCase {
    const char* name;
    // Raw text of the store, with ids separated by commas.
    const char* endings;
    std::string runs;
    std::string records;
    std::vector<std::string> expectEndings;
    std::vector<RunRecord> expectRuns;
    // Just the number of records; their contents are not compared.
    std::size_t expectRecords;
};

const std::string GOOD_RUNS = R"({"runs":[{"d":4,"e":"Dead_Health"}]})";
const std::string GOOD_RECORDS = R"({"records":[{"endingId":"Dead_Health","gainTime":"2025-01-02 03:04","surviveDay":4}]})";
// What GOOD_RUNS loads as.
const std::vector<RunRecord> ONE_RUN{{4, "Dead_Health"}};

// Adds the parameter to the existing fixture through the interface class, because TestWithParam
// would bring in a second Test base.
class AchievementStoreLoad : public AchievementManagerTest, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(AchievementStoreLoad, LoadsWhatIsReadable)
{
    const StoreCase& c = GetParam();
    world.prefs->SetInt(AchievementManager::PLAY_COUNT_KEY, 6);
    world.prefs->SetInt(AchievementManager::BEST_DAYS_KEY, 4);
    world.prefs->SetString(AchievementManager::ENDINGS_KEY, c.endings);
    world.prefs->SetString(AchievementManager::RUNS_KEY, c.runs);
    world.prefs->SetString(AchievementManager::RECORDS_KEY, c.records);

    // Must exist before Fresh(), since the message about an unreadable record is logged while the
    // manager loads.
    engine::LogCapture log;
    AchievementManager& ach = Fresh();
    // The message is expected exactly when the text is not empty and yet no record came out of it.
    // An empty text is an ordinary empty store and must log nothing.
    EXPECT_EQ(log.ContainsPart("Save: the record \"ach_records\""), !c.records.empty() && c.expectRecords == 0);
    EXPECT_EQ(ach.PlayCount(), 6);
    EXPECT_EQ(ach.BestDays(), 4);
    EXPECT_EQ(ach.UnlockedEndings(), c.expectEndings);
    EXPECT_EQ(ach.RunHistory(), c.expectRuns);
    EXPECT_EQ(ach.AchievementRecords().size(), c.expectRecords);
}

// One bad entry empties the whole run history, but the records beside it still load. The day
// 2147483648 is one above the int range, and C3 28 is invalid because 28 cannot continue a
// sequence. The oversized text is well-formed JSON whose padding alone reaches the size limit.
// Missing keys take defaults, so {"d":3} loads with an empty ending and an entry without a day
// gets 0, while unknown keys are ignored. Among the endings, empty pieces and repeats are dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, AchievementStoreLoad,
    ::testing::Values(
        StoreCase{"Good", "Dead_Health", GOOD_RUNS, GOOD_RECORDS, {"Dead_Health"}, ONE_RUN, 1},
        StoreCase{"EmptyPieceBetweenIds", "Quit_30,,Promotion", GOOD_RUNS, GOOD_RECORDS, {"Quit_30", "Promotion"},
                  ONE_RUN, 1},
        StoreCase{"LeadingAndTrailingCommas", ",Quit_30,", GOOD_RUNS, GOOD_RECORDS, {"Quit_30"}, ONE_RUN, 1},
        StoreCase{"RepeatedId", "Quit_30,Quit_30", GOOD_RUNS, GOOD_RECORDS, {"Quit_30"}, ONE_RUN, 1},
        StoreCase{"EmptyStrings", "", "", "", {}, {}, 0},
        StoreCase{"RecordsNotJson", "Dead_Health", GOOD_RUNS, "records?", {"Dead_Health"}, ONE_RUN, 0},
        StoreCase{"RunsNotJson", "Dead_Health", "{\"runs\":[", GOOD_RECORDS, {"Dead_Health"}, {}, 1},
        StoreCase{"RunsWrongKind", "Dead_Health", R"({"runs":[{"d":"four","e":"Dead_Health"}]})", GOOD_RECORDS,
                  {"Dead_Health"}, {}, 1},
        StoreCase{"RunsNotAList", "Dead_Health", R"({"runs":{"d":4}})", GOOD_RECORDS, {"Dead_Health"}, {}, 1},
        StoreCase{"RunsNull", "Dead_Health", R"({"runs":null})", GOOD_RECORDS, {"Dead_Health"}, {}, 1},
        StoreCase{"RunsDayOutOfRange", "Dead_Health", R"({"runs":[{"d":2147483648,"e":"x"}]})", GOOD_RECORDS,
                  {"Dead_Health"}, {}, 1},
        StoreCase{"RunsNotUtf8", "Dead_Health", "{\"runs\":[{\"d\":4,\"e\":\"\xC3\x28\"}]}", GOOD_RECORDS,
                  {"Dead_Health"}, {}, 1},
        StoreCase{"RunsOversized", "Dead_Health",
                  R"({"runs":[)" + std::string(game::MAX_STORED_RECORD_BYTES, ' ') + R"({"d":1,"e":"x"}]})",
                  GOOD_RECORDS, {"Dead_Health"}, {}, 1},
        StoreCase{"MissingAndExtraKeys", "Dead_Health", R"({"runs":[{"e":"Quit_30","x":1},{"d":3}],"v":2})",
                  R"({"records":[{"endingId":"Quit_30"}]})", {"Dead_Health"}, {{0, "Quit_30"}, {3, ""}}, 1}),
    CaseName());

}  // namespace
