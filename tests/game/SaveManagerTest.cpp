/*
 * Checks the stored form of a saved game from both sides: the tests drive SaveManager and then
 * look at the raw text through world.prefs, or put hand-made text under a key and ask SaveManager
 * what it makes of it. The automatic save lives under "game_save" and the slots under
 * "game_save_slot_1" to "game_save_slot_3", where a slot wraps the same SaveData with two times.
 * SampleGame supplies the game, and games are compared as written JSON. Two parameterized suites
 * run tables of raw text through the readers, storing the text before the manager is built.
 */
#include "core/SaveManager.h"

#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "TestScene.h"
#include "data/ReadStoredRecord.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "support/CaseName.h"

using game::SaveData;
using game::SaveManager;
using game::SaveSlotInfo;

namespace {

using test::PrintTo;

// A mid-run game with every kind of field set.
SaveData SampleGame(int day = 9)
{
    // The day is a parameter so that a test can tell two saved games apart, as the promotion test
    // does with days 4 and 11.
    SaveData d;
    d.currentDay = day;
    d.currentHour = 14;
    d.currentMinute = 35;
    d.weather = "小雨";
    d.money = 2345;
    d.health = 61;
    d.spirit = 42;
    d.power = 33;
    d.performance = -20;
    d.salary = 8000;
    d.yesCount = 17;
    d.currentSite = "在公司";
    d.npcAffinities = {{"npc102", 25}, {"npc111", 3}};
    d.npcMetList = {"npc102"};
    d.triggeredAffinityMilestones = {"npc102_20"};
    d.hadLunchToday = true;
    // Both tick values need 64 bits, so a field narrowed to int would show up when the loaded game
    // is compared.
    d.gameStartTimeTicks = 638'000'000'000'000'000;
    d.saveTimeTicks = 638'000'100'000'000'000;
    // The two snapshots use different keys: visible stats go under their display name, hidden ones
    // under the internal stat key.
    d.dayStartSnapshot = {{"体力", 50}, {"金钱", 2000}};
    d.hiddenStartSnapshot = {{"Art", 4}};
    d.flags = {{"met_boss", "1"}};
    d.currentEventId = "work_101";
    return d;
}

// gtest constructs the fixture anew for each test, so no test sees the TestScene of another.
class SaveManagerTest : public ::testing::Test {
protected:
    // Builds the manager on demand instead of in the fixture, which lets a test fill the store
    // first. A test calls it once and keeps the reference if it needs the manager again.
    SaveManager& Fresh() { return world.Build<SaveManager>(); }
    void Store(const std::string& key, const std::string& text) { world.prefs->SetString(key, text); }

