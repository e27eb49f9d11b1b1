// The developer's stat panel: every row writes through its setter's clamp, the clock's
// controls keep the rest of the time and the weather, and text that is not a number in a
// field changes nothing.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/NPCManager.h"
#include "core/StatManager.h"
#include "core/TimeManager.h"
#include "debug/DebugStatPanel.h"
#include "game/TestScene.h"

namespace {

using game::DebugStatPanel;

// Fixture with a started game and its managers, so a value written through the panel can be read
// back from the manager that owns it.
class StatPanel : public ::testing::Test {
protected:
    StatPanel()
    {
        // The order matters: the components must exist before Start, and the new game begins last,
        // once the pointers are set, so each test starts from new-game values.
        world.Build<game::GameManager, game::NPCManager, DebugStatPanel>();
        world.Start();
        engine::GameObject* o = world.scene->Find("GameManagers");
        panel = o->GetComponent<DebugStatPanel>();
        game = o->GetComponent<game::GameManager>();
        stats = o->GetComponent<game::StatManager>();
        clock = o->GetComponent<game::TimeManager>();
        npcs = o->GetComponent<game::NPCManager>();
        game->StartNewGame();
    }

    // Owns the scene and so the components below, which are borrowed pointers valid as long as it
    // lives.
    TestScene world;
    DebugStatPanel* panel = nullptr;
    game::GameManager* game = nullptr;
    game::StatManager* stats = nullptr;
    game::TimeManager* clock = nullptr;
    game::NPCManager* npcs = nullptr;
};

TEST_F(StatPanel, EveryRowWritesThroughItsClamp)
{
    // Each row enters a value outside the stat's range and names the bound it must end at, such as
    // 2000 for Performance stored as 1000. Salary is the exception: both of its values, even the
    // negative one, come back unchanged.
    const struct {
        const char* key;
        bool visible;
        int entered;
        int stored;
    } cases[] = {
        {"Health", true, 150, 100},          {"Health", true, -5, 0},
        {"Performance", true, 2000, 1000},   {"Performance", true, -300, -100},
        {"Money", true, 123456789, 99999999}, {"DaySalary", true, 20000, 10000},
        {"Salary", true, 123456789, 123456789}, {"Salary", true, -3, -3},
        {"Luck", false, 101, 100},           {"Weight", false, -1, 0},
    };
    for (const auto& c : cases) {
        // The flag selects the list for the write and for the read back, so Luck and Weight go
        // through the hidden rows.
        panel->SetStat(c.key, c.visible, c.entered);
        EXPECT_EQ(c.visible ? panel->GetVisible(c.key) : panel->GetHidden(c.key), c.stored) << c.key << " " << c.entered;
    }
    // The last Salary case entered -3, and the game manager must report that same number.
    EXPECT_EQ(game->MonthlySalary(), -3);

    // A key of the other list, or of no list, is neither read nor written.
    stats->ForceSet(game::stat::LUCK, 40);
    // Luck exists but is a hidden stat, while Hygiene is in neither list. The 40 set just before
    // would turn into 7 if the wrong list were accepted, and reading through the wrong list gives
    // 0.
    panel->SetStat("Luck", true, 7);
    panel->SetStat("Hygiene", true, 7);
    EXPECT_EQ(stats->Luck(), 40);
    EXPECT_EQ(panel->GetVisible("Luck"), 0);
    EXPECT_EQ(panel->GetHidden("Money"), 0);

    // 50 - 10 is 40, and 40 + 100 would be 140, so the last step also shows that adjusting is
    // clamped to 100.
    panel->SetStat("Spirit", true, 50);
    panel->AdjustStat("Spirit", true, -10);
    panel->AdjustStat("Spirit", true, 100);
    EXPECT_EQ(stats->Spirit(), 100);
}

TEST_F(StatPanel, FieldTextThatIsNotAnIntegerChangesNothing)
{
    std::map<std::string, std::string> cache;
    // A marker that none of the rejected texts stands for; if it is still there after the loop,
    // the callback was not called.
    int written = -1;
    const auto write = [&](int v) { written = v; };
    // Besides plain words these are near misses: digits with a tail, a fraction, a number too
    // large for an int and a doubled sign.
    for (const char* text : {"", "abc", "12a", "1.5", "99999999999", "--3"}) {
        EXPECT_FALSE(DebugStatPanel::TakeFieldText(cache, "Health", text, write)) << text;
        // The typed text is cached even when it is refused, so the field can go on showing what
        // was entered.
        EXPECT_EQ(cache["Health"], text);
    }
    EXPECT_EQ(written, -1);
    // Spaces around the number are accepted for parsing, yet the cache keeps them as typed.
    EXPECT_TRUE(DebugStatPanel::TakeFieldText(cache, "Health", " -42 ", write));
    EXPECT_EQ(written, -42);
    EXPECT_EQ(cache["Health"], " -42 ");
}

TEST_F(StatPanel, TheClockControlsKeepTheRestOfTheTimeAndTheWeather)
{
    clock->SetTime(3, 23, 10, "雨");
    // The hour wraps without touching the day: 23 + 1 becomes 0 on day 3, and stepping back gives
    // 23 again, still with minute 10.
    panel->StepHour(1);
    EXPECT_EQ(clock->CurrentDay(), 3);
    EXPECT_EQ(clock->CurrentHour(), 0);
    EXPECT_EQ(clock->CurrentMinute(), 10);
    panel->StepHour(-1);
    EXPECT_EQ(clock->CurrentHour(), 23);
    // Direct entry clamps where stepping wraps: 75 becomes 59 and carries no hour, and -4 becomes
    // hour 0.
    panel->SetMinute(75);
    EXPECT_EQ(clock->CurrentMinute(), 59);
    panel->SetHour(-4);
    EXPECT_EQ(clock->CurrentHour(), 0);
    panel->SetDay(28);
    EXPECT_EQ(clock->CurrentDay(), 28);
    // Checked after all the controls have run, so one of them resetting the weather would show
    // here.
    EXPECT_EQ(clock->Weather(), "雨");
}

TEST_F(StatPanel, QuickActions)
{
    // Starts one character above the target, so the loop shows that setting 80 also lowers a
    // value.
    npcs->ForceSetAffinity("npc105", 90);
    panel->SetEveryAffinity(80);
    for (const game::NpcDef& def : game::NPCManager::Defs) EXPECT_EQ(npcs->GetAffinity(def.npcId), 80) << def.npcId;

    panel->FillVitals();
    EXPECT_EQ(stats->Power(), 100);
    EXPECT_EQ(stats->Spirit(), 100);
    EXPECT_EQ(stats->Health(), 100);
    // Performance is filled to 100 although its row allows up to 1000, and the money below is
    // likewise far under its clamp.
    EXPECT_EQ(stats->Performance(), 100);
    EXPECT_EQ(stats->WorkStatus(), 100);
    EXPECT_EQ(stats->Money(), 99999);
}

}  // namespace

// The overlay's font holds only these characters: whatever the panel shows from the game
// (labels, the cast, any weather of the clock, the one a save brought) must be among them.
TEST_F(StatPanel, OverlayTextsHoldEveryTextThePanelShows)
{
    // Puts a weather on the clock before the texts are collected, because the current weather is
    // one of the things the overlay must be able to draw.
    clock->SetTime(3, 9, 0, "雷阵雨");
    const std::string texts = panel->OverlayTexts();
    std::vector<std::string> shown = {"雷阵雨", game::GameManager::NEW_GAME_WEATHER};
    for (const auto* rows : {&DebugStatPanel::VisibleRows, &DebugStatPanel::HiddenRows}) {
        for (const DebugStatPanel::StatRow& r : *rows) shown.emplace_back(r.label);
    }
    for (const game::NpcDef& def : game::NPCManager::Defs) shown.push_back(def.name);
    for (const std::string& weather : clock->weathers) shown.push_back(weather);
    // Looks for each text whole, not letter by letter, so a failure names the label, character or
    // weather that is missing.
    for (const std::string& text : shown) EXPECT_NE(texts.find(text), std::string::npos) << text;
}
