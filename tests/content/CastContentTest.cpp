// The colleagues in the shipped tables: each one met on a day of their own, four affinity
// milestones, a story that the sixty milestone opens and that hands the day back when it
// ends, and the romances that close with a "Love_" ending the endings table knows.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "RecordingScreen.h"
#include "TestScene.h"
#include "core/AchievementManager.h"
#include "core/GameManager.h"
#include "core/ManagerScene.h"
#include "core/NPCManager.h"
#include "core/TimeManager.h"
#include "data/EndingColumns.h"
#include "engine/ResourceLookup.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "event/EventManager.h"

namespace game {
// A colleague's case in a test list is the colleague's id, not the bytes of the record.
void PrintTo(const NpcDef& def, std::ostream* os) { *os << def.npcId; }
}  // namespace game

namespace {

using game::EventData;
using game::EventPtr;
using game::NpcDef;
namespace text = engine::text;
namespace column = game::ending_column;

std::string MilestoneId(const NpcDef& def, int milestone)
{
    return fmt::format("affinity_{}_{}", def.npcId.substr(3), milestone);
}

// The next ids of the choices a player is offered.
std::vector<std::string> OfferedNext(const EventData& e)
{
    std::vector<std::string> next;
    for (const game::ChoiceOption* option : {&e.yesOption, &e.noOption}) {
        if (!option->resultText.empty()) next.push_back(option->nextEventId);
    }
    return next;
}

class CastTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        scene.Load([](engine::Scene& s) {
            s.CreateObject("GameManagers").AddComponent<game::EventManager>()->eventCsv = "tables/events.csv";
        });
        events = scene.Find("GameManagers")->GetComponent<game::EventManager>();
    }

    EventPtr Find(const std::string& id) const
    {
        const auto it = events->Table().eventLookup.find(id);
        return it == events->Table().eventLookup.end() ? nullptr : it->second;
    }

    // The events of the colleague's story: what the milestone's choices lead to, and on,
    // as long as the cards stay with the same colleague.
    std::vector<EventPtr> Story(const NpcDef& def, const std::string& milestoneId) const
    {
        std::vector<EventPtr> story;
        std::set<std::string> seen{milestoneId};
        std::function<void(const EventData&)> walk = [&](const EventData& e) {
            for (const std::string& next : OfferedNext(e)) {
                const EventPtr target = Find(next);
                if (!target || target->relatedNpcId != def.npcId || !seen.insert(next).second) continue;
                story.push_back(target);
                walk(*target);
            }
        };
        if (const EventPtr milestone = Find(milestoneId)) walk(*milestone);
        return story;
    }

    engine::ResourceLookup lookup{RD_CONTENT_DIR};
    engine::Scene scene{engine::Services{.resources = &lookup}};
    game::EventManager* events = nullptr;
};

TEST_F(CastTable, EveryColleagueIsMetHasFourMilestonesAndAStory)
{
    for (const NpcDef& def : game::NPCManager::Defs) {
        SCOPED_TRACE(def.npcId);
        // A first meeting that comes by itself on its day, not only when a pick happens on it.
        int meetings = 0;
        for (const EventPtr& e : events->Table().allEvents) {
            meetings += e->relatedNpcId == def.npcId && e->triggerType == game::EventTriggerType::Timed &&
                        e->triggerHour >= 0 && e->condition.find("month:") != std::string::npos;
        }
        EXPECT_EQ(meetings, 1) << "first meetings";

        for (const int milestone : def.milestones) {
            const EventPtr e = Find(MilestoneId(def, milestone));
            ASSERT_NE(e, nullptr) << MilestoneId(def, milestone);
            EXPECT_EQ(e->relatedNpcId, def.npcId) << e->eventId;
        }

        const std::vector<EventPtr> story = Story(def, MilestoneId(def, def.milestones[2]));
        EXPECT_GE(story.size(), 3u) << "story events after " << MilestoneId(def, def.milestones[2]);
        for (const EventPtr& e : story) {
            // A choice that names no next event resumes the day only from an interrupting event;
            // from any other the day would end on the spot.
            for (const std::string& next : OfferedNext(*e)) {
                if (next.empty()) EXPECT_TRUE(e->eventId.starts_with("affinity_")) << e->eventId;
            }
        }
    }
}

// The endings table: id,image,endingId,title,desc,category.
std::map<std::string, std::vector<std::string>> ReadEndings(std::vector<std::string>& problems)
{
    const engine::ResourceLookup content{RD_CONTENT_DIR};
    const std::optional<std::string> table = content.ReadText("tables/endings.csv");
    std::map<std::string, std::vector<std::string>> rows;
    if (!table) {
        problems.push_back("no tables/endings.csv");
        return rows;
    }
    std::set<int> numbers;
    std::set<std::string> categories;
    for (const game::EndingCategory c : game::ENDING_CATEGORIES) categories.emplace(game::NameOf(c));
    bool header = true;
    for (const std::string_view line : text::Split(*table, '\n')) {
        if (std::exchange(header, false) || text::Trim(line).empty()) continue;
        std::vector<std::string> fields;
        for (const std::string_view field : text::Split(text::Trim(line), ',')) fields.emplace_back(field);
        if (fields.size() != column::CATEGORY + 1) {
            problems.push_back(fmt::format("{} fields: {}", fields.size(), line));
            continue;
        }
        const std::string& id = fields[column::ENDING_ID];
        const auto number = text::ParseInt(fields[column::ID]);
        if (!number || !numbers.insert(*number).second) problems.push_back("numeric id " + fields[column::ID]);
        if (!categories.contains(fields[column::CATEGORY])) problems.push_back("category of " + id);
        if (fields[column::IMAGE].empty() || fields[column::TITLE].empty() || fields[column::DESC].empty()) {
            problems.push_back("empty field in " + id);
        }
        if (!rows.emplace(id, fields).second) problems.push_back("repeated " + id);
    }
    return rows;
}

