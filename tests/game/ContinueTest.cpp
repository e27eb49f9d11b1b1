// Continuing a saved game: what the save must remember so that a continue neither replays a
// choice already applied nor forgets what was waiting; saves of older builds still load, and
// a save stored again keeps its text.
// Tables: tests/game/fixtures/core/continue.csv and day.csv.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CoreScene.h"
#include "support/CaseName.h"
#include "support/ReadFile.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using test::PrintTo;

constexpr int START_MONEY = 100;
constexpr int BONUS = 500;  // what every "bonus" card of continue.csv pays

struct HeldCase {
    std::string name;
    std::string answered;  // the card the player answers
    int hour;
    int minute;
    int spirit;
    std::string held;       // what the answer leads to, instead of a new card
    std::string continued;  // what the continue shows
};

class HeldNextEvent : public ::testing::TestWithParam<HeldCase> {};

// The answer has been paid and saved; the continue brings back what was held, not the card.
TEST_P(HeldNextEvent, ContinueShowsWhatWasHeldAndPaysTheAnswerOnce)
{
    const HeldCase& c = GetParam();
    CoreScene world("continue.csv");
    world.game->StartNewGame();
    world.time->SetTime(3, c.hour, c.minute, "");
    world.game->SetCurrentSite("在公司");
    world.stats->ForceSet(game::stat::SPIRIT, c.spirit);
    world.screen->Take();

    world.game->OnChoiceYes(world.events->GetEventById(c.answered));
    ASSERT_THAT(world.screen->Take(), ElementsAre(c.held));
    ASSERT_EQ(world.stats->Money(), START_MONEY + BONUS);

    world.Reopen();
    world.game->ContinueGame();

    EXPECT_THAT(world.screen->calls, ElementsAre(c.continued));
    EXPECT_EQ(world.stats->Money(), START_MONEY + BONUS);
}

INSTANTIATE_TEST_SUITE_P(
    Continue, HeldNextEvent,
    ::testing::Values(
        HeldCase{"Introduction", "bonus_intro", 10, 0, 80, "Introduce npc102", "Introduce npc102"},
        HeldCase{"LowStatWarning", "bonus", 15, 0, 15, "ShowLowStatWarningBeforeEvent",
                 "ShowLowStatWarningBeforeEvent"},
        HeldCase{"SleepCheck", "bonus", 22, 50, 80, "ShowSleepCheckPrompt", "ShowEvent late_thought"},
        HeldCase{"WorkSummary", "bonus_summary", 19, 0, 80, "StartWorkSummary 0", "StartWorkSummary 0"},
        HeldCase{"Settlement", "bonus_off", 19, 0, 80, "ShowOffWorkSettlement", "ShowOffWorkSettlement"}),
    CaseName{});

// An affinity event still waiting for its site, and a settlement already done today, are
// both still so after a continue: the event comes once the player is home, and the day end
// does not evaluate the day a second time.
TEST(Continue, KeepsThePendingAffinityEventAndTheDaysSettlement)
{
    CoreScene world("continue.csv");
    world.game->StartNewGame();
    world.time->SetTime(3, 20, 0, "");
    world.game->SetCurrentSite("在公司");
    world.game->SetSettlementDoneToday(true);
    world.stats->ForceSet(game::stat::PERFORMANCE, 50);
    world.game->OnChoiceYes(world.events->GetEventById("chat"));  // npc102 rises across 20
    ASSERT_EQ(world.Shown(), "after_bonus");

    world.Reopen();
    world.game->ContinueGame();
    ASSERT_EQ(world.Shown(), "after_bonus");
    world.game->SetCurrentSite("在家");
    world.Choose();
    EXPECT_EQ(world.Shown(), "affinity_102_20");
    world.Choose();

    EXPECT_EQ(world.screen->calls.back(), "ShowDaySummary 3");
    EXPECT_EQ(world.stats->Performance(), 50);
}

// Written by the build before the save learnt the settlement, the pending affinity event and
// the held request: day 1, 15:30, work_task_b on screen, a fortune buff active, two flags set
// and affinity_102_20 pending.
TEST(Continue, SaveOfAnOlderBuildLoadsAndPlaysOn)
{
    CoreScene world;
    const std::string stored = test::ReadFile(RD_GAME_FIXTURES "/core/saves/afternoon_day1.json");
    ASSERT_FALSE(stored.empty());
    world.prefs->SetString(game::SaveManager::SAVE_KEY, stored);
    world.prefs->Flush();
    world.Reopen();
    ASSERT_TRUE(world.game->HasSave());

    world.game->ContinueGame();

    EXPECT_EQ(world.Shown(), "work_task_b");
    EXPECT_EQ(world.Clock(), "day 1 15:30");
    EXPECT_EQ(world.game->CurrentSite(), "在公司");
    EXPECT_EQ(world.npcs->GetAffinity("npc102"), 25);
    EXPECT_EQ(world.events->GetFlag("prayed"), "1");
    EXPECT_THAT(world.stats->GetActiveBuffs(), IsEmpty());
    EXPECT_FALSE(world.game->SettlementDoneToday());
    EXPECT_THAT(world.events->PendingAffinityEventIds(), IsEmpty());  // the older save did not keep it

    // Plays on: the afternoon's work leaves the player tired, and the warning comes first.
    world.Choose();
    EXPECT_EQ(world.Clock(), "day 1 17:30");
    EXPECT_EQ(world.screen->calls.back(), "ShowLowStatWarningBeforeEvent");
    world.screen->warningConfirmed();
    EXPECT_EQ(world.Shown(), "warn_tired");
    world.Choose();
    EXPECT_EQ(world.screen->calls.back(), "ShowLowStatWarningBeforeEvent");
    EXPECT_EQ(world.saves->Load()->resumeRequest, "CAT:111");
    world.screen->warningCancelled();
    EXPECT_EQ(world.Shown(), "tidy_desk");
}

// Day 1 on the commute with the cast met, signed affinities, milestones, escaped and emoji
// flag values and the extreme tick values, as today's build stores it: stored again, byte
// for byte the same. A field added to the save changes this text on purpose: write the
// fixture again with the new build then.
TEST(Continue, SaveStoredAgainKeepsItsText)
{
    CoreScene world;
    const std::string fixture = test::ReadFile(RD_GAME_FIXTURES "/core/saves/commute_day1.json");
    ASSERT_FALSE(fixture.empty());
    world.prefs->SetString(game::SaveManager::SAVE_KEY, fixture);
    const auto loaded = world.saves->Load();
    ASSERT_TRUE(loaded);

    world.prefs->DeleteKey(game::SaveManager::SAVE_KEY);
    world.saves->Save(*loaded);
    EXPECT_EQ(world.prefs->GetString(game::SaveManager::SAVE_KEY), fixture);

    world.saves->SaveSlot(2, *loaded, 7);
    const std::string slot = world.prefs->GetString(game::SaveManager::SLOT_PREFIX + "2");
    EXPECT_NE(slot.find(fixture), std::string::npos) << "the slot holds the same save text";
}

}  // namespace
