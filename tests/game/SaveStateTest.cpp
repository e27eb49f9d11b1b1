// Turning the running game into a saved game and back, through the store and across a killed
// process.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Collect.h"
#include "SavedStats.h"
#include "TestScene.h"
#include "core/GameManager.h"
#include "core/NPCManager.h"
#include "core/SaveManager.h"
#include "core/StatManager.h"
#include "core/TimeManager.h"
#include "engine/Json.h"
#include "event/EventManager.h"
#include "support/CaseName.h"

using game::DayChange;
using game::GameManager;
using game::NPCManager;
using game::SaveData;
using game::SaveManager;
using game::StatManager;
using game::StatPair;
using game::TimeManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

namespace {

using test::PrintTo;

// The managers' object as the game has it: the controller brings the others along, the NPC
// registry is on the scene.
GameManager& BuildGame(TestScene& world) { return world.Build<GameManager, NPCManager>(); }

// Dereferences without a check, so the GameManager has to come from BuildGame, which puts the
// NPCManager on the same object.
NPCManager& Npcs(GameManager& gm) { return *gm.GetComponent<NPCManager>(); }

// Morning of day 12, then half a day of changes: a different value in every saved field.
void PlayHalfADay(GameManager& gm)
{
    TimeManager& tm = *gm.timeManager;
    StatManager& sm = *gm.statManager;
    tm.SetTime(12, 15, 40, "阴");
    // Above 2147483647 but within 32 unsigned bits, so a seed passed through a signed int would
    // not come back the same.
    tm.SetScheduleSeed(4'000'000'000u);
    // The values follow the order in which the round trip test lists the getters: money 4321 and
    // health 66 come first, art 17 is the sixteenth.
    sm.RestoreSaved(SavedStats(
        {4321, 66, 55, 44, 70, 60, 130, 900, 9000, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 31, 32, 3300}));
    // Must come after RestoreSaved and before the Modify calls. The day changes are measured from
    // here: money 4321 to 4021, health 66 to 60, art 17 to 20.
    sm.SnapshotDayStart();
    sm.Modify("Art", 3);
    sm.Modify("Money", -300);
    sm.Modify("Health", -6);
    sm.RestoreGradeTracking(true, true, false, 7);
    // Buffs are not part of a saved game. This one is active at the capture so that the tests can
    // show it is gone after a restore.
    sm.AddBuff("咖啡", game::BuffTarget::Increase, 1.5f, 3, "", false);

    gm.SetMonthlySalary(9000);
    gm.SetWarnings(1);
    gm.SetQualifyCount(2);
    gm.SetExcellentCount(3);
    gm.SetLastSalaryMonth(9);
    gm.SetCurrentSite("在公司");
    gm.SetLoveEndingId("Love_npc105");

    // ModifyAffinity adds to the NPC's starting value, here 10, and can fire a milestone;
    // ForceSetAffinity below puts in the given number itself.
    Npcs(gm).ModifyAffinity("npc102", 25);
    Npcs(gm).ForceSetAffinity("npc999", 7);
    Npcs(gm).MarkAsMet("npc102");
    Npcs(gm).MarkAsMet("npc105");

    gm.eventManager->SetFlag("met_boss", "1");
    gm.eventManager->SetFlag("late", "yes");
    gm.eventManager->SetHadLunchToday(true);
}

// Takes the state at this moment and stores nothing; Save or SaveSlot has to follow for that.
// NPCManager is not passed, yet its affinities end up in the record, so SaveManager finds it by
// itself.
SaveData Capture(GameManager& gm, const std::string& eventId = "work_101", int state = 0)
{
    return gm.saveManager->CaptureState(*gm.timeManager, *gm.statManager, gm.eventManager, eventId, state);
}

// Overwrites the live managers of gm with the record. As in Capture, the fields of GameManager and
// NPCManager come back although neither is an argument.
void Restore(GameManager& gm, const SaveData& d)
{
    gm.saveManager->RestoreState(d, *gm.timeManager, *gm.statManager, gm.eventManager);
}

TEST(SaveRoundTrip, KilledRightAfterASavePointContinuesWhereItWas)
{
    TestScene world{TestScene::WithStore()};
    // The lambda runs in the process that gets killed, so the store is the one thing it can hand
    // over. Assertions about the result belong after this call.
    ASSERT_TRUE(world.RunThenKill([](TestScene& child) {
        GameManager& gm = BuildGame(child);
        PlayHalfADay(gm);
        SaveData d = Capture(gm);
        // Capture leaves both times at 0, so they are filled in here; 5 is looked for again after
        // the load.
        d.gameStartTimeTicks = 5;
        d.saveTimeTicks = 6;
        gm.saveManager->Save(d);
        gm.saveManager->SaveSlot(1, d, 5);
    }));

    // Built after the kill, so what it knows of the game can come from the store alone.
    GameManager& gm = BuildGame(world);
    ASSERT_TRUE(gm.saveManager->HasSave());
    EXPECT_TRUE(gm.saveManager->HasSlot(1));
    const auto d = gm.saveManager->Load();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->currentEventId, "work_101");
    EXPECT_EQ(d->saveState, 0);
    EXPECT_EQ(d->gameStartTimeTicks, 5);
    Restore(gm, *d);

    const TimeManager& tm = *gm.timeManager;
    EXPECT_EQ(tm.CurrentDay(), 12);
    EXPECT_EQ(tm.CurrentHour(), 15);
    EXPECT_EQ(tm.CurrentMinute(), 40);
    EXPECT_EQ(tm.Weather(), "阴");
    EXPECT_EQ(tm.ScheduleSeed(), 4'000'000'000u);

    const StatManager& sm = *gm.statManager;
    const std::vector<int> stats{sm.Money(), sm.Health(), sm.Spirit(), sm.Power(), sm.WorkStatus(),
                                 sm.WorkQuality(), sm.DaySalary(), sm.Performance(), sm.Salary(),
                                 sm.LevelDesign(), sm.Execution(), sm.SystemDesign(), sm.Combat(),
                                 sm.Numerical(), sm.Writing(), sm.Art(), sm.Programming(), sm.Communication(),
                                 sm.Management(), sm.Luck(), sm.Sleep(), sm.Weight(), sm.YesCount(), sm.NoCount(), sm.Rent()};
    // The restored start values with three changes: money 4321 - 300 = 4021, health 66 - 6 = 60
    // and art 17 + 3 = 20.
    EXPECT_EQ(stats, (std::vector<int>{4021, 60, 55, 44, 70, 60, 130, 900, 9000, 11, 12, 13, 14, 15, 16, 20, 18, 19,
                                       20, 21, 22, 23, 31, 32, 3300}));
    EXPECT_THAT(sm.GetActiveBuffs(), IsEmpty());
    EXPECT_EQ(sm.WorkDaySummary(), 42) << "recomputed from progress 70 and quality 60";
    EXPECT_EQ(sm.CaptureGradeTracking(), (game::GradeTracking{true, true, false, 7}));

    // The day summary after continuing still shows the whole day, morning included.
    const auto dayChanges = sm.GetDayChanges();
    // Stops the test if the entry is missing, since the next line dereferences the result of Find.
    ASSERT_TRUE(dayChanges.Find("金钱"));
    EXPECT_EQ(*dayChanges.Find("金钱"), (DayChange{4321, 4021}));
    EXPECT_EQ(*dayChanges.Find("健康"), (DayChange{66, 60}));
    // Art is the one hidden stat that moved, and the unchanged ones are left out of the map.
    EXPECT_EQ(sm.GetHiddenDayChanges(), (engine::OrderedMap<DayChange>{{"Art", DayChange{17, 20}}}));

    EXPECT_EQ(gm.MonthlySalary(), 9000);
    EXPECT_EQ(gm.Warnings(), 1);
    EXPECT_EQ(gm.QualifyCount(), 2);
    EXPECT_EQ(gm.ExcellentCount(), 3);
    EXPECT_EQ(gm.LastSalaryMonth(), 9);
    EXPECT_EQ(gm.CurrentSite(), "在公司");
    EXPECT_EQ(gm.LoveEndingId(), "Love_npc105");

    EXPECT_THAT(Npcs(gm).Affinity(), ElementsAre(Pair("npc102", 35), Pair("npc999", 7)));
    EXPECT_THAT(Npcs(gm).MetNpcs(), ElementsAre("npc102", "npc105"));

    EXPECT_THAT(gm.eventManager->GetFlags(), ElementsAre(Pair("late", "yes"), Pair("met_boss", "1")));
    // The rise of npc102 from 10 to 35 crossed its first milestone.
    EXPECT_THAT(gm.eventManager->GetTriggeredMilestones(), ElementsAre("npc102_20"));
    EXPECT_TRUE(gm.eventManager->HadLunchToday());

    // Nothing the save carries is lost or changed on the way: the same game in this process
    // captures to the same record.
    TestScene reference{TestScene::WithStore()};
    GameManager& original = BuildGame(reference);
    PlayHalfADay(original);
    // Catches a field that was forgotten above, as the whole record is compared. Both captures
    // have their times at 0, and the buff still active in the original does not reach the text.
    EXPECT_EQ(engine::json::Write(Capture(gm)), engine::json::Write(Capture(original)));
}

class SaveStateTest : public ::testing::Test {
protected:
    // Must stay declared before gm, because members are initialised in this order and gm is built
    // from the scene.
    TestScene world{TestScene::WithStore()};
    GameManager& gm = BuildGame(world);
};

// Captures twice with the same arguments: a side effect of the first call on a saved field would
// show as a difference in the second text. The buff is checked separately because the record does
// not carry it.
TEST_F(SaveStateTest, CaptureChangesNothingAndLeavesTheTicksToTheCaller)
{
    PlayHalfADay(gm);
    const SaveData first = Capture(gm, "Night_01", 1);
    EXPECT_EQ(first.saveState, 1);
    EXPECT_EQ(first.currentEventId, "Night_01");
    EXPECT_EQ(first.gameStartTimeTicks, 0);
    EXPECT_EQ(first.saveTimeTicks, 0);
    EXPECT_EQ(gm.statManager->GetActiveBuffs().size(), 1u);
    EXPECT_EQ(engine::json::Write(Capture(gm, "Night_01", 1)), engine::json::Write(first));
}

TEST_F(SaveStateTest, TheDaysRatingOutlivesTheSettlementAndAnOlderSaveWorksItOut)
{
    StatManager& sm = *gm.statManager;
    sm.ForceSet("WorkStatus", 80);
    sm.ForceSet("WorkQuality", 80);
    // The rating is 80 * 80 / 100 = 64. With progress now at 0, working it out again would give 0,
    // so the 64 expected after the restore has to travel in the record.
    sm.ResetWorkStatus();  // the settlement: progress back to 0, the day's rating stays
    ASSERT_EQ(sm.WorkDaySummary(), 64);
    SaveData saved = Capture(gm);

    TestScene later{TestScene::WithStore()};
    GameManager& continued = BuildGame(later);
    Restore(continued, saved);
    EXPECT_EQ(continued.statManager->WorkDaySummary(), 64);

    // A save written before the rating was kept reads as it always did: worked out again.
    saved.workStatus = 50;
    // SaveData always writes the field, so the older format is made by erasing the key from the
    // text and reading that back.
    nlohmann::json record = nlohmann::json::parse(engine::json::Write(saved));
    record.erase("workDaySummary");
    const auto older = engine::json::Read<SaveData>(record.dump());
    ASSERT_TRUE(older);
    Restore(continued, *older);
    // 50 * 80 / 100 = 40. The manager held 64 from the first restore, so this also shows that the
    // previous rating does not linger.
    EXPECT_EQ(continued.statManager->WorkDaySummary(), 40);
}

// The order of the keys is fixed as well, which lets the checks below pick entries by index: 7 is
// the money, 6 is Art and 11 is Sleep in the hidden list.
TEST_F(SaveStateTest, SnapshotsAreKeyedByDisplayNameAndHiddenKey)
{
    // No snapshot taken yet: every start value is the current one.
    gm.statManager->ForceSet(game::stat::ART, 9);
    const SaveData d = Capture(gm);

    EXPECT_EQ(Collect(d.dayStartSnapshot, &StatPair::key),
              (std::vector<std::string>{"体力", "精力", "健康", "工作进度", "工作质量", "工作评分", "日薪", "金钱", "月薪"}));
    EXPECT_EQ(d.dayStartSnapshot[7].value, 100);

    EXPECT_EQ(Collect(d.hiddenStartSnapshot, &StatPair::key),
              (std::vector<std::string>{"LevelDesign", "Execution", "SystemDesign", "Combat", "Numerical", "Writing",
                                        "Art", "Programming", "Communication", "Management", "Luck", "Sleep",
                                        "Weight", "Rent"}));
    EXPECT_EQ(d.hiddenStartSnapshot[6].value, 9);
    EXPECT_EQ(d.hiddenStartSnapshot[11].value, 80);
}

TEST_F(SaveStateTest, RestoreReplacesCollectionsAndLaterPairsWin)
{
    Npcs(gm).ModifyAffinity("npc103", 40);
    Npcs(gm).MarkAsMet("npc103");
    gm.eventManager->SetFlag("old", "1");
    gm.eventManager->SetHadLunchToday(true);
    // Makes sure the rise in affinity did fire a milestone; otherwise the check that the old ones
    // are replaced would prove little.
    ASSERT_FALSE(gm.eventManager->GetTriggeredMilestones().empty());

    SaveData d;
    d.currentDay = 2;
    // npc101 appears twice. The pairs are applied in order, so 9 replaces 5 and the two are not
    // added up.
    d.npcAffinities = {{"npc101", 5}, {"npc110", 1}, {"npc101", 9}};
    d.npcMetList = {"npc110"};
    d.flags = {{"a", "1"}, {"a", "2"}};
    // Restored as listed, not worked out from the affinity: npc110 stands at 1 and still keeps
    // this milestone.
    d.triggeredAffinityMilestones = {"npc110_20"};
    Restore(gm, d);

    EXPECT_THAT(Npcs(gm).Affinity(), ElementsAre(Pair("npc101", 9), Pair("npc110", 1)));
    EXPECT_THAT(Npcs(gm).MetNpcs(), ElementsAre("npc110"));
    EXPECT_THAT(gm.eventManager->GetFlags(), ElementsAre(Pair("a", "2")));
    EXPECT_THAT(gm.eventManager->GetTriggeredMilestones(), ElementsAre("npc110_20"));
    EXPECT_FALSE(gm.eventManager->HadLunchToday());
}

// Text of a saved game and the site and weather it restores, from a clock showing "大风".
struct SiteAndWeather {
    const char* name;
    const char* text;
    const char* site;
    const char* weather;
};

class RestoredSiteAndWeather : public SaveStateTest, public ::testing::WithParamInterface<SiteAndWeather> {};

TEST_P(RestoredSiteAndWeather, FromText)
{
    // Values that differ from the defaults of SaveData, so a case can tell whether a field was
    // replaced or left as it was.
    gm.timeManager->SetTime(1, 8, 0, "大风");
    gm.SetCurrentSite("在商场");
    const auto d = engine::json::Read<SaveData>(GetParam().text);
    ASSERT_TRUE(d);
    Restore(gm, *d);
    EXPECT_EQ(gm.CurrentSite(), GetParam().site);
    EXPECT_EQ(gm.timeManager->Weather(), GetParam().weather);
}

// Site and weather follow different rules. The site is always taken from the record, so null or
// missing gives the default "在家" and an empty text stays empty. The weather replaces the clock's
// only when it is not empty; otherwise "大风" remains.
INSTANTIATE_TEST_SUITE_P(
    Cases, RestoredSiteAndWeather,
    ::testing::Values(SiteAndWeather{"Null", R"({"currentDay":3,"currentSite":null,"weather":null})", "在家", "大风"},
                      SiteAndWeather{"Missing", R"({"currentDay":3})", "在家", "大风"},
                      SiteAndWeather{"Empty", R"({"currentDay":3,"currentSite":"","weather":""})", "", "大风"},
                      SiteAndWeather{"Given", R"({"currentDay":3,"currentSite":"在公园","weather":"多云"})", "在公园",
                                     "多云"}),
    CaseName());

TEST(SaveStateWithoutOptionalManagers, SkipsTheirFields)
{
    TestScene world{TestScene::WithStore()};
    // Build returns the first type it is given, so the other two managers are fetched as
    // components of the same object.
    SaveManager& saves = world.Build<SaveManager, TimeManager, StatManager>();
    TimeManager& tm = *saves.GetComponent<TimeManager>();
    StatManager& sm = *saves.GetComponent<StatManager>();
    tm.SetTime(4, 9, 30, "晴");

    // With no GameManager, NPCManager or EventManager to ask, their fields stay at the defaults of
    // SaveData, such as the salary of 8000, while time and stats are captured as usual.
    const SaveData d = saves.CaptureState(tm, sm, nullptr, "wd_h_alarm800", 0);
    EXPECT_EQ(d.currentDay, 4);
    EXPECT_EQ(d.money, 100);
    EXPECT_EQ(d.monthlySalary, 8000);
    EXPECT_EQ(d.currentSite, "在家");
    EXPECT_THAT(d.npcAffinities, IsEmpty());
    EXPECT_THAT(d.flags, IsEmpty());

    SaveData changed = d;
    changed.currentDay = 7;
    changed.money = 55;
    // The null event manager must be accepted on the way back too, and the day and the money still
    // have to arrive.
    saves.RestoreState(changed, tm, sm, nullptr);
    EXPECT_EQ(tm.CurrentDay(), 7);
    EXPECT_EQ(sm.Money(), 55);
}

}  // namespace
