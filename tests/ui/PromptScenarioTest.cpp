// The questions asked before an event and at the end of a work day, through the driver on a
// stored game: each low-stat warning with both of its answers, the sleep check late at night,
// the settlement's notices one after the other, and a failing day that ends the run.

#include <gtest/gtest.h>

#include "DayScreenDriver.h"

namespace {

using test::DayScreenDriver;

TEST(PromptScenario, EachLowStatWarningOffersItsFixOrCarriesOn)
{
    const DayScreenDriver::Profile phone = DayScreenDriver::NewProfile();
    game::SaveData save = DayScreenDriver::SavedOn(2, 10, 0, "desk", "在公司");
    save.power = 15;
    DayScreenDriver::StoreSave(phone, save);
    DayScreenDriver d("evening", DayScreenDriver::Start::MainMenu, phone);
    d.ContinueFromTheMenu();
    ASSERT_EQ(d.Text("eventTitleText"), "改需求");

    // Each card leaves one vital stat low for the next request; the fix of the one before
    // brings it about, so the three warnings come one after the other.
    const struct {
        const char* title;
        const char* text;
        const char* confirm;
        const char* answer;
        const char* cardAfter;
    } steps[] = {
        {"体力警报", "当前体力过低，需要找点吃的补充一下。", "找点吃的", "btnConfirmContinue", "便利店"},
        {"健康警报", "当前健康过低，建议去买点药恢复一下。", "去买药", "btnCancelContinue", "修bug"},
        {"精力警报", "当前精力过低，需要休息放松一下。", "放松一下", "btnConfirmContinue", "天台"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.title);
        d.Answer();
        ASSERT_TRUE(d.Visible("continueConfirmPanel"));
        EXPECT_EQ(d.Text("continueConfirmTitle"), s.title);
        EXPECT_EQ(d.Text("continueConfirmText"), s.text);
        EXPECT_FALSE(d.Visible("continueConfirmTips"));
        EXPECT_EQ(d.Text("continueConfirmBtnLabel"), s.confirm);
        EXPECT_TRUE(d.Visible("btnCancelContinue"));
        EXPECT_EQ(d.Text("continueConfirmCancelLabel"), "不管了");
        EXPECT_FALSE(d.Tap("btnHudMenu"));  // the question covers the heads-up display
        ASSERT_TRUE(d.Tap(s.answer));
        EXPECT_FALSE(d.Visible("continueConfirmPanel"));
        EXPECT_EQ(d.Text("eventTitleText"), s.cardAfter);
    }
}

// One rule for the question and for the fix card behind it: at 20 the question comes, and it
// names the stat whose card follows, not the lowest one.
TEST(PromptScenario, TheQuestionComesAtTwentyAndNamesTheStatWhoseFixFollows)
{
    const struct {
        const char* name;
        int power, health;
        const char* title;
        const char* fix;
    } cases[] = {
        {"HealthAtTwenty", 80, 20, "健康警报", "医务室"},
        {"StaminaLowHealthLower", 18, 10, "体力警报", "便利店"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DayScreenDriver::Profile phone = DayScreenDriver::NewProfile();
        game::SaveData save = DayScreenDriver::SavedOn(2, 10, 0, "desk", "在公司");
        save.power = c.power;
        save.health = c.health;
        DayScreenDriver::StoreSave(phone, save);
        DayScreenDriver d("evening", DayScreenDriver::Start::MainMenu, phone);
        d.ContinueFromTheMenu();
        ASSERT_EQ(d.Text("eventTitleText"), "改需求");

        d.Answer();
        ASSERT_TRUE(d.Visible("continueConfirmPanel"));
        EXPECT_EQ(d.Text("continueConfirmTitle"), c.title);
        ASSERT_TRUE(d.Tap("btnConfirmContinue"));
        EXPECT_EQ(d.Text("eventTitleText"), c.fix);
    }
}

TEST(PromptScenario, PastElevenTheBedtimeEventWaitsBehindTheSleepCheck)
{
    const DayScreenDriver::Profile phone = DayScreenDriver::NewProfile();
    DayScreenDriver::StoreSave(phone, DayScreenDriver::SavedOn(2, 22, 40, "night_game", "在家"));
    DayScreenDriver d("evening", DayScreenDriver::Start::MainMenu, phone);
    d.ContinueFromTheMenu();
    d.Answer();

    ASSERT_TRUE(d.Visible("continueConfirmPanel"));
    EXPECT_EQ(d.Text("continueConfirmTitle"), "夜深了");
    EXPECT_EQ(d.Text("continueConfirmText"), "时间已到深夜，该休息了。");
    EXPECT_EQ(d.Text("continueConfirmBtnLabel"), "去睡觉");
    EXPECT_FALSE(d.Visible("btnCancelContinue"));  // bedtime is not up for debate
    EXPECT_EQ(d.Key("escape"), "");
    EXPECT_TRUE(d.Visible("continueConfirmPanel"));
    ASSERT_TRUE(d.Tap("btnConfirmContinue"));
    EXPECT_FALSE(d.Visible("continueConfirmPanel"));
    EXPECT_EQ(d.Text("eventTitleText"), "关灯");

    // The panel's next question finds its cancel button back.
    ASSERT_TRUE(d.Tap("btnHudMenu"));
    ASSERT_TRUE(d.Tap("btnResign"));
    EXPECT_TRUE(d.Visible("btnCancelContinue"));
    EXPECT_EQ(d.Text("continueConfirmCancelLabel"), "坚持辞职");
    ASSERT_TRUE(d.Tap("btnConfirmContinue"));
    EXPECT_EQ(d.Text("eventTitleText"), "关灯");
}

TEST(PromptScenario, AFirstGoodDayPaysThenNotifiesThenGoesOnWithTheEvening)
{
    // Before 22:00 the evening goes on to dinner, from then on to the sleep check.
    const struct {
        int hour, minute;
        const char* evening;
    } cases[] = {{18, 30, "晚饭"}, {21, 50, "还在公司"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.evening);
        const DayScreenDriver::Profile phone = DayScreenDriver::NewProfile();
        game::SaveData save = DayScreenDriver::SavedOn(2, c.hour, c.minute, "wrap_up", "在公司");
        save.workStatus = 80;
        save.workQuality = 80;
        save.outstandingCount = 1;
        DayScreenDriver::StoreSave(phone, save);
        DayScreenDriver d("evening", DayScreenDriver::Start::MainMenu, phone);
        d.ContinueFromTheMenu();
        d.Answer();

        ASSERT_TRUE(d.Visible("offWorkPanel"));
        EXPECT_EQ(d.Text("offWorkSummaryText"), "良好");
        EXPECT_EQ(d.Text("offWorkBaseSalaryText"), "基础工资：¥100");
        EXPECT_EQ(d.Text("offWorkBonusSalaryText"), "绩效工资：¥20");
        EXPECT_EQ(d.Text("offWorkTotalSalaryText"), "合计工资：¥120");
        EXPECT_EQ(d.Text("offWorkMoneyChangeText"), "当前金钱：¥500 + ¥120 = ¥620");
        ASSERT_TRUE(d.Tap("btnOffWorkConfirm"));

        EXPECT_EQ(d.Text("continueConfirmTitle"), "涨薪了！");
        EXPECT_EQ(d.Text("continueConfirmText"), "第一次获得良好评级，日薪+20！表现不错，继续加油。");
        EXPECT_FALSE(d.Visible("btnCancelContinue"));
        ASSERT_TRUE(d.Tap("btnConfirmContinue"));
        EXPECT_EQ(d.Text("continueConfirmTitle"), "成就解锁！（2项）");
        EXPECT_EQ(d.RichText("continueConfirmText"),
                  "• <b>日薪破百</b>：日薪首次达到110\n• <b>初露锋芒</b>：首次获得卓越评价");
        ASSERT_TRUE(d.Tap("btnConfirmContinue"));
        EXPECT_FALSE(d.Visible("continueConfirmPanel"));
        EXPECT_EQ(d.Text("eventTitleText"), c.evening);
        const std::string unlocked = d.Stored("ach_endings");
        for (const char* id : {"Salary_Good", "Other_DS110", "Other_OC1"}) {
            EXPECT_NE(unlocked.find(id), std::string::npos) << id << " in " << unlocked;
        }
    }
}

TEST(PromptScenario, AFailingDayEndsTheRunWithoutAnyPopUp)
{
    const DayScreenDriver::Profile phone = DayScreenDriver::NewProfile();
    game::SaveData save = DayScreenDriver::SavedOn(1, 18, 0, "wrap_up", "在公司");
    save.workStatus = 30;
    save.workQuality = 30;
    save.outstandingCount = 1;  // unlocks its achievement, which only a passing day shows
    DayScreenDriver::StoreSave(phone, save);
    DayScreenDriver d("evening", DayScreenDriver::Start::MainMenu, phone);
    d.ContinueFromTheMenu();
    d.Answer();

    EXPECT_EQ(d.Text("offWorkSummaryText"), "不合格");
    ASSERT_TRUE(d.Tap("btnOffWorkConfirm"));
    EXPECT_FALSE(d.Visible("continueConfirmPanel"));
    ASSERT_TRUE(d.Visible("gameOverPanel"));
    EXPECT_TRUE(d.SavedGame().empty());
    const std::string unlocked = d.Stored("ach_endings");
    EXPECT_NE(unlocked.find("Fired_Day1"), std::string::npos) << unlocked;
    EXPECT_NE(unlocked.find("Other_OC1"), std::string::npos) << unlocked;
}

}  // namespace
