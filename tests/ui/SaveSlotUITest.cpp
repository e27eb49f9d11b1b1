// The save slot panel's four rows in both modes, over a real store: empty, damaged and
// stored slots, a running save without a start time, and what saving and loading report.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/AchievementManager.h"
#include "core/GameManager.h"
#include "core/SaveManager.h"
#include "core/StatManager.h"
#include "core/TimeManager.h"
#include "engine/Log.h"
#include "game/TestScene.h"
#include "ui/panels/SaveSlotUI.h"

namespace {

using engine::widgets::Button;
using engine::widgets::Label;
using engine::widgets::Panel;
using game::SaveSlotUI;

// The widgets of one row, owned here and handed to the panel before it wakes.
struct RowWidgets {
    Panel root{"root"}, empty{"empty"}, info{"info"};
    Label day{"day"}, start{"start"}, last{"last"}, money{"money"}, btnLabel{"btnLabel"};
    Button btn{"btn"};

    // The row keeps the addresses of these widgets, so this object must outlive the panel's use of
    // them and must not move. The list is positional: it follows the order of SlotRow's members,
    // with the second left null.
    void Hand(SaveSlotUI::SlotRow& row)
    {
        row = {&root, nullptr, &day, &start, &last, &money, &empty, &info, &btn, &btnLabel};
    }
    // What the row reads: its details, or "empty", then its button.
    std::string Reads() const
    {
        // Details count as shown when info is on and empty is off, and "empty" is the exact
        // reverse. Both on or both off gives "both?", so a half-switched row fails any comparison.
        // A disabled button adds " off", as in "empty [无存档] off".
        const std::string details = info.activeSelf() && !empty.activeSelf()
                                        ? day.text() + " | " + start.text() + " | " + last.text() + " | " + money.text()
                                        : std::string(!info.activeSelf() && empty.activeSelf() ? "empty" : "both?");
        return details + " [" + btnLabel.text() + (btn.interactable() ? "]" : "] off");
    }
};

// Puts the panel and the managers on one scene object and records the panel's signals as text in
// `events`, so a test can check their order as well as their slot numbers.
class SlotPanel : public ::testing::Test {
protected:
    SlotPanel() { Open(); }

    void Open()
    {
        // The widgets are handed over inside the load callback, before world.Start() below, so the
        // panel already has them when it starts.
        world.scene->Load([this](engine::Scene& s) {
            auto& o = s.CreateObject("GameManagers");
            o.AddComponent<game::GameManager>();
            o.AddComponent<game::TimeManager>();
            o.AddComponent<game::StatManager>();
            o.AddComponent<game::AchievementManager>();
            o.AddComponent<game::SaveManager>();
            SaveSlotUI* p = o.AddComponent<SaveSlotUI>();
            p->panelRoot = &root;
            p->panelTitle = &title;
            for (std::size_t i = 0; i < rows.size(); ++i) rows[i].Hand(p->slots[i]);
        });
        world.Start();
        engine::GameObject* o = world.scene->Find("GameManagers");
        panel = o->GetComponent<SaveSlotUI>();
        game = o->GetComponent<game::GameManager>();
        saves = o->GetComponent<game::SaveManager>();
        stats = o->GetComponent<game::StatManager>();
        events.clear();
        saved = panel->OnSlotSaved.Connect([this](int i) { events.push_back("saved " + std::to_string(i)); });
        loaded = panel->OnSlotLoaded.Connect([this](int i) { events.push_back("loaded " + std::to_string(i)); });
        closed = panel->OnPanelClosed.Connect([this] { events.push_back("closed"); });
    }

    std::vector<std::string> Rows() const
    {
        // The index is the slot number: row 0 shows the running save, rows 1 to 3 the manual
        // slots.
        std::vector<std::string> out;
        for (const RowWidgets& r : rows) out.push_back(r.Reads());
        return out;
    }

