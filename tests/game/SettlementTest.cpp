// The end of the after-work settlement in the core, as the screen, the simulator and the
// tests' players all confirm it: the pay, the bonus achievements earned once, a first grade's
// raise with its own, then the evening or a failing day's end.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CoreScene.h"
#include "core/WorkSettlement.h"
#include "data/StatTable.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<std::string> Ids(const game::SettlementAwards& awards)
{
    std::vector<std::string> ids;
    for (const game::EarnedAchievement& a : awards.earned) ids.emplace_back(a.id);
    return ids;
}

class Settlement : public ::testing::Test {
protected:
    Settlement() { world.game->StartNewGame(); }

    game::SettlementAwards ConfirmOutstandingDay()
    {
        world.stats->ForceSet(game::stat::WORK_STATUS, 100);
        world.stats->ForceSet(game::stat::WORK_QUALITY, 100);
        return world.game->ConfirmSettlement(game::WorkSettlement::Of(*world.stats));
    }

    bool Unlocked(const std::string& id) const { return world.achievements->IsUnlocked(id); }

    CoreScene world;
};

TEST_F(Settlement, AnOutstandingDayEarnsItsAchievementsOnce)
{
    world.stats->ForceSet(game::stat::DAY_SALARY, 140);
    const game::SettlementAwards first = ConfirmOutstandingDay();
    EXPECT_EQ(first.raise, 50);
    EXPECT_EQ(first.raiseAchievement, "Salary_Outstanding");
    EXPECT_THAT(Ids(first), ElementsAre("Other_DS110", "Other_DS150", "Other_OC1"));
    for (const char* id : {"Salary_Outstanding", "Other_DS110", "Other_DS150", "Other_OC1"})
        EXPECT_TRUE(Unlocked(id)) << id;

    // The next outstanding day earns nothing it already holds, and its quiet raise no notice.
    world.game->CloseSettlement();
    const game::SettlementAwards second = ConfirmOutstandingDay();
    EXPECT_THAT(Ids(second), IsEmpty());
    EXPECT_EQ(second.raiseAchievement, "");
}

TEST_F(Settlement, APassingDayGoesOnToTheEveningAFailingOneEndsTheRun)
{
    ConfirmOutstandingDay();
    world.game->CloseSettlement();
    EXPECT_TRUE(world.game->SettlementDoneToday());
    EXPECT_EQ(world.stats->WorkStatus(), 0);
    EXPECT_NE(world.game->CurrentState(), game::GameState::GameOver);

    world.stats->ForceSet(game::stat::WORK_STATUS, 10);
    world.stats->ForceSet(game::stat::WORK_QUALITY, 10);
    world.game->ConfirmSettlement(game::WorkSettlement::Of(*world.stats));
    world.game->CloseSettlement();
    EXPECT_EQ(world.game->CurrentState(), game::GameState::GameOver);
}

}  // namespace
