// Screenshots of the menus and of what pops up over the game: the main menu and the four
// introduction pages, the menu with a save, a prompt, the calendar of a festival and of a
// rest day, the achievements screen's tabs, both modes of the slot panel, a game over with a
// romance, the heads-up menu at each text size, and the first pay day with the game overs a
// review can give: promotion and firing.

#include <functional>

#include <gtest/gtest.h>

#include "DayScreenDriver.h"
#include "ScreenShotTest.h"

namespace {

using test::DayScreenDriver;

class MenuShots : public test::ScreenShotTest {
protected:
    // A session on a phone where `save` was left, continued from the menu.
    static DayScreenDriver::Profile PhoneWith(const game::SaveData& save)
    {
        const DayScreenDriver::Profile phone = DayScreenDriver::NewProfile();
        DayScreenDriver::StoreSave(phone, save);
        return phone;
    }
};

TEST_F(MenuShots, TheMenuAndEveryIntroductionPageFitThePhone)
{
    DayScreenDriver d("evening", DayScreenDriver::Start::MainMenu);
    CheckState(d, "menu");
    ASSERT_TRUE(d.Tap("btnStartGame"));
    for (const auto& [page, next] : {std::pair{"letter", "btnLetterSend"}, std::pair{"petition-1", "btnPetition1Next"},
                                     std::pair{"petition-2", "btnPetition2Next"}, std::pair{"arrival", "btnEnterStart"}}) {
        CheckState(d, page);
        ASSERT_TRUE(d.Tap(next));
    }
    EXPECT_TRUE(d.Visible("calendarPanel"));
}

TEST_F(MenuShots, APromptFitsThePhone)
{
    game::SaveData save = DayScreenDriver::SavedOn(2, 10, 0, "desk", "在公司");
    save.power = 15;
    DayScreenDriver d("evening", DayScreenDriver::Start::MainMenu, PhoneWith(save));
    d.ContinueFromTheMenu();
    d.Answer();
    ASSERT_EQ(d.Text("continueConfirmTitle"), "体力警报");
    CheckState(d, "prompt");
}

TEST_F(MenuShots, TheCalendarOfAFestivalAndOfARestDayFitThePhone)
{
    // Day 5 of the run is the 7th of August, 立秋; day 6 a Saturday.
    DayScreenDriver d("evening", DayScreenDriver::Start::MainMenu,
                      PhoneWith(DayScreenDriver::SavedOn(5, 10, 0, "review", "在公司")));
    d.ContinueFromTheMenu();
    ASSERT_TRUE(d.Tap("btnCalendar"));
    ASSERT_TRUE(d.Visible("calendarFestivalText"));
    EXPECT_EQ(d.Text("calendarFestivalText"), "★ 立秋");
    EXPECT_EQ(d.Text("calendarWeekText"), "星期五");
    CheckState(d, "calendar-festival");
    ASSERT_TRUE(d.Tap("btnCalendarClose"));

    d.Answer();
    ASSERT_TRUE(d.Tap("btnNextDay"));
    ASSERT_TRUE(d.Visible("calendarPanel"));
    EXPECT_EQ(d.Text("calendarWeekText"), "星期六");
    EXPECT_FALSE(d.Visible("calendarFestivalText"));
    CheckState(d, "calendar-rest-day");
}

TEST_F(MenuShots, TheSlotPanelFitsThePhoneInBothModes)
{
    const DayScreenDriver::Profile phone = DayScreenDriver::NewProfile();
    {
        DayScreenDriver d("evening", DayScreenDriver::Start::FirstCard, phone);
        d.Answer();
        ASSERT_TRUE(d.Tap("btnHudMenu"));
        ASSERT_TRUE(d.Tap("btnSave"));
        ASSERT_TRUE(d.Tap("slot2Btn"));
        CheckState(d, "slots-save");
    }
    DayScreenDriver d("evening", DayScreenDriver::Start::MainMenu, phone);
    ASSERT_TRUE(d.Tap("btnContinue"));
    CheckState(d, "slots-load");
}

TEST_F(MenuShots, TheHeadsUpMenuFitsThePhoneAtEveryTextSize)
{
    DayScreenDriver d("evening", DayScreenDriver::Start::FirstCard);
    for (const auto& [percent, size] : {std::pair{"100", "btnTextSize100"}, std::pair{"115", "btnTextSize115"},
                                        std::pair{"130", "btnTextSize130"}}) {
        SCOPED_TRACE(percent);
        ASSERT_TRUE(d.Tap("btnHudMenu"));
        ASSERT_TRUE(d.Tap("btnHudSettings"));
        ASSERT_TRUE(d.Tap(size));
        ASSERT_TRUE(d.Tap("btnSettingsClose"));
        ASSERT_TRUE(d.Tap("btnHudMenu"));
        CheckState(d, std::string("hud-menu-") + percent);
        ASSERT_TRUE(d.Tap("btnHudMenuClose"));
        EXPECT_FALSE(d.Visible("hudMenuPanel"));
    }
}

TEST_F(MenuShots, AGameOverWithARomanceAndTheAchievementsScreenFitThePhone)
{
    DayScreenDriver d("ending");
    d.Answer("btnNo");
    d.Answer();  // the romance
    d.Answer();  // the end
    ASSERT_TRUE(d.Visible("gameOverPanel"));
    ASSERT_NE(d.Text("loveOverTitle"), "单身狗");
    CheckState(d, "game-over-romance");

    ASSERT_TRUE(d.Tap("btnReturnToMainMenu"));
    d.Frames(2);
    ASSERT_TRUE(d.Tap("btnAchievements"));
    for (const auto& [tab, button] : {std::pair{"career", "btnAchieveCareer"}, std::pair{"love", "btnAchieveLove"},
                                      std::pair{"other", "btnAchieveOther"}}) {
        ASSERT_TRUE(d.Tap(button));
        CheckState(d, std::string("achievements-") + tab);
    }
}

}  // namespace

