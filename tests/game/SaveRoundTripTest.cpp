// A game killed right after a save point continues, in the next process, where it was.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "CoreScene.h"
#include "engine/Json.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace {

// The saved-game record as text, without the time of the save.
std::string StateText(game::SaveData data)
{
    data.saveTimeTicks = 0;
    return engine::json::Write(data);
}

// Plays into day 2: a day of work behind it, a colleague met, a milestone fired, a fortune
// buff active, the day's flags set. It ends on the save point of a choice, the commute on
// screen. The same script in any scene gives the same game.
void PlayIntoDayTwo(CoreScene& world)
{
    world.game->StartNewGame();
    for (int i = 0; i < 5; ++i) world.Choose();  // to the lunch, held for the introduction
    world.npcs->MarkAsMet("npc102");
    world.events->ResumeAfterNpcIntro();
    world.Choose();  // lunch: affinity 10 -> 25
    world.Choose();  // the afternoon's work
    world.events->TriggerDayComplete();
    world.game->StartNextDay();
    world.random.PushValue(0.0f);
    world.events->DoFortune(*world.events->GetEventById("fortune_shrine"));
    world.Choose();  // the alarm
}

}  // namespace

TEST(ContinueAfterKill, ResumesEveryValueOfTheGame)
{
    TempFolder store;
    std::optional<CoreScene> child;  // made in the child, still alive at the kill
    ASSERT_TRUE(RunInChildThenKill([&] {
        child.emplace("day.csv", CoreScene::Screen::Recording, store.Path());
        PlayIntoDayTwo(*child);
    }));

    CoreScene played;  // what the child had, replayed on a store of its own
    PlayIntoDayTwo(played);
    ASSERT_EQ(played.Shown(), "commute");
    ASSERT_EQ(played.stats->GetActiveBuffs().size(), 1u);
    ASSERT_EQ(played.stats->WorkDaySummary(), 36);  // the finished day's rating, kept until work changes

    CoreScene world("day.csv", CoreScene::Screen::Recording, store.Path());
    world.game->ContinueGame();

    EXPECT_EQ(world.Shown(), "commute");
    EXPECT_EQ(StateText(world.game->CaptureSaveData()), StateText(played.game->CaptureSaveData()));
    EXPECT_EQ(world.Clock(), "day 2 08:50");
    EXPECT_EQ(world.npcs->GetAffinity("npc102"), 25);
    EXPECT_TRUE(world.npcs->MetNpcs().contains("npc102"));
    EXPECT_TRUE(world.events->GetTriggeredMilestones().contains("npc102_20"));
    EXPECT_EQ(world.events->GetFlag("prayed"), "1");
    EXPECT_EQ(world.events->GetFlag("woke"), "1");
    EXPECT_TRUE(world.stats->GetActiveBuffs().empty());
    EXPECT_EQ(world.stats->WorkDaySummary(), 36);  // the finished day's rating, as the strip showed it
}
