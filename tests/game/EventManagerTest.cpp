/*
 * Checks how the events table is read from CSV into a list, an id lookup and category pools, and
 * how EventManager keeps its flags. The usual table test builds a scene through TestScene, calls
 * BuildEvents with a path below the content folder, then compares Table() and the captured log
 * with what the fixture holds. The log capture has to exist before the build, because the messages
 * are written while the table loads. The flag tests build on a table without events, since flags
 * do not depend on rows.
 */
#include "event/EventManager.h"

#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Collect.h"
#include "EventRow.h"
#include "TestScene.h"
#include "core/NPCManager.h"
#include "engine/ComponentSettings.h"
#include "engine/Log.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"

using game::EventData;
using game::EventManager;
using game::EventPtr;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;

namespace {

using test::PrintTo;

class EventTableTest : public ::testing::Test {
protected:
    engine::LogCapture log;
    TestScene world{{.content = RD_GAME_FIXTURES "/content"}};
};

TEST_F(EventTableTest, HeaderOnlyTableHoldsNothing)
{
    EventManager& em = world.BuildEvents("tables/header_only.csv");
    EXPECT_THAT(em.Table().allEvents, IsEmpty());
    EXPECT_THAT(em.Table().eventLookup, IsEmpty());
    EXPECT_THAT(em.Table().categoryPool, IsEmpty());
    EXPECT_THAT(em.GetCategoryIds(), IsEmpty());
    // The count takes in the header line, so a table of 2 lines can still give 0 events.
    EXPECT_TRUE(log.Contains("EventManager: CSV lines=2"));
    EXPECT_TRUE(log.Contains("EventManager: 0 events, 0 categories"));
}

TEST_F(EventTableTest, DuplicateIdsStayInTheListAndPoolsWhileTheLookupKeepsTheLater)
{
    EventManager& em = world.BuildEvents("tables/duplicates.csv");

    EXPECT_THAT(Collect(em.Table().allEvents, &EventData::eventId), ElementsAre("a", "b", "a", "c", "loose"));
    ASSERT_NE(em.GetEventById("a"), nullptr);
    EXPECT_EQ(em.GetEventById("a")->eventTitle, "second a");
    EXPECT_EQ(em.GetEventById("a")->yesAchievement, "Other_OC5");
    // Compares pointers, not contents: the lookup hands out the same object the list holds at
    // index 2, the later of the two rows with id "a".
    EXPECT_EQ(em.GetEventById("a"), em.Table().allEvents[2]);
    EXPECT_EQ(em.GetEventById("missing"), nullptr);
    EXPECT_EQ(em.GetEventById(""), nullptr);

    // The pools keep both rows of a repeated id, so "first a" can still be drawn from its category
    // although GetEventById no longer reaches it. The event "loose" is in neither pool, which is
    // why the two counts add up to 4 while the list holds 5.
    EXPECT_THAT(Collect(em.Table().categoryPool.at("A"), &EventData::eventTitle),
                ElementsAre("first a", "second a", "c"));
    EXPECT_THAT(Collect(em.Table().categoryPool.at("B"), &EventData::eventTitle), ElementsAre("b"));
    EXPECT_THAT(em.GetCategoryIds(), ElementsAre("A", "B"));
    EXPECT_EQ(em.GetCategoryCount("A"), 3);
    EXPECT_EQ(em.GetCategoryCount("B"), 1);
    EXPECT_EQ(em.GetCategoryCount("Z"), 0);
    EXPECT_EQ(em.GetCategoryCount(""), 0);

    // The row without an id goes without a message; blank lines count but are not rows. Lines
    // are the file's, counted from 1 as the linter and an editor count them.
    EXPECT_TRUE(log.Contains("EventManager: CSV lines=11"));
    // A row needs 47 columns, the default width of EventRow. One with 46 is dropped whole, not
    // padded, and the rows after it are still read.
    EXPECT_TRUE(log.Contains("EventManager: line6 cols=46<47"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("EventManager: 5 events, 2 categories"));
}

TEST_F(EventTableTest, ByteOrderMarkAndMixedLineEndingsReadLikeAPlainTable)
{
    EventManager& em = world.BuildEvents("tables/bom_mixed_endings.csv");
    EXPECT_THAT(Collect(em.Table().allEvents, &EventData::eventId), ElementsAre("lf", "crlf", "last"));
    EXPECT_THAT(Collect(em.Table().allEvents, &EventData::eventTitle), ElementsAre("早上", "中午", "晚上"));
    // The header and three rows make 4, so a CRLF pair ends one line and not two. A wrong count
    // here would also shift the line numbers in the other messages.
    EXPECT_TRUE(log.Contains("EventManager: CSV lines=4"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(EventTableTest, RowsThatAreNotUtf8AreSkippedAndTheRestRead)
{
    EventManager& em = world.BuildEvents("tables/not_utf8.csv");
    EXPECT_THAT(Collect(em.Table().allEvents, &EventData::eventId), ElementsAre("before", "after"));
    EXPECT_TRUE(log.Contains("EventManager: line3 is not valid UTF-8, skipped"));
    EXPECT_TRUE(log.Contains("EventManager: 2 events, 1 categories"));
}

struct MissingCase {
    std::string name;
    std::string eventCsv;
};

// Derives from TestWithParam and not from EventTableTest, so the test body creates its own log and
// scene.
class MissingTable : public ::testing::TestWithParam<MissingCase> {};

TEST_P(MissingTable, LogsTheErrorAndLeavesTheIndexesEmpty)
{
    engine::LogCapture log;
    TestScene world{{.content = RD_GAME_FIXTURES "/content"}};
    EventManager& em = world.BuildEvents(GetParam().eventCsv);
    EXPECT_THAT(em.Table().allEvents, IsEmpty());
    EXPECT_THAT(em.Table().eventLookup, IsEmpty());
    EXPECT_THAT(em.Table().categoryPool, IsEmpty());
    EXPECT_TRUE(log.Contains("EventManager: eventCsv missing"));
    // A table that was opened logs its line count. The absence of that message shows the load
    // stopped at the path, before reading.
    EXPECT_FALSE(log.ContainsPart("CSV lines="));
}

// Different faults in the path share one outcome. The OutsideContent path leads back to a fixture
// that does exist, so it is refused for climbing out of the content folder, not for a missing
// file.
INSTANTIATE_TEST_SUITE_P(EventManager, MissingTable,
                         ::testing::Values(MissingCase{"NotSet", ""}, MissingCase{"NoSuchFile", "tables/none.csv"},
                                           MissingCase{"Folder", "tables"},
                                           MissingCase{"OutsideContent", "../content/tables/header_only.csv"},
                                           MissingCase{"Absolute", "/etc/passwd"}),
                         CaseName{});

TEST(EventManager, TablePathComesFromTheSceneFile)
{
    const nlohmann::json values = {{"eventCsv", "tables/duplicates.csv"}};
    engine::ComponentSettings settings(values, "scenes/test.json: GameManagers/EventManager");
    TestScene world{{.content = RD_GAME_FIXTURES "/content"}};
    // The path is set after AddComponent has returned but still inside the load callback, and that
    // is early enough: adding the component does not read the table yet.
    world.scene->Load([&](engine::Scene& s) {
        s.CreateObject("GameManagers").AddComponent<EventManager>()->Configure(settings);
    });
    // Has to run before errors() is looked at, so that a key Configure left unread would be
    // reported there as well.
    settings.ReportUnreadKeys();
    EXPECT_THAT(settings.errors(), IsEmpty());
    EXPECT_EQ(world.scene->Find("GameManagers")->GetComponent<EventManager>()->Table().allEvents.size(), 5u);
}

TEST(EventManager, WithoutAResourceLookupTheTableIsMissing)
{
    engine::LogCapture log;
    // A scene made without services has no resource lookup to find files with, and the manager
    // then reports the same error as for a path that leads nowhere.
    engine::Scene scene;
    scene.Load([](engine::Scene& s) {
        s.CreateObject("GameManagers").AddComponent<EventManager>()->eventCsv = "x.csv";
    });
    EXPECT_THAT(scene.Find("GameManagers")->GetComponent<EventManager>()->Table().allEvents, IsEmpty());
    EXPECT_TRUE(log.Contains("EventManager: eventCsv missing"));
}

TEST(EventManager, MegabyteLinesAreReadOrRefusedLikeAnyOther)
{
    // Declared before the scene, so it is destroyed after it and the folder outlasts its reader.
    TempFolder folder;
    const std::string longTitle(1 << 20, 'x');
    std::filesystem::create_directories(folder / "tables");
    // The stream is a temporary that closes at the end of this statement, so the whole file is on
    // disk before BuildEvents opens it. Column 1 is the id and column 7 the title. The line of
    // 1,048,576 'y' characters has no comma, so it counts as 1 column and is dropped like a short
    // row.
    std::ofstream(folder / "tables/events.csv", std::ios::binary)
        << "header\n"
        << EventRow({{1, "before"}}) << "\n"
        << std::string(1 << 20, 'y') << "\n"
        << EventRow({{1, "long"}, {7, longTitle}}) << "\n"
        << EventRow({{1, "after"}}) << "\n";
    engine::LogCapture log;
    TestScene world{{.content = folder.Path()}};

    EventManager& em = world.BuildEvents("tables/events.csv");

    EXPECT_THAT(Collect(em.Table().allEvents, &EventData::eventId), ElementsAre("before", "long", "after"));
    EXPECT_EQ(em.GetEventById("long")->eventTitle, longTitle);
    EXPECT_TRUE(log.Contains("EventManager: line3 cols=1<47"));
}

// The game's own table must load whole: every row read, the fixed ids present, every
// character on a card one of the cast.
TEST(EventManager, ShippedTableLoadsWithoutComplaint)
{
    engine::LogCapture log;
    TestScene world{{.content = RD_CONTENT_DIR}};
    EventManager& em = world.BuildEvents("tables/events.csv");

    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u);
    // The list keeps repeated ids and the lookup does not, so equal sizes mean unique ids. In
    // duplicates.csv the same comparison would be 5 against 4.
    EXPECT_EQ(em.Table().allEvents.size(), em.Table().eventLookup.size()) << "an id is repeated";
    for (const char* id : {"wd_h_alarm800", "Weekend01", "alarm_800", "off_work_time", "punch_on_time", "punch_late",
                           "sleep_home", "stay_up_late", "night_wanderer", "night_exhausted"}) {
        EXPECT_NE(em.GetEventById(id), nullptr) << id;
    }
    for (const char* category : {"126", "111", "120", "123", "109"}) EXPECT_GT(em.GetCategoryCount(category), 0) << category;
    for (const EventPtr& e : em.Table().allEvents) {
        // An empty id means a card without a character, which is allowed; only a filled one has to
        // be known to the cast.
        if (!e->relatedNpcId.empty()) {
            EXPECT_NE(game::NPCManager::GetDef(e->relatedNpcId), nullptr) << e->eventId;
        }
    }
}

class FlagStore : public ::testing::Test {
protected:
    TestScene world{{.content = RD_GAME_FIXTURES "/content"}};
    // A reference into the scene that world owns. It is initialised from world, so world must stay
    // declared above it.
    EventManager& em = world.BuildEvents("tables/header_only.csv");
};

// The list's grammar is the text helpers' (TextTest); the store keeps the last value of a key.
TEST_F(FlagStore, ApplyFlagsSetsEachItemAndTheLastOfAKeyWins)
{
    em.SetFlag("old", "1");
    // Spaces around keys and values are trimmed, "old" goes from 1 to 2, the second "k" replaces
    // the first, and "solo" is dropped because it has no colon. The call merges into the store, so
    // an empty list later leaves the three flags alone.
    em.ApplyFlags(" met_boss : 1 ;old:2;k:1;k:2;solo");
    EXPECT_EQ(em.GetFlags(), (EventManager::FlagMap{{"met_boss", "1"}, {"old", "2"}, {"k", "2"}}));
    em.ApplyFlags("");
    EXPECT_EQ(em.GetFlags().size(), 3u);
}

TEST_F(FlagStore, GetClearCopyAndRestore)
{
    // An empty value is still a set flag: GetFlag returns "" for it and nullopt only for a key
    // that is absent. Keys are case sensitive.
    em.SetFlag("k", "");
    EXPECT_EQ(em.GetFlag("k"), "");
    EXPECT_EQ(em.GetFlag("K"), std::nullopt);

    EventManager::FlagMap copy = em.GetFlags();
    copy["added"] = "x";
    EXPECT_EQ(em.GetFlag("added"), std::nullopt);

    em.ClearFlags();
    EXPECT_THAT(em.GetFlags(), IsEmpty());

    em.RestoreFlags(EventManager::FlagMap{{"met_boss", "1"}});
    EXPECT_THAT(em.GetFlags(), UnorderedElementsAre(Pair("met_boss", "1")));
    // Restoring replaces the whole store, unlike ApplyFlags, so nullopt leaves no flags behind
    // instead of keeping the current ones.
    em.RestoreFlags(std::nullopt);
    EXPECT_THAT(em.GetFlags(), IsEmpty());
}

}  // namespace
