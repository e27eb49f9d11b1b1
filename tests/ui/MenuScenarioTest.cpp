// A first launch through the driver: the main menu, the four introduction pages, the first
// calendar page, its close and its two-second auto-hide; what the calendar's close button
// says on the days of a run.

#include <fstream>

#include <gtest/gtest.h>

#include "DayScreenDriver.h"

namespace {

using test::DayScreenDriver;

TEST(MenuScenario, AFirstLaunchGoesFromTheMenuThroughTheIntroductionToTheFirstCard)
{
    DayScreenDriver d("day", DayScreenDriver::Start::MainMenu);
    EXPECT_TRUE(d.Visible("mainMenuPanel"));
    EXPECT_FALSE(d.Visible("eventPanel"));
    EXPECT_FALSE(d.Visible("hudPanel"));  // no game runs yet
    EXPECT_FALSE(d.Interactable("btnContinue"));
    EXPECT_EQ(d.Text("mainMenuHintText"), "");
    EXPECT_EQ(d.Key("escape"), "");
    EXPECT_TRUE(d.Visible("mainMenuPanel"));  // Escape never leaves the menu

    ASSERT_TRUE(d.Tap("btnStartGame"));
    EXPECT_FALSE(d.Visible("mainMenuPanel"));
    for (const auto& [page, next] : {std::pair{"letterPanel", "btnLetterSend"}, std::pair{"petitionPanel1", "btnPetition1Next"},
                                     std::pair{"petitionPanel2", "btnPetition2Next"}}) {
        EXPECT_TRUE(d.Visible(page)) << page;
        EXPECT_TRUE(d.Visible("btnSkipCG")) << page;
        ASSERT_TRUE(d.Tap(next));
        EXPECT_FALSE(d.Visible(page));
    }
    EXPECT_TRUE(d.Visible("enterPanel"));
    ASSERT_TRUE(d.Tap("btnEnterStart"));
    EXPECT_FALSE(d.Visible("startGamePanel"));

    // The first day's calendar page covers the card until it is closed or two seconds pass.
    EXPECT_TRUE(d.Visible("calendarPanel"));
    EXPECT_EQ(d.Text("calendarTitleText"), "入职日");
    EXPECT_EQ(d.Text("calendarWeekText"), "星期一");
    EXPECT_FALSE(d.Visible("calendarFestivalText"));
    EXPECT_EQ(d.Text("btnCalendarCloseLabel"), "开工");
    EXPECT_TRUE(d.Visible("hudPanel"));
    EXPECT_FALSE(d.Tap("btnYes"));
    EXPECT_EQ(d.Key("escape"), "");
    EXPECT_FALSE(d.Visible("calendarPanel"));
    EXPECT_TRUE(d.Visible("eventPanel"));
    EXPECT_EQ(d.Text("eventTitleText"), "闹钟");

    // The heads-up button shows today again; pressed twice, it stays two seconds after the second.
    ASSERT_TRUE(d.Tap("btnCalendar"));
    EXPECT_EQ(d.Text("calendarTitleText"), "新的一天");
    d.Send({{"cmd", "seconds"}, {"s", 1.5}});
    ASSERT_TRUE(d.Tap("btnCalendarClose"));
    ASSERT_TRUE(d.Tap("btnCalendar"));
    d.Send({{"cmd", "seconds"}, {"s", 1.5}});
    EXPECT_TRUE(d.Visible("calendarPanel"));
    d.Send({{"cmd", "seconds"}, {"s", 0.7}});
    EXPECT_FALSE(d.Visible("calendarPanel"));
}

TEST(MenuScenario, TheCalendarsCloseButtonSaysWhatTheDayHolds)
{
    const struct {
        int day;
        const char* week;
        const char* close;
    } days[] = {
        {5, "星期五", "开工"},          // 立秋, a festival worked like any Friday
        {6, "星期六", "好好歇一天"},    // the weekend
        {54, "星期五", "假日照常开工"}, // 25 September, a holiday the studio works through
    };
    for (const auto& c : days) {
        SCOPED_TRACE(c.day);
        const DayScreenDriver::Profile phone = DayScreenDriver::NewProfile();
        DayScreenDriver::StoreSave(phone, DayScreenDriver::SavedOn(c.day, 10, 0, "review", "在公司"));
        DayScreenDriver d("evening", DayScreenDriver::Start::MainMenu, phone);
        d.ContinueFromTheMenu();
        ASSERT_TRUE(d.Tap("btnCalendar"));
        EXPECT_EQ(d.Text("calendarWeekText"), c.week);
        EXPECT_EQ(d.Text("btnCalendarCloseLabel"), c.close);
    }
}

}  // namespace

