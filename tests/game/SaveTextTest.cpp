// The text a save point stores is the format every earlier build wrote: a save of today's
// build, stored again, comes out byte for byte the same.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "TestScene.h"
#include "core/SaveManager.h"

namespace {

std::string ReadFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Day 1 on the commute with the cast met, signed affinities, milestones, escaped and emoji
// flag values and the extreme tick values. A field added to the save changes this text on
// purpose: write the fixture again with the new build then.
TEST(SaveText, StoredAgainUnchanged)
{
    const std::string fixture = ReadFile(RD_GAME_FIXTURES "/core/saves/commute_day1.json");
    ASSERT_FALSE(fixture.empty());
    TestScene world{TestScene::WithStore()};
    auto& saves = world.Build<game::SaveManager>();
    world.prefs->SetString(game::SaveManager::SAVE_KEY, fixture);
    const auto loaded = saves.Load();
    ASSERT_TRUE(loaded);

    world.prefs->DeleteKey(game::SaveManager::SAVE_KEY);
    saves.Save(*loaded);
    EXPECT_EQ(world.prefs->GetString(game::SaveManager::SAVE_KEY), fixture);

    saves.SaveSlot(2, *loaded, 7);
    const std::string slot = world.prefs->GetString(game::SaveManager::SLOT_PREFIX + "2");
    EXPECT_NE(slot.find(fixture), std::string::npos) << "the slot holds the same save text";
}

}  // namespace