namespace {

using test::DayScreenDriver;

class PayDayShots : public test::ScreenShotTest {
protected:
    // The night before the first pay day, continued from the menu and played to the next
    // morning: the day summary (where `atSummary` looks), then the review.
    void PlayToPayDay(DayScreenDriver& d, const std::function<void()>& atSummary = [] {})
    {
        d.ContinueFromTheMenu();
        ASSERT_EQ(d.Text("eventTitleText"), "收拾桌子");
        d.Answer();
        ASSERT_TRUE(d.Visible("daySummaryPanel"));
        atSummary();
        ASSERT_TRUE(d.Tap("btnNextDay"));
        d.Frames(2);
    }

    // The evening's evaluation moves the performance a little before the review reads it.
    static game::SaveData NightBeforePayDay(int performance, int excellentCount)
    {
        game::SaveData save = DayScreenDriver::SavedOn(30, 22, 0, "night_tidy", "在家");
        save.performance = performance;
        save.excellentCount = excellentCount;
        return save;
    }
};

TEST_F(PayDayShots, TheMenuWithASaveThePayDayAndTheDaySummaryFitThePhone)
{
    const DayScreenDriver::Profile phone = DayScreenDriver::NewProfile();
    DayScreenDriver::StoreSave(phone, NightBeforePayDay(150, 0));
    DayScreenDriver d("evening", DayScreenDriver::Start::MainMenu, phone);
    EXPECT_EQ(d.Text("mainMenuHintText"), "第 30 天 22:00");
    CheckState(d, "menu-with-save");

    PlayToPayDay(d, [&] { CheckState(d, "day-summary"); });
    if (d.Visible("calendarPanel")) {
        ASSERT_TRUE(d.Tap("btnCalendarClose"));
    }
    ASSERT_EQ(d.Text("eventTitleText"), "发薪日 💰");
    // One button: the slip is taken, not answered.
    EXPECT_TRUE(d.Visible("btnYes"));
    EXPECT_FALSE(d.Visible("btnNo"));
    CheckState(d, "pay-day");
}

TEST_F(PayDayShots, APromotionAndAFiringEachFitThePhone)
{
    const struct {
        const char* state;
        int performance;
        int excellentCount;
        const char* ending;
    } reviews[] = {
        {"game-over-promotion", 300, 11, "Promotion"},
        {"game-over-fired", -50, 0, "Fired_Month2"},
    };
    for (const auto& r : reviews) {
        SCOPED_TRACE(r.state);
        const DayScreenDriver::Profile phone = DayScreenDriver::NewProfile();
        DayScreenDriver::StoreSave(phone, NightBeforePayDay(r.performance, r.excellentCount));
        DayScreenDriver d("evening", DayScreenDriver::Start::MainMenu, phone);
        PlayToPayDay(d);
        if (d.Visible("calendarPanel")) {
            ASSERT_TRUE(d.Tap("btnCalendarClose"));
        }
        ASSERT_TRUE(d.Visible("gameOverPanel"));
        EXPECT_NE(d.Stored("ach_endings").find(r.ending), std::string::npos) << d.Stored("ach_endings");
        d.Send({{"cmd", "seconds"}, {"s", 3}});  // the celebration has run its course
        CheckState(d, r.state);
    }
}

}  // namespace
