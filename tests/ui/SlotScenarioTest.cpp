// The save slots across launches through the driver: a game kept in slot 2 during play, the
// game quit and started again on the same phone, and slot 2 loaded from the menu's continue.

#include <gtest/gtest.h>

#include "DayScreenDriver.h"

namespace {

using test::DayScreenDriver;

TEST(SlotScenario, AGameKeptInSlotTwoComesBackOnTheSameCardAfterAQuit)
{
    const DayScreenDriver::Profile phone = DayScreenDriver::NewProfile();
    {
        DayScreenDriver d("evening", DayScreenDriver::Start::FirstCard, phone);
        d.Answer();
        ASSERT_EQ(d.Text("eventTitleText"), "通勤");

        ASSERT_TRUE(d.Tap("btnHudMenu"));
        ASSERT_TRUE(d.Tap("btnSave"));
        EXPECT_FALSE(d.Visible("eventPanel"));
        EXPECT_EQ(d.Text("saveSlotTitle"), "保存游戏");
        EXPECT_EQ(d.Text("slotAutoBtnLabel"), "-");
        EXPECT_FALSE(d.Tap("slotAutoBtn"));
        EXPECT_EQ(d.Text("slot2BtnLabel"), "保存到此");
        EXPECT_FALSE(d.Visible("slot2Info"));
        ASSERT_EQ(d.Key("2"), "slot2Btn");  // the number keys are the slots' own, the automatic row has none
        EXPECT_TRUE(d.Visible("saveSlotPanel"));  // several slots can be written in one visit
        EXPECT_TRUE(d.Visible("slot2Info"));
        EXPECT_EQ(d.Text("slot2Day"), "存活天数: 1");
        EXPECT_EQ(d.Text("slot2BtnLabel"), "已保存");
        d.Send({{"cmd", "seconds"}, {"s", 1.6}});
        EXPECT_EQ(d.Text("slot2BtnLabel"), "保存到此");
        EXPECT_FALSE(d.Visible("slot1Info"));

        // A filled slot asks before it is written over; keeping it writes nothing.
        const std::string kept = d.Stored(game::SaveManager::SLOT_PREFIX + "2");
        ASSERT_TRUE(d.Tap("slot2Btn"));
        ASSERT_TRUE(d.Visible("continueConfirmPanel"));
        EXPECT_EQ(d.Text("continueConfirmTitle"), "覆盖这个存档？");
        EXPECT_NE(d.Text("continueConfirmText").find("「存档二」里是存活到第 1 天的那一局，存于 "), std::string::npos)
            << d.Text("continueConfirmText");
        EXPECT_EQ(d.Key("escape"), "");
        EXPECT_TRUE(d.Visible("continueConfirmPanel")) << "Escape answers no question";
        ASSERT_TRUE(d.Tap("btnCancelContinue"));
        EXPECT_FALSE(d.Visible("continueConfirmPanel"));
        EXPECT_TRUE(d.Visible("saveSlotPanel"));
        EXPECT_EQ(d.Stored(game::SaveManager::SLOT_PREFIX + "2"), kept);
        ASSERT_TRUE(d.Tap("slot2Btn"));
        ASSERT_TRUE(d.Tap("btnConfirmContinue"));
        EXPECT_EQ(d.Text("slot2BtnLabel"), "已保存");
        ASSERT_TRUE(d.Tap("saveSlotClose"));
        EXPECT_TRUE(d.Visible("eventPanel"));

        // Played on past the slot: the running save moves ahead of it.
        d.Answer();
        ASSERT_EQ(d.Text("eventTitleText"), "需求评审");
        EXPECT_NE(d.FinishAndReadLog().find("[SaveSlot] 已保存到槽位 2 (Day 1)"), std::string::npos);
    }

    DayScreenDriver d("evening", DayScreenDriver::Start::MainMenu, phone);
    ASSERT_TRUE(d.Tap("btnContinue"));
    EXPECT_EQ(d.Text("saveSlotTitle"), "载入存档");
    EXPECT_FALSE(d.Visible("hudPanel"));  // nothing of a game behind the panel's scrim
    EXPECT_EQ(d.Text("slot1BtnLabel"), "空槽位");
    EXPECT_FALSE(d.Interactable("slot1Btn"));
    EXPECT_EQ(d.Text("slot2BtnLabel"), "载入");
    ASSERT_EQ(d.Key("2"), "slot2Btn");  // after the running save, the empty slot 1 taking no number
    EXPECT_FALSE(d.Visible("saveSlotPanel"));
    EXPECT_FALSE(d.Visible("mainMenuPanel"));
    EXPECT_EQ(d.Text("eventTitleText"), "通勤");
    EXPECT_EQ(d.Text("timeText"), "08:20");
    EXPECT_TRUE(d.Visible("hudPanel"));
    EXPECT_EQ(nlohmann::json::parse(d.SavedGame()).value("currentEventId", ""), "commute");
}

}  // namespace
