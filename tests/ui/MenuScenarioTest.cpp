// A first launch through the driver: the main menu, the four introduction pages, the first
// calendar page, its close and its two-second auto-hide.

#include <gtest/gtest.h>

#include "DayScreenDriver.h"

namespace {

using test::DayScreenDriver;

TEST(MenuScenario, AFirstLaunchGoesFromTheMenuThroughTheIntroductionToTheFirstCard)
{
    DayScreenDriver d("day", DayScreenDriver::Start::MainMenu);
    EXPECT_TRUE(d.Visible("mainMenuPanel"));
    EXPECT_FALSE(d.Visible("eventPanel"));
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

}  // namespace
