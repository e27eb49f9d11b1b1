// Every scene file the game ships loads through the real executable without a single
// reported problem: a typo in a component name or a setting shows up here, not on a phone.

#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace {

class ShippedScene : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedScene, LoadsWithoutProblems)
{
    TempFolder profile;
    test::GameProcess game({RD_GAME_EXE, "--drive", "--content", RD_CONTENT_DIR, "--scene", GetParam(),
                            "--profile", profile.Path().string()});
    const auto line = game.Ask(R"({"cmd":"report"})");
    ASSERT_TRUE(line);
    const auto answer = nlohmann::json::parse(*line);
    EXPECT_TRUE(answer.value("ok", false)) << *line;
    EXPECT_EQ(answer.value("problems", nlohmann::json::array()), nlohmann::json::array()) << *line;
    game.Ask(R"({"cmd":"quit"})");
    const auto finished = game.Finish();
    EXPECT_EQ(finished.exitCode, 0);
    EXPECT_EQ(finished.err.find("[warn]"), std::string::npos) << finished.err;
    EXPECT_EQ(finished.err.find("[error]"), std::string::npos) << finished.err;
}

INSTANTIATE_TEST_SUITE_P(Scenes, ShippedScene, ::testing::Values("scenes/main.json", "scenes/gallery.json"),
                         [](const auto& scene) { return std::filesystem::path(scene.param).stem().string(); });

}  // namespace
