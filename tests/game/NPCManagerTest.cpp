/*
 * Checks NPC affinities and first meetings on a manager that gets its own scene for each test. The
 * fixture listens to the manager's two signals and records what they send, so a test can compare
 * the stored values and also the exact list of reports. Changes through ModifyAffinity are
 * reported, while forced values, relation strings and introductions alter the map without an
 * affinity report. The last test reads the static cast table and needs no scene.
 */
#include "core/NPCManager.h"

#include <climits>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "support/CaseName.h"

using game::NpcDef;
using game::NPCManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

namespace {

using test::PrintTo;

using Report = std::tuple<std::string, int, int>;

class NPCManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scene.Load([](engine::Scene& s) { s.CreateObject("GameManagers").AddComponent<NPCManager>(); });
        npcs = scene.Find("GameManagers")->GetComponent<NPCManager>();
        npcs->OnAffinityChanged.Connect([this](const std::string& id, int oldValue, int newValue) {
            reports.emplace_back(id, oldValue, newValue);
        });
        npcs->OnNpcFirstMeeting.Connect([this](const NpcDef& def) { meetings.push_back(def.npcId); });
    }

    engine::Scene scene;
    NPCManager* npcs = nullptr;
    std::vector<Report> reports;
    std::vector<std::string> meetings;
};

// GetAffinity falls back to the cast's initial value, or to 0 for an id outside the cast, and
// leaves the map empty. The first change starts from that same fallback: 10 + 5 = 15.
TEST_F(NPCManagerTest, ReadingBeforeAnyMeetingGivesTheInitialAffinityWithoutAnEntry)
{
    EXPECT_EQ(npcs->GetAffinity("npc102"), 10);
    EXPECT_EQ(npcs->GetAffinity("npc999"), 0);
    EXPECT_THAT(npcs->Affinity(), IsEmpty());

    npcs->ModifyAffinity("npc102", 5);
    EXPECT_EQ(npcs->GetAffinity("npc102"), 15);
    EXPECT_THAT(reports, ElementsAre(Report{"npc102", 10, 15}));
}

struct Step {
    std::string npcId;
    int delta;
    int oldValue;
    int newValue;
};

// The steps run in order on one manager, so within a case each oldValue is the newValue of the
// step before it.
struct ModifyCase {
    std::string name;
    std::vector<Step> steps;
};

class ModifyAffinity : public NPCManagerTest, public ::testing::WithParamInterface<ModifyCase> {};

// The whole report list is compared, so a step that changes nothing, such as 0 to 0, must still
// send exactly one report.
TEST_P(ModifyAffinity, ClampsAndReportsOldAndNew)
{
    std::vector<Report> expected;
    for (const Step& s : GetParam().steps) {
        npcs->ModifyAffinity(s.npcId, s.delta);
        EXPECT_EQ(npcs->GetAffinity(s.npcId), s.newValue);
        expected.emplace_back(s.npcId, s.oldValue, s.newValue);
    }
    EXPECT_EQ(reports, expected);
}

// In NoOverflow, 5 + INT_MAX does not fit in an int, yet the result must be 100; adding INT_MIN to
// that must then stop at 0.
INSTANTIATE_TEST_SUITE_P(
    NPCManager, ModifyAffinity,
    ::testing::Values(
        ModifyCase{"ClampsAtBothEnds", {{"npc105", 200, 10, 100}, {"npc105", -500, 100, 0}, {"npc105", 0, 0, 0}}},
        ModifyCase{"OutsideCastStartsAtZero", {{"npc999", 7, 0, 7}}},
        ModifyCase{"NoOverflow", {{"npc104", INT_MAX, 5, 100}, {"npc104", INT_MIN, 100, 0}}}),
    CaseName{});

TEST_F(NPCManagerTest, ForceSetIsUnclampedUntilTheNextChange)
{
    npcs->ForceSetAffinity("npc101", 150);
    EXPECT_EQ(npcs->GetAffinity("npc101"), 150);
    EXPECT_THAT(reports, IsEmpty());
    // A change of 0 is enough to bring 150 back into range, and the report carries the unclamped
    // old value.
    npcs->ModifyAffinity("npc101", 0);
    EXPECT_THAT(reports, ElementsAre(Report{"npc101", 150, 100}));
}