TEST_F(CastTable, EveryEndingTheGameCanReachHasARow)
{
    std::vector<std::string> problems;
    const auto endings = ReadEndings(problems);
    EXPECT_THAT(problems, ::testing::IsEmpty());

    std::set<std::string> reachable{
        "Dead_Health",     "Dead_Money",      "Dead_Power",      "Dead_Spirit",      "Fired_Day1",
        "Fired_Week1",     "Fired_Week2",     "Fired_Week3",     "Fired_Month1",     "Fired_Month2",
        "Fired_Month3",    "Fired_HalfYear",  "Fired_Year",      "Fired_YearPlus",   game::GameManager::LOVE_DEFAULT,
        "Promotion",       "Salary_Qualify",  "Salary_Good",     "Salary_Excellent", "Salary_Outstanding",
        "Other_OC1",       "Other_OC5",       "Other_OC10",      "Other_OC20",       "Other_OC50",
        "Other_OC50p",     "Other_DS110",     "Other_DS150",     "Other_DS200",      "Other_DS500",
        "Other_DS1000"};
    for (const int day : {1, 7, 8, 14, 15, 21, 22, 30, 31, 60, 61, 90, 91, 180, 181, 360, 361, 720, 721, 1200, 1201,
                          2000, 2001, 5000, 5001}) {
        reachable.insert(game::GameManager::GetResignEndingId(day));
    }
    std::set<std::string> romances;
    for (const EventPtr& e : events->Table().allEvents) {
        if (e->yesAchievement.empty()) continue;
        reachable.insert(e->yesAchievement);
        if (e->yesAchievement.starts_with("Love_")) romances.insert(e->yesAchievement);
    }
    EXPECT_GE(romances.size(), 6u) << "stories that can end in a romance";
    for (const std::string& id : reachable) EXPECT_TRUE(endings.contains(id)) << id;
    for (const std::string& id : romances) {
        EXPECT_EQ(endings.at(id)[column::CATEGORY], game::NameOf(game::EndingCategory::Love)) << id;
    }

    // Every picture a row names is drawn, and so is the fallback.
    const engine::ResourceLookup content{RD_CONTENT_DIR};
    EXPECT_TRUE(content.FindPicture("AchiveIamge/Achive_default"));
    for (const auto& [id, row] : endings)
        EXPECT_TRUE(content.FindPicture("AchiveIamge/" + row[column::IMAGE])) << id << " " << row[column::IMAGE];
}

// The game core on the shipped table, as the day screen drives it.
class CastStory : public ::testing::TestWithParam<NpcDef>, public game::ManagerScene {
protected:
    void SetUp() override
    {
        world.scene->Load(game::ManagerScene::Builder("tables/events.csv", [](engine::GameObject& ui) {
            ui.AddComponent<RecordingScreen>();
        }));
        world.scene->Tick(1.0f / 60.0f);
        static_cast<game::ManagerScene&>(*this) = game::ManagerScene::Of(*world.scene);
        screen = world.scene->Find(game::ManagerScene::SCREEN)->GetComponent<RecordingScreen>();
    }

    TestScene world{{.content = RD_CONTENT_DIR, .store = true}};
    RecordingScreen* screen = nullptr;
};

// Affinity raised to the story's milestone in the morning: the story plays through on yes,
// unlocks what it unlocks, and the work or weekend the milestone displaced comes back.
TEST_P(CastStory, PlaysThroughOnYesAndHandsTheDayBack)
{
    const NpcDef& def = GetParam();
    game->StartNewGame();
    const EventPtr milestone = events->Table().eventLookup.at(MilestoneId(def, def.milestones[2]));
    game->SetCurrentSite(milestone->site.empty() ? "在家" : milestone->site);
    const std::string displaced = milestone->site == "在公司" ? "111" : "201";
    npcs->MarkAsMet(def.npcId);
    // From just below: a rise from the start would bring the earlier milestones first.
    npcs->ForceSetAffinity(def.npcId, def.milestones[2] - 1);
    npcs->ModifyAffinity(def.npcId, 1);
    events->RequestNextEvent("CAT:" + displaced);

    std::vector<std::string> shown;
    std::vector<std::string> unlocked;
    while (screen->shownEvent && screen->shownEvent->relatedNpcId == def.npcId &&
           screen->shownEvent->eventId.starts_with("affinity_") && shown.size() < 10) {
        shown.push_back(screen->ShownId());
        if (!screen->shownEvent->yesAchievement.empty()) unlocked.push_back(screen->shownEvent->yesAchievement);
        game->OnChoiceYes(screen->shownEvent);
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), milestone->eventId);
    EXPECT_GE(shown.size(), 4u) << "the milestone and three story events";
    ASSERT_NE(screen->shownEvent, nullptr);
    EXPECT_EQ(screen->shownEvent->category, displaced) << screen->ShownId() << " after the story";
    for (const std::string& id : unlocked) EXPECT_TRUE(achievements->GetAchievementRecord(id).has_value()) << id;
}

INSTANTIATE_TEST_SUITE_P(Cast, CastStory, ::testing::ValuesIn(game::NPCManager::Defs),
                         [](const ::testing::TestParamInfo<NpcDef>& info) { return info.param.npcId; });

}  // namespace