    TestScene world{TestScene::WithStore()};
};

// Fixes the record's layout. Adding, renaming or moving a field of SaveData fails here until the
// expected list is changed with it. The list also holds fields that SampleGame leaves alone, such
// as scheduleSeed, so default values have to be written out too.
TEST_F(SaveManagerTest, SaveWritesEveryFieldInDeclarationOrder)
{
    SaveManager& saves = Fresh();
    saves.Save(SampleGame());

    auto stored = engine::json::Parse(world.prefs->GetString("game_save"));
    ASSERT_TRUE(stored);
    std::vector<std::string> keys;
    for (const auto& item : stored->items()) keys.push_back(item.key());
    const std::vector<std::string> expected{
        "currentDay", "currentHour", "currentMinute", "weather", "money", "health", "spirit", "power",
        "workStatus", "workQuality", "daySalary", "performance", "salary", "levelDesign", "execution",
        "systemDesign", "combat", "numerical", "writing", "art", "programming", "communication", "management",
        "luck", "sleep", "weight", "yesCount", "noCount", "rent", "monthlySalary", "warnings", "qualifyCount",
        "excellentCount", "lastSalaryMonth", "gotQualify", "gotGood", "gotExcellent", "outstandingCount",
        "currentSite", "npcAffinities", "npcMetList", "loveEndingId", "triggeredAffinityMilestones",
        "hadLunchToday", "gameStartTimeTicks", "saveTimeTicks", "dayStartSnapshot", "hiddenStartSnapshot",
        "flags", "currentEventId", "saveState", "settlementDoneToday", "pendingAffinityEventId", "resumeRequest",
        "queuedAffinityEventIds", "scheduleSeed", "workDaySummary"};
    EXPECT_EQ(keys, expected);
    // The entries of the lists are compared as exact text, so the order of the keys inside an
    // entry counts as well.
    EXPECT_EQ((*stored)["npcAffinities"][0].dump(), R"({"npcId":"npc102","affinity":25})");
    EXPECT_EQ((*stored)["dayStartSnapshot"][1].dump(), R"({"key":"金钱","value":2000})");
    EXPECT_EQ((*stored)["flags"][0].dump(), R"({"key":"met_boss","value":"1"})");

    auto loaded = saves.Load();
    ASSERT_TRUE(loaded);
    // Comparing the written text covers all the stored fields at once. It also shows that Save
    // keeps the caller's saveTimeTicks and does not stamp its own time.
    EXPECT_EQ(engine::json::Write(*loaded), engine::json::Write(SampleGame()));
    EXPECT_TRUE(saves.HasSave());
}

// The key itself has to go: an empty string left under it would also read as no save, but would
// fail the HasKey check.
TEST_F(SaveManagerTest, DeleteSaveRemovesTheKey)
{
    SaveManager& saves = Fresh();
    saves.Save(SampleGame());
    saves.DeleteSave();
    EXPECT_FALSE(world.prefs->HasKey("game_save"));
    EXPECT_FALSE(saves.HasSave());
    EXPECT_FALSE(saves.Load());
}

// Text under "game_save" and whether it counts as a saved game.
struct StoredSave {
    const char* name;
    std::string text;
    bool isSave;
};

// Splices raw JSON members into a record that is otherwise accepted, so the outcome of a case
// depends on the added text. The text may hold several members separated by commas, but no leading
// or trailing one.
std::string WithField(const std::string& field)
{
    return R"({"currentDay":3,"health":50,"spirit":50,"power":50,)" + field + "}";
}

// Well-formed JSON with a valid day, so its sheer size is what remains to refuse it. An entry
// takes 23 characters plus a comma, which makes about 24 million bytes.
std::string MillionFlags()
{
    std::string text = R"({"currentDay":3,"flags":[)";
    for (int i = 0; i < 1'000'000; ++i) text += i ? R"(,{"key":"k","value":"v"})" : R"({"key":"k","value":"v"})";
    return text + "]}";
}

class StoredSaveCases : public SaveManagerTest, public ::testing::WithParamInterface<StoredSave> {};

TEST_P(StoredSaveCases, HasSave)
{
    // Stored before Fresh() so that the manager finds the text already there, as it would when the
    // game is launched.
    Store("game_save", GetParam().text);
    EXPECT_EQ(Fresh().HasSave(), GetParam().isSave);
}

// Namespace-scope constant, so SampleGame and the JSON writer run before main. The Truncated case
// cuts this text in half.
const std::string GOOD = engine::json::Write(SampleGame());

// A field out of range makes HasSave false for the whole record; the value is not clamped. The
// limits are probed on both sides where that matters: money 99999999 passes and 100000000 fails,
// performance 1000 passes and 1001 fails, day 2147483647 passes and one more no longer fits an
// int. An unknown key is skipped, even one holding 200,000 nested lists, so the reader must cope
// with that depth. gtest needs the name suffixes from CaseName() to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredSaveCases,
    ::testing::Values(
        StoredSave{"Good", GOOD, true},
        StoredSave{"Empty", "", false},
        StoredSave{"DayZero", R"({"currentDay":0,"money":500})", false},
        StoredSave{"OnlyADay", R"({"currentDay":1})", true},
        StoredSave{"ExtraKeysIgnored", WithField(R"("future":{"deep":[1,2,{"x":null}]})"), true},
        StoredSave{"NullStringKeepsDefault", WithField(R"("currentSite":null)"), true},
        StoredSave{"NotJson", "game over", false},
        StoredSave{"Truncated", GOOD.substr(0, GOOD.size() / 2), false},
        StoredSave{"TopLevelArray", "[1,2,3]", false},
        StoredSave{"TopLevelNull", "null", false},
        StoredSave{"DayAsText", R"({"currentDay":"3"})", false},
        StoredSave{"MoneyAsText", WithField(R"("money":"lots")"), false},
        StoredSave{"MoneyAsFraction", WithField(R"("money":12.5)"), false},
        StoredSave{"FlagValueAsNumber", WithField(R"("flags":[{"key":"a","value":1}])"), false},
        StoredSave{"AffinitiesNotAList", WithField(R"("npcAffinities":{"npc101":5})"), false},
        StoredSave{"NegativeDay", R"({"currentDay":-5})", false},
        // The debug panel takes any day.
        StoredSave{"DayOfACentury", R"({"currentDay":36501})", true},
        StoredSave{"LargestIntDay", R"({"currentDay":2147483647})", true},
        StoredSave{"DayBeyondInt", R"({"currentDay":2147483648})", false},
        StoredSave{"Hour24", WithField(R"("currentHour":24)"), false},
        StoredSave{"Minute60", WithField(R"("currentMinute":60)"), false},
        StoredSave{"MoneyAtItsClamp", WithField(R"("money":99999999)"), true},
        StoredSave{"MoneyAboveItsClamp", WithField(R"("money":100000000)"), false},
        StoredSave{"HealthAbove100", WithField(R"("health":101)"), false},
        StoredSave{"HiddenStatNegative", WithField(R"("art":-1)"), false},
        StoredSave{"DaySalaryAboveClamp", WithField(R"("daySalary":10001)"), false},
        StoredSave{"SalaryAboveClamp", WithField(R"("salary":10000000)"), false},
        StoredSave{"RentAboveClamp", WithField(R"("rent":100000)"), false},
        StoredSave{"NegativeRent", WithField(R"("rent":-1)"), false},
        // The debug panel sets the monthly salary and the affinities unclamped.
        StoredSave{"MonthlySalaryOfTheDebugPanel", WithField(R"("monthlySalary":10000000)"), true},
        StoredSave{"NegativeMonthlySalary", WithField(R"("monthlySalary":-5)"), true},
        StoredSave{"PerformanceOfTheDebugPanel", WithField(R"("performance":1000)"), true},
        StoredSave{"PerformanceBeyondIt", WithField(R"("performance":1001)"), false},
        StoredSave{"PerformanceBelowClamp", WithField(R"("performance":-101)"), false},
        StoredSave{"NegativeChoiceCount", WithField(R"("yesCount":-1)"), false},
        StoredSave{"HugeChoiceCount", WithField(R"("noCount":2147483647)"), false},
        StoredSave{"Month13", WithField(R"("lastSalaryMonth":13)"), false},
        StoredSave{"UnknownSaveState", WithField(R"("saveState":2)"), false},
        StoredSave{"ForcedAffinity", WithField(R"("npcAffinities":[{"npcId":"npc101","affinity":2147483647}])"),
                   true},
        StoredSave{"NegativeForcedAffinity", WithField(R"("npcAffinities":[{"npcId":"npc101","affinity":-40}])"),
                   true},
        StoredSave{"AbsurdSnapshot", WithField(R"("dayStartSnapshot":[{"key":"金钱","value":-2147483648}])"),
                   false},
        // A dead character is still a save: the continue flow drops it and tells the player.
        StoredSave{"DeadCharacter", R"({"currentDay":3,"money":0,"health":0})", true},
        StoredSave{"NegativeStartTicks", WithField(R"("gameStartTimeTicks":-1)"), true},
        StoredSave{"NotUtf8", WithField("\"weather\":\"\xFF\xFE\""), false},
        StoredSave{"MillionFlags", MillionFlags(), false},
        StoredSave{"DeeplyNested", WithField(R"("x":)" + std::string(200'000, '[') + std::string(200'000, ']')),
                   true},
        StoredSave{"UnclosedNesting", std::string(500'000, '['), false}),
    CaseName());

// A null string leaves the field at its default, and the defaults differ: the site starts as "在家",
// the weather as an empty string.
TEST_F(SaveManagerTest, NullSiteReadsAsHome)
{
    Store("game_save", WithField(R"("currentSite":null,"weather":null)"));
    auto loaded = Fresh().Load();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->currentSite, "在家");
    EXPECT_EQ(loaded->weather, "");
}

// The text has no "rent" key, so the value has to come from the default of SaveData. A default of
// 0 would give such a save a free first rent.
TEST_F(SaveManagerTest, SaveFromBeforeTheRentPaysTheFirstRent)
{
    Store("game_save", WithField(R"("money":900)"));
    auto loaded = Fresh().Load();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->rent, game::FIRST_RENT);
}

// A slot has its own pair of times beside the game. The game inside keeps its saveTimeTicks, which
// is why it still compares equal to SampleGame.
TEST_F(SaveManagerTest, SlotHoldsTheGameWithItsTimes)
{
    SaveManager& saves = Fresh();
    // Noon in UTC. The expected local time is 20:00, so the scene's clock runs eight hours ahead
    // of UTC.
    const std::int64_t start = engine::DateTime::FromCivil(2025, 3, 1, 12, 0).Ticks();
    saves.SaveSlot(2, SampleGame(), start);

    auto info = saves.LoadSlotInfo(2);
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->IsValid());
    EXPECT_EQ(info->startTimeTicks, start);
    // Exact equality works because the scene's clock stands still between the save and this line.
    EXPECT_EQ(info->lastSaveTimeTicks, world.clock.UtcNowTicks());
    EXPECT_EQ(engine::json::Write(info->data), engine::json::Write(SampleGame()));
    EXPECT_EQ(info->StartTime(world.clock).Format("yyyy/MM/dd HH:mm"), "2025/03/01 20:00");
    EXPECT_EQ(info->LastSaveTime(world.clock).Format("yyyy/MM/dd HH:mm"), "2025/03/07 09:05");
    EXPECT_TRUE(saves.HasSlot(2));
    EXPECT_FALSE(saves.HasSlot(1));
    EXPECT_FALSE(saves.HasSave()) << "a slot is not the automatic save";

    const std::string text = world.prefs->GetString("game_save_slot_2");
    // With position 0, rfind can match at the very start alone, so this is a prefix test. Ticks
    // are 100 ns steps from the year 1: 1740830400 Unix seconds plus 62135596800 give 63876427200,
    // times 10,000,000.
    EXPECT_EQ(text.rfind(R"({"startTimeTicks":638764272000000000,"lastSaveTimeTicks":)", 0), 0u) << text;
}

TEST_F(SaveManagerTest, SlotNumbersOutsideOneToThreeAreIgnored)
{
    SaveManager& saves = Fresh();
    // 0 and 4 sit just outside the valid range; the two int extremes would expose arithmetic on
    // the index that overflows.
    for (int index : {INT_MIN, -1, 0, 4, INT_MAX}) {
        saves.SaveSlot(index, SampleGame(), 1);
        EXPECT_FALSE(saves.HasSlot(index)) << index;
        EXPECT_FALSE(saves.LoadSlotInfo(index)) << index;
        saves.PromoteSlotToAuto(index);
        saves.DeleteSlot(index);
    }
    // Nothing was written for any of them.
    for (const char* key : {"game_save_slot_0", "game_save_slot_4", "game_save_slot_-1", "game_save"})
        EXPECT_FALSE(world.prefs->HasKey(key)) << key;
}

// Promotion copies: the automatic save of day 4 is replaced by the slot's day 11, while the slot's
// own text stays the same to the byte.
TEST_F(SaveManagerTest, PromotedSlotBecomesTheAutomaticSave)
{
    SaveManager& saves = Fresh();
    saves.Save(SampleGame(4));
    saves.SaveSlot(2, SampleGame(11), 77);
    const std::string slotText = world.prefs->GetString("game_save_slot_2");

    saves.PromoteSlotToAuto(2);
    auto promoted = saves.Load();
    ASSERT_TRUE(promoted);
    EXPECT_EQ(promoted->currentDay, 11);
    EXPECT_EQ(world.prefs->GetString("game_save_slot_2"), slotText);
}

// Covers three ways for a slot to hold no game: a record without data in slot 1, no key at all in
// slot 2 and broken text in slot 3. None may overwrite the save of day 4.
TEST_F(SaveManagerTest, PromotingAnEmptySlotKeepsTheAutomaticSave)
{
    SaveManager& saves = Fresh();
    saves.Save(SampleGame(4));
    Store("game_save_slot_1", R"({"startTimeTicks":5})");
    Store("game_save_slot_3", "{broken");
    for (int index : {1, 2, 3}) saves.PromoteSlotToAuto(index);
    ASSERT_TRUE(saves.Load());
    EXPECT_EQ(saves.Load()->currentDay, 4);
}

TEST_F(SaveManagerTest, DeleteSlotRemovesOnlyThatSlot)
{
    SaveManager& saves = Fresh();
    saves.SaveSlot(1, SampleGame(), 1);
    saves.SaveSlot(3, SampleGame(), 1);
    saves.DeleteSlot(1);
    EXPECT_FALSE(world.prefs->HasKey("game_save_slot_1"));
    EXPECT_TRUE(saves.HasSlot(3));
}

// Text under a slot key: whether a record comes back and whether it holds a game.
struct StoredSlot {
    const char* name;
    std::string text;
    // Separate from isValid because a record can read well and still hold no game, for example
    // when its data is missing, null or at day 0.
    bool hasRecord;
    bool isValid;
};

class StoredSlotCases : public SaveManagerTest, public ::testing::WithParamInterface<StoredSlot> {};

TEST_P(StoredSlotCases, LoadSlotInfoAndHasSlot)
{
    Store("game_save_slot_3", GetParam().text);
    SaveManager& saves = Fresh();
    // Opened after the manager is built, so the count below covers just the two reads that follow.
    engine::LogCapture log;
    auto info = saves.LoadSlotInfo(3);
    EXPECT_EQ(info.has_value(), GetParam().hasRecord);
    EXPECT_EQ(info && info->IsValid(), GetParam().isValid);
    EXPECT_EQ(saves.HasSlot(3), GetParam().isValid);
    // Text that does not read is said once, however often it is looked at.
    const bool unreadable = !GetParam().text.empty() && !GetParam().hasRecord;
    // LoadSlotInfo and HasSlot both look at the same text, yet one warning is expected for the
    // pair. An empty text counts as an empty slot and gives no warning.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), unreadable ? 1u : 0u);
    EXPECT_EQ(log.ContainsPart("Save: the record \"game_save_slot_3\""), unreadable);
}

// Day 0 and hour -1 part ways here: the first gives a record without a game, the second spoils the
// whole record. Oversized is a good record followed by as many spaces as the size limit allows
// bytes, so its length alone must get it refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredSlotCases,
    ::testing::Values(
        StoredSlot{"Good", R"({"startTimeTicks":1,"lastSaveTimeTicks":2,"data":{"currentDay":5}})", true, true},
        StoredSlot{"Empty", "", false, false},
        StoredSlot{"NoData", R"({"startTimeTicks":1,"lastSaveTimeTicks":2})", true, false},
        StoredSlot{"NullData", R"({"startTimeTicks":1,"data":null})", true, false},
        StoredSlot{"DayZero", R"({"data":{"currentDay":0}})", true, false},
        StoredSlot{"NotJson", "slot 3", false, false},
        StoredSlot{"Truncated", R"({"startTimeTicks":1,"data":{"currentDay":5)", false, false},
        StoredSlot{"TicksAsText", R"({"startTimeTicks":"yesterday","data":{"currentDay":5}})", false, false},
        StoredSlot{"DataNotARecord", R"({"data":[5]})", false, false},
        StoredSlot{"DayOfTheDebugPanel", R"({"data":{"currentDay":2147483647}})", true, true},
        StoredSlot{"HourOutOfRange", R"({"data":{"currentDay":5,"currentHour":-1}})", false, false},
        StoredSlot{"MoneyAboveClamp", R"({"data":{"currentDay":5,"money":123456789}})", false, false},
        StoredSlot{"NotUtf8", "{\"data\":{\"currentDay\":5,\"weather\":\"\xC0\xAF\"}}", false, false},
        StoredSlot{"Oversized", R"({"data":{"currentDay":5}})" + std::string(game::MAX_STORED_RECORD_BYTES, ' '),
                   false, false}),
    CaseName());

}  // namespace
