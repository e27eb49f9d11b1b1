// A run ending through the driver: the game-over panel with the table's texts, the romance
// strip, the record of runs, and the restart to the menu.

#include <gtest/gtest.h>

#include "DayScreenDriver.h"
#include "engine/ResourceLookup.h"
#include "ui/EndingsTable.h"

namespace {

using test::DayScreenDriver;

game::EndInfo ShippedEnding(const std::string& id)
{
    const engine::ResourceLookup content{std::string(RD_UI_FIXTURE_CONTENT) + "/ending"};
    const auto endings = game::ReadEndingsTable(content.ReadText("tables/endings.csv").value_or(""));
    const game::EndInfo* info = endings.Find(id);
    EXPECT_NE(info, nullptr) << id;
    return info ? *info : game::EndInfo{};
}

TEST(EndingsScenario, HealthAtZeroEndsTheRunAndRestartBeginsAgain)
{
    DayScreenDriver d("ending");
    ASSERT_EQ(d.Text("eventTitleText"), "闹钟");
    ASSERT_TRUE(d.Tap("btnYes"));
    ASSERT_TRUE(d.Tap("btnCloseResult"));
    d.Frames(1);

    ASSERT_TRUE(d.Visible("gameOverPanel"));
    EXPECT_FALSE(d.Visible("eventPanel"));
    EXPECT_FALSE(d.Visible("resultPanel"));
    const game::EndInfo dead = ShippedEnding("Dead_Health");
    EXPECT_EQ(d.Text("gameOverTitle"), dead.title);
    const std::string detail = d.Text("gameOverDetail");
    EXPECT_EQ(detail.rfind(dead.desc + "\n\nSurvived 1 days\nYES:1 NO:0\n\nTotal Plays: ", 0), 0u) << detail;
    EXPECT_NE(detail.find("=== Run History ===\n#1 1d Dead_Health\n#2 1d LoveDefault\n"), std::string::npos) << detail;

    const game::EndInfo single = ShippedEnding("LoveDefault");
    EXPECT_EQ(d.Text("loveOverTitle"), single.title);
    EXPECT_EQ(d.Text("loveOverDesc"), single.desc);
    EXPECT_TRUE(d.SavedGame().empty());

    // The panel covers the game: the resignation button under it is out of reach.
    EXPECT_FALSE(d.Tap("btnResign"));

    // Restart reloads the scene: the menu again, and the next run from its first card.
    ASSERT_TRUE(d.Tap("btnRestart"));
    d.Frames(2);
    EXPECT_FALSE(d.Visible("gameOverPanel"));
    EXPECT_TRUE(d.Visible("mainMenuPanel"));
    d.StartNewGameFromTheMenu();
    EXPECT_EQ(d.Text("eventTitleText"), "闹钟");
}

}  // namespace