    TestScene world{TestScene::WithStore()};
    Panel root{"saveSlotPanel"};
    Label title{"saveSlotTitle"};
    std::array<RowWidgets, SaveSlotUI::SLOT_COUNT> rows;
    SaveSlotUI* panel = nullptr;
    game::GameManager* game = nullptr;
    game::SaveManager* saves = nullptr;
    game::StatManager* stats = nullptr;
    std::vector<std::string> events;
    // Declared last and so destroyed first: the handlers write to `events`, which must still exist
    // while they are connected.
    engine::ScopedConnection saved, loaded, closed;
};

TEST_F(SlotPanel, LoadModeWithNothingStored)
{
    EXPECT_FALSE(root.activeSelf());
    panel->ShowLoadMode();
    EXPECT_TRUE(root.activeSelf());
    EXPECT_EQ(title.text(), "载入存档");
    // Just the start is compared, because the button text differs between the running save's row
    // and the manual ones.
    EXPECT_THAT(Rows(), ::testing::Each(::testing::StartsWith("empty [")));
    EXPECT_EQ(rows[0].Reads(), "empty [无存档] off");
    EXPECT_EQ(rows[2].Reads(), "empty [空槽位] off");
}

TEST_F(SlotPanel, SaveModeShowsTheLiveGameAndWritesASlotWithoutClosing)
{
    panel->ShowSaveMode();  // not playing yet
    EXPECT_FALSE(root.activeSelf());

    game->StartNewGame();
    stats->ForceSet(game::stat::MONEY, 1234);
    panel->ShowSaveMode();
    EXPECT_EQ(title.text(), "保存游戏");
    // Row 0 shows the game as it is now, including the money just set, though nothing was saved by
    // this test. Its button stays off in save mode.
    EXPECT_EQ(rows[0].Reads(), "存活天数: 1 | 开始: 2025/03/07 09:05 | 存档: 2025/03/07 09:05 | 金钱: ¥1234 [-] off");
    EXPECT_EQ(rows[1].Reads(), "empty [保存到此]");

    engine::LogCapture log;
    // Calls the handler directly, past the disabled button. The click must leave no event and no
    // stored slot, which the checks at the end confirm.
    panel->OnSlotClicked(SaveSlotUI::AUTO_SLOT);
    // Moving the clock separates the two times: the start stays at 09:05 on the 7th while the save
    // reads 21:30 on the 8th.
    world.SetLocalNow(2025, 3, 8, 21, 30);
    panel->OnSlotClicked(2);
    EXPECT_TRUE(log.Contains("[SaveSlot] 已保存到槽位 2 (Day 1)"));
    EXPECT_EQ(rows[2].Reads(), "存活天数: 1 | 开始: 2025/03/07 09:05 | 存档: 2025/03/08 21:30 | 金钱: ¥1234 [已保存]");
    EXPECT_EQ(rows[3].Reads(), "empty [保存到此]");
    EXPECT_TRUE(root.activeSelf());
    // ElementsAre matches the whole list, so this also shows that saving sent no "closed".
    EXPECT_THAT(events, ::testing::ElementsAre("saved 2"));
    EXPECT_TRUE(saves->HasSlot(2));
    EXPECT_FALSE(saves->HasSlot(SaveSlotUI::AUTO_SLOT));
}

TEST_F(SlotPanel, ADamagedSlotReadsEmptyAndItsNeighboursStayUsable)
{
    game->StartNewGame();
    saves->SaveSlot(1, game->CaptureSaveData(), game->GameStartTimeTicks());
    saves->SaveSlot(3, game->CaptureSaveData(), game->GameStartTimeTicks());
    // Two kinds of damage: slot 2 holds JSON cut off midway, slot 3 holds JSON that parses but has
    // no "data".
    world.prefs->SetString(game::SaveManager::SLOT_PREFIX + "2", "{\"data\": {\"currentDay\": ");
    world.prefs->SetString(game::SaveManager::SLOT_PREFIX + "3", "{\"startTimeTicks\": 5}");

    panel->ShowLoadMode();
    EXPECT_THAT(Rows()[1], ::testing::EndsWith("[载入]"));
    EXPECT_EQ(rows[2].Reads(), "empty [空槽位] off");
    EXPECT_EQ(rows[3].Reads(), "empty [空槽位] off");
    // Even when the handler is called directly, a damaged slot neither reports a load nor closes
    // the panel.
    panel->OnSlotClicked(3);
    EXPECT_TRUE(events.empty());
}

TEST_F(SlotPanel, ARunningSaveWithoutAStartTimeShowsItsDayInstead)
{
    game->StartNewGame();
    game::SaveData data = game->CaptureSaveData();
    data.currentDay = 6;
    // With no start time the second column repeats the day, and with no save time the third stays
    // blank, hence the two spaces between bars in the expected text.
    data.gameStartTimeTicks = 0;
    data.saveTimeTicks = 0;
    saves->Save(data);

    panel->ShowLoadMode();
    EXPECT_EQ(rows[0].Reads(), "存活天数: 6 | 存活天数: 6 |  | 金钱: ¥" + std::to_string(data.money) + " [载入]");
}

TEST_F(SlotPanel, LoadingAManualSlotPromotesItThenCloses)
{
    game->StartNewGame();
    game::SaveData data = game->CaptureSaveData();
    data.currentDay = 9;
    saves->SaveSlot(3, data, game->GameStartTimeTicks());
    // With the running save gone, the day 9 read at the end can only have come from slot 3.
    saves->DeleteSave();

    panel->ShowLoadMode();
    engine::LogCapture log;
    panel->OnSlotClicked(3);
    EXPECT_TRUE(log.Contains("[SaveSlot] 从槽位 3 载入"));
    EXPECT_THAT(events, ::testing::ElementsAre("loaded 3", "closed"));
    EXPECT_FALSE(root.activeSelf());
    EXPECT_EQ(panel->CurrentMode(), SaveSlotUI::Mode::None);
    // Stops the test here if there is no running save, before the next line dereferences the
    // result.
    ASSERT_TRUE(saves->Load());
    EXPECT_EQ(saves->Load()->currentDay, 9);
}

}  // namespace
