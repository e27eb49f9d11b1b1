// A simulated player through the real screens: the driver's careful player plays the first
// days from the main menu, answering cards, prompts and the settlement and closing each result
// with a tap on its text; a policy it does not know is a clear error.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"

namespace {

using nlohmann::json;

json Ask(test::GameProcess& game, const json& request)
{
    const auto line = game.Ask(request.dump(), 120000);
    return line ? json::parse(*line) : json{{"ok", false}, {"error", "no answer"}};
}

TEST(PlayDriver, ACarefulPlayerPlaysTheFirstDaysThroughTheScreens)
{
    test::GameProcess game{{RD_GAME_EXE, "--drive", "--no-save", "--seed", "1", "--content", RD_CONTENT_DIR}};
    const json played = Ask(game, {{"cmd", "play"}, {"policy", "careful"}, {"untilDay", 3}});
    ASSERT_TRUE(played.value("ok", false)) << played.dump();
    EXPECT_EQ(played["days"], 3);
    EXPECT_FALSE(played.contains("ending"));
    const json& screens = played["screens"];
    EXPECT_EQ(screens.value("daySummaryPanel", 0), 2);
    EXPECT_EQ(screens.value("offWorkPanel", 0), 2) << "two workdays settled";
    EXPECT_GE(screens.value("resultPanel", 0) + screens.value("specialResultPanel", 0), played["cards"].get<int>() - 4)
        << "nearly every card has a result to close";
    EXPECT_GT(played["tapsPerDay"].get<double>(), 10.0);
    EXPECT_LT(played["tapsPerDay"].get<double>(), 80.0);

    const json step = Ask(game, {{"cmd", "answer"}, {"policy", "careful"}});
    ASSERT_TRUE(step.value("ok", false)) << step.dump();
    EXPECT_EQ(step["day"], 3);
    EXPECT_FALSE(step.value("tapped", std::string()).empty());
}

TEST(PlayDriver, AnUnknownPolicyIsNamed)
{
    test::GameProcess game{{RD_GAME_EXE, "--drive", "--no-save", "--content", RD_CONTENT_DIR}};
    const json answer = Ask(game, {{"cmd", "play"}, {"policy", "lucky"}});
    EXPECT_FALSE(answer.value("ok", true));
    EXPECT_NE(answer.value("error", std::string()).find("unknown policy \"lucky\""), std::string::npos)
        << answer.dump();
}

}  // namespace