TEST_F(NPCManagerTest, ApplyNpcRelationClampsSilently)
{
    npcs->ForceSetAffinity("npc101", INT_MAX);
    // Entries apply from left to right: npc102 goes from 10 + 95 to 100 and stays there after the
    // later +1, npc111 goes from 0 - 3 to 0 but gains an entry, and npc101 comes down from INT_MAX
    // to 100 without wrapping. The part with no colon is skipped.
    npcs->ApplyNpcRelation("npc102:95;npc111:-3;npc999:7;npc102:1;npc101:1;bad");
    EXPECT_THAT(npcs->Affinity(), ElementsAre(Pair("npc101", 100), Pair("npc102", 100), Pair("npc111", 0),
                                              Pair("npc999", 7)));
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(NPCManagerTest, EmptyIdsAreIgnored)
{
    npcs->ModifyAffinity("", 5);
    npcs->MarkAsMet("");
    npcs->TryIntroduceNpc("");
    EXPECT_FALSE(npcs->IsFirstMeeting(""));
    EXPECT_THAT(npcs->Affinity(), IsEmpty());
    EXPECT_THAT(npcs->MetNpcs(), IsEmpty());
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_THAT(meetings, IsEmpty());
}

TEST_F(NPCManagerTest, IntroductionRepeatsUntilMarkedAsMet)
{
    EXPECT_TRUE(npcs->IsFirstMeeting("npc103"));
    npcs->TryIntroduceNpc("npc103");
    // Read from the map itself, because GetAffinity would give 5 even if the introduction had
    // stored nothing.
    EXPECT_EQ(npcs->Affinity().at("npc103"), 5);
    npcs->TryIntroduceNpc("npc103");
    EXPECT_THAT(meetings, ElementsAre("npc103", "npc103"));

    npcs->MarkAsMet("npc103");
    EXPECT_FALSE(npcs->IsFirstMeeting("npc103"));
    npcs->TryIntroduceNpc("npc103");
    EXPECT_THAT(meetings, ElementsAre("npc103", "npc103"));
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(NPCManagerTest, IntroductionKeepsAnEarlierChangeAndSkipsStrangers)
{
    npcs->ModifyAffinity("npc103", 10);
    npcs->TryIntroduceNpc("npc103");
    // 5 + 10 from before the introduction; storing the initial value again would bring it back to
    // 5.
    EXPECT_EQ(npcs->GetAffinity("npc103"), 15);

    npcs->ModifyAffinity("npc999", 7);
    npcs->TryIntroduceNpc("npc999");
    EXPECT_THAT(meetings, ElementsAre("npc103"));
    EXPECT_TRUE(npcs->IsFirstMeeting("npc999"));
}

TEST_F(NPCManagerTest, SaveAndLoadReplaceTheCollections)
{
    npcs->ModifyAffinity("npc102", 5);
    npcs->MarkAsMet("npc102");
    npcs->MarkAsMet("npc110");
    EXPECT_THAT(npcs->SaveAffinity(), ElementsAre(Pair("npc102", 15)));
    EXPECT_THAT(npcs->SaveMetNpcs(), ElementsAre("npc102", "npc110"));

    npcs->LoadAffinity(NPCManager::AffinityMap{{"npc104", 60}});
    npcs->LoadMetNpcs(std::vector<std::string>{"npc104", "npc104"});
    EXPECT_THAT(npcs->Affinity(), ElementsAre(Pair("npc104", 60)));
    EXPECT_THAT(npcs->MetNpcs(), ElementsAre("npc104"));
    // Loading dropped the 15 stored for npc102, so it reads as its initial 10 again.
    EXPECT_EQ(npcs->GetAffinity("npc102"), 10);

    npcs->LoadAffinity(std::nullopt);
    npcs->LoadMetNpcs(std::nullopt);
    EXPECT_THAT(npcs->Affinity(), IsEmpty());
    EXPECT_THAT(npcs->MetNpcs(), IsEmpty());
}

// Code points in the CJK Unified Ideographs block: the biography length counts these.
int ChineseCharacters(const std::string& s)
{
    int n = 0;
    // With i + 2 on the left, a string shorter than three bytes skips the loop; size() - 2 would
    // wrap around in unsigned arithmetic.
    for (std::size_t i = 0; i + 2 < s.size(); ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        if ((b & 0xF0u) != 0xE0u) continue;
        // Takes 4 bits from the lead byte and 6 from each of the next two: E5 88 9D gives 0x5000 +
        // 0x200 + 0x1D = 0x521D, which is 初.
        const char32_t cp = (char32_t{b & 0x0Fu} << 12) |
                            (char32_t{static_cast<unsigned char>(s[i + 1]) & 0x3Fu} << 6) |
                            (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
        if (cp >= 0x4E00 && cp <= 0x9FFF) ++n;
        i += 2;
    }
    return n;
}

TEST(NPCManagerCast, NineteenCharactersWithTheirFixedTitlesAndAffinities)
{
    const std::vector<std::tuple<std::string, std::string, int>> expected = {
        {"npc100", "初级策划", 0},     {"npc101", "CEO / 制作人", 0},        {"npc102", "主策划", 10},
        {"npc103", "技术总监", 5},     {"npc104", "美术总监", 5},           {"npc105", "剧情策划", 10},
        {"npc106", "角色原画师", 0},   {"npc107", "客户端程序员", 0},       {"npc108", "康复治疗师", 0},
        {"npc109", "潮玩店店长", 0},   {"npc110", "学生 / 自由插画师", 0},  {"npc111", "数值策划", 0},
        {"npc112", "关卡策划", 0},     {"npc113", "战斗策划", 0},           {"npc114", "系统策划", 0},
        {"npc115", "客户端程序员", 0}, {"npc116", "服务器程序员", 0},       {"npc117", "界面设计师", 0},
        {"npc118", "场景美术", 0}};
    // Has to stop the test on a mismatch, since the loop indexes Defs by the size of the expected
    // list.
    ASSERT_EQ(NPCManager::Defs.size(), expected.size());

    std::set<std::string> names;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const NpcDef& def = NPCManager::Defs[i];
        const auto& [id, title, initial] = expected[i];
        EXPECT_EQ(def.npcId, id);
        EXPECT_EQ(def.title, title) << id;
        EXPECT_EQ(def.initialAffinity, initial) << id;
        EXPECT_EQ(def.imageName, "Npc_" + id);
        EXPECT_THAT(def.milestones, ElementsAre(20, 40, 60, 80)) << id;
        EXPECT_FALSE(def.name.empty()) << id;
        EXPECT_TRUE(names.insert(def.name).second) << "name repeated: " << def.name;
        const int length = ChineseCharacters(def.description);
        EXPECT_TRUE(length >= 50 && length <= 70) << id << " biography has " << length << " characters";
        // Compares addresses: the lookup must return the table's own element, not a copy.
        EXPECT_EQ(NPCManager::GetDef(id), &def);
    }
    EXPECT_EQ(NPCManager::GetDef("npc119"), nullptr);
    EXPECT_EQ(NPCManager::GetDef(""), nullptr);
}

}  // namespace