namespace {

using test::DayScreenDriver;

TEST(MenuScenario, ContinueShowsTheSavedDayAndResumesItsCard)
{
    const DayScreenDriver::Profile phone = DayScreenDriver::NewProfile();
    DayScreenDriver::StoreSave(phone, DayScreenDriver::SavedOn(3, 14, 7, "review", "在公司"));
    DayScreenDriver d("evening", DayScreenDriver::Start::MainMenu, phone);
    EXPECT_EQ(d.Text("mainMenuHintText"), "第 3 天 14:07");
    ASSERT_TRUE(d.Interactable("btnContinue"));

    // Continue opens the slots to load from; the running save is the automatic one.
    ASSERT_TRUE(d.Tap("btnContinue"));
    EXPECT_FALSE(d.Visible("mainMenuPanel"));
    EXPECT_EQ(d.Text("saveSlotTitle"), "载入存档");
    EXPECT_EQ(d.Text("slotAutoDay"), "存活天数: 3");
    EXPECT_EQ(d.Text("slotAutoBtnLabel"), "载入");
    EXPECT_FALSE(d.Interactable("slot1Btn"));
    ASSERT_TRUE(d.Tap("slotAutoBtn"));
    EXPECT_FALSE(d.Visible("saveSlotPanel"));
    EXPECT_FALSE(d.Visible("mainMenuPanel"));
    EXPECT_FALSE(d.Visible("startGamePanel"));
    EXPECT_EQ(d.Text("eventTitleText"), "需求评审");
    EXPECT_EQ(d.Text("timeText"), "14:07");
    EXPECT_EQ(d.Text("siteText"), "在公司");
}

TEST(MenuScenario, ADeadCharacterInTheSaveStartsANewGameWithANotice)
{
    const DayScreenDriver::Profile phone = DayScreenDriver::NewProfile();
    game::SaveData dead = DayScreenDriver::SavedOn(4, 9, 30, "review", "在公司");
    dead.health = 0;
    DayScreenDriver::StoreSave(phone, dead);
    DayScreenDriver d("evening", DayScreenDriver::Start::MainMenu, phone);
    d.ContinueFromTheMenu();
    d.Frames(2);  // the reload, then the new game one frame after the screen's start

    EXPECT_FALSE(d.Visible("mainMenuPanel"));
    EXPECT_EQ(d.Text("continueConfirmTitle"), "存档异常");
    EXPECT_EQ(d.Text("continueConfirmText"), "存档数据异常（角色已死亡），已为您重新开始游戏。");
    EXPECT_EQ(d.Text("continueConfirmBtnLabel"), "知道了");
    EXPECT_FALSE(d.Visible("btnCancelContinue"));
    ASSERT_TRUE(d.Tap("btnConfirmContinue"));
    EXPECT_FALSE(d.Visible("continueConfirmPanel"));
    ASSERT_TRUE(d.Tap("btnCalendarClose"));
    EXPECT_EQ(d.Text("eventTitleText"), "闹钟");
    EXPECT_EQ(nlohmann::json::parse(d.SavedGame()).value("currentDay", 0), 1);
}

TEST(MenuScenario, ANewGameOverARunningSaveAsksFirstAndSkipsTheIntroduction)
{
    const DayScreenDriver::Profile phone = DayScreenDriver::NewProfile();
    {
        DayScreenDriver first("evening", DayScreenDriver::Start::FirstCard, phone);
        first.Answer();
        ASSERT_EQ(first.Text("eventTitleText"), "通勤");
    }

    DayScreenDriver d("evening", DayScreenDriver::Start::MainMenu, phone);
    EXPECT_EQ(d.Text("mainMenuHintText"), "第 1 天 08:20");
    ASSERT_TRUE(d.Tap("btnStartGame"));
    EXPECT_TRUE(d.Visible("continueConfirmPanel"));
    EXPECT_EQ(d.Text("continueConfirmText"), "如果重新开始，之前的存档会被覆盖，但成就会保留。");
    EXPECT_EQ(d.Text("continueConfirmBtnLabel"), "开始新的游戏");
    EXPECT_FALSE(d.Visible("startGamePanel"));

    // Cancel goes back to the menu with the save untouched; asked again, confirm starts over.
    const std::string saved = d.SavedGame();
    ASSERT_TRUE(d.Tap("btnCancelContinue"));
    EXPECT_TRUE(d.Visible("mainMenuPanel"));
    EXPECT_EQ(d.SavedGame(), saved);
    ASSERT_TRUE(d.Tap("btnStartGame"));
    ASSERT_TRUE(d.Tap("btnConfirmContinue"));
    EXPECT_FALSE(d.Visible("startGamePanel"));
    EXPECT_FALSE(d.Visible("letterPanel"));
    EXPECT_TRUE(d.Visible("calendarPanel"));
    ASSERT_TRUE(d.Tap("btnCalendarClose"));
    EXPECT_EQ(d.Text("eventTitleText"), "闹钟");
    EXPECT_EQ(d.Text("timeText"), "08:00");
    EXPECT_NE(d.SavedGame(), saved);
}

// The events table is read after the menu's first frame; one that holds no card is told over
// the menu, which comes back once the player has read it.
TEST(MenuScenario, AnEventsTableWithoutCardsIsToldOverTheMenu)
{
    DayScreenDriver d("nocards", DayScreenDriver::Start::MainMenu);
    d.Send({{"cmd", "frames"}, {"n", 2}});
    EXPECT_TRUE(d.Visible("continueConfirmPanel"));
    EXPECT_FALSE(d.Visible("mainMenuPanel"));
    EXPECT_EQ(d.Text("continueConfirmTitle"), "事件表读不出来");
    EXPECT_NE(d.Text("continueConfirmText").find("tables/events.csv"), std::string::npos);
    ASSERT_TRUE(d.Tap("btnConfirmContinue"));
    EXPECT_TRUE(d.Visible("mainMenuPanel"));
    d.Send({{"cmd", "frames"}, {"n", 60}});
    EXPECT_FALSE(d.Visible("continueConfirmPanel"));  // told once
}

// The store file is garbled after the game closed: the menu says
// what came back, the saved day continues, and the next launch says nothing more.
TEST(MenuScenario, ADamagedStoreIsRebuiltAndTheMenuSaysWhatCameBack)
{
    const DayScreenDriver::Profile phone = DayScreenDriver::NewProfile();
    DayScreenDriver::StoreSave(phone, DayScreenDriver::SavedOn(5, 10, 0, "review", "在公司"));
    const auto file = *phone / "prefs.sqlite3";
    {
        std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
        bytes.write(std::string(100, 'Z').data(), 100);
    }
    {
        DayScreenDriver d("evening", DayScreenDriver::Start::MainMenu, phone);
        EXPECT_TRUE(d.Visible("continueConfirmPanel"));
        EXPECT_EQ(d.Text("continueConfirmTitle"), "存档抢救回来了");
        const std::string told = d.Text("continueConfirmText");
        EXPECT_NE(told.find("进行中的存档取自"), std::string::npos) << told;
        EXPECT_NE(told.find("第 5 天 10:00"), std::string::npos) << told;
        EXPECT_FALSE(d.Visible("btnCancelContinue"));
        ASSERT_TRUE(d.Tap("btnConfirmContinue"));
        EXPECT_TRUE(d.Visible("mainMenuPanel"));
        EXPECT_EQ(d.Text("mainMenuHintText"), "第 5 天 10:00");
    }
    DayScreenDriver again("evening", DayScreenDriver::Start::MainMenu, phone);
    EXPECT_FALSE(again.Visible("continueConfirmPanel"));
    again.ContinueFromTheMenu();
    EXPECT_EQ(again.Text("eventTitleText"), "需求评审");
}

}  // namespace
