// A workday played through the driver on a fixture table: what the named widgets read at
// each step, that a choice changes nothing until its result panel closes and is saved one
// frame after, and that bad content is shown without a crash.

#include <gtest/gtest.h>

#include "DayScreenDriver.h"

namespace {

using test::DayScreenDriver;

TEST(DayScreenScenario, AWorkdayFromTheAlarmToTheDaySummary)
{
    DayScreenDriver d("day");

    // The alarm: both choices with their time costs; no money changes hands.
    EXPECT_TRUE(d.Visible("eventPanel"));
    EXPECT_EQ(d.Text("eventTitleText"), "闹钟");
    EXPECT_EQ(d.Text("eventDescText"), "闹钟响了第三遍。");
    EXPECT_EQ(d.Text("btnYesLabel"), "起床");
    EXPECT_EQ(d.Text("btnYesTime"), "⏰20min");
    EXPECT_FALSE(d.Visible("btnYesMoney"));
    EXPECT_EQ(d.Text("btnNoLabel"), "再睡会");
    EXPECT_EQ(d.Text("btnNoTime"), "⏰30min");
    EXPECT_FALSE(d.Visible("btnRandom"));
    EXPECT_FALSE(d.Visible("specialEventIcon"));
    EXPECT_EQ(d.Text("timeText"), "08:00");
    EXPECT_EQ(d.Text("siteText"), "在家");
    EXPECT_EQ(d.Text("statBar0Label"), "体力");
    EXPECT_EQ(d.Text("statBar0Value"), "50");
    EXPECT_EQ(d.Text("salaryText"), "8000");

    // Key 1 takes the first choice; the preview shows stamina falling, nothing is applied yet.
    EXPECT_EQ(d.Key("1"), "btnYes");
    EXPECT_FALSE(d.Visible("eventPanel"));
    EXPECT_TRUE(d.Visible("resultPanel"));
    EXPECT_EQ(d.Text("resultTitleText"), "起床");
    EXPECT_EQ(d.Text("resultDesText"), "闹钟响了第三遍。");  // the option has no text of its own
    EXPECT_EQ(d.Text("hungerOldText"), "50");
    EXPECT_EQ(d.Text("hungerDeltaText"), "-5");
    EXPECT_EQ(d.Text("hungerNewText"), "45");
    EXPECT_FALSE(d.Visible("moodDeltaText"));
    EXPECT_EQ(d.Text("currentTimeText"), "08:00");
    EXPECT_EQ(d.Text("deltaText"), "⏰ +20min");
    EXPECT_EQ(d.Text("statBar0Value"), "50");
    EXPECT_EQ(d.Key("2"), "");  // the card is gone: its keys do nothing

    // Enter closes the panel; the choice goes through one frame later.
    EXPECT_EQ(d.Key("enter"), "btnCloseResult");
    EXPECT_FALSE(d.Visible("resultPanel"));
    d.Frames(1);

    // The commute: a fare on the only choice, the other one absent.
    EXPECT_EQ(d.Text("eventTitleText"), "通勤");
    EXPECT_EQ(d.Text("siteText"), "在路上");
    EXPECT_EQ(d.Text("btnYesMoney"), "💰-4 元");
    EXPECT_FALSE(d.Visible("btnNo"));
    EXPECT_EQ(d.Text("statBar0Value"), "45");
    EXPECT_EQ(d.Text("timeText"), "08:20");
    ASSERT_TRUE(d.Tap("btnYes"));
    EXPECT_EQ(d.Children("changeContainer"), 1u);  // the money row
    ASSERT_TRUE(d.Tap("btnCloseResult"));
    d.Frames(1);

    // Punch-in on time.
    EXPECT_EQ(d.Text("eventTitleText"), "准时打卡");
    EXPECT_EQ(d.Text("siteText"), "在公司");
    ASSERT_TRUE(d.Tap("btnYes"));
    ASSERT_TRUE(d.Tap("btnCloseResult"));
    d.Frames(1);

    // A colleague met here for the first time is introduced before the card that brings them.
    EXPECT_TRUE(d.Visible("npcInfoPanel"));
    EXPECT_FALSE(d.Visible("eventPanel"));
    EXPECT_FALSE(d.Text("npcInfoNameText").empty());
    d.Key("escape");  // the back gesture closes it like its button
    EXPECT_FALSE(d.Visible("npcInfoPanel"));

    // The work card with that colleague.
    EXPECT_EQ(d.Text("eventTitleText"), "写策划案");
    EXPECT_TRUE(d.Visible("eventNpcPic"));
    EXPECT_FALSE(d.Text("eventNpcNameText").empty());
    EXPECT_NE(d.RichText("eventNpcRelationText").find("/100</color>"), std::string::npos);
    EXPECT_EQ(d.Text("btnYesMoney"), "💰-50 元");
    EXPECT_EQ(d.Text("btnYesTime"), "⏰180min");
    EXPECT_EQ(d.Text("btnNoTime"), "⏰60min");
    const std::string savedBefore = d.SavedGame();
    ASSERT_FALSE(savedBefore.empty());

    // Two quick taps on the choice count once: the second finds the card gone.
    ASSERT_TRUE(d.Tap("btnYes"));
    EXPECT_FALSE(d.Tap("btnYes"));
    EXPECT_EQ(d.Text("resultDesText"), "你写到手腕发酸。");
    // Work, money, other and colleague rows in that order; stamina on the life block.
    EXPECT_EQ(d.RowNames("changeContainer"),
              (std::vector<std::string>{"工作进度", "工作质量", "金钱", "幸运", d.Text("eventNpcNameText")}));
    EXPECT_EQ(d.Text("hungerDeltaText"), "-10");
    EXPECT_EQ(d.Text("statBar3Value"), "0");
    d.Frames(5);
    EXPECT_EQ(d.Text("statBar3Value"), "0");
    EXPECT_EQ(d.SavedGame(), savedBefore);

    // Closed twice: the second close has no panel to close.
    ASSERT_TRUE(d.Tap("btnCloseResult"));
    EXPECT_FALSE(d.Tap("btnCloseResult"));
    EXPECT_EQ(d.SavedGame(), savedBefore);
    d.Frames(1);
    EXPECT_EQ(d.Text("statBar3Value"), "50");
    EXPECT_NE(d.SavedGame(), savedBefore);

    // Noon at the office brings lunch in front of the chained event.
    EXPECT_EQ(d.Text("eventTitleText"), "午饭");
    EXPECT_EQ(d.Text("timeText"), "12:00");
    ASSERT_TRUE(d.Tap("btnYes"));
    ASSERT_TRUE(d.Tap("btnCloseResult"));
    d.Frames(1);

    // The fortune: one roll button, the result in the free text line.
    EXPECT_EQ(d.Text("eventTitleText"), "求签");
    EXPECT_TRUE(d.Visible("btnRandom"));
    EXPECT_FALSE(d.Visible("btnYes"));
    EXPECT_FALSE(d.Visible("btnNo"));
    ASSERT_TRUE(d.Tap("btnRandom"));
    EXPECT_TRUE(d.Visible("resultPanel"));
    const std::string fortune = d.Text("resultTitleText");
    EXPECT_FALSE(fortune.empty());
    EXPECT_TRUE(d.Visible("resultText"));
    EXPECT_EQ(d.Text("resultText").rfind(fortune + "\n\n", 0), 0u) << d.Text("resultText");
    EXPECT_FALSE(d.Visible("lifeStatDisplay"));
    EXPECT_FALSE(d.Visible("timeClockDisplay"));
    EXPECT_EQ(d.Children("changeContainer"), 0u);
    const std::string savedAtFortune = d.SavedGame();
    ASSERT_TRUE(d.Tap("btnCloseResult"));

    // The automatic event that follows opens no card; it is applied without a save.
    EXPECT_FALSE(d.Visible("eventPanel"));
    EXPECT_TRUE(d.Visible("resultPanel"));
    EXPECT_TRUE(d.Visible("lifeStatDisplay"));
    EXPECT_EQ(d.Text("resultTitleText"), "自动续杯");
    EXPECT_EQ(d.Text("resultDesText"), "咖啡机自己给你续了一杯。");
    const std::string timeBeforeCoffee = d.Text("timeText");
    d.Key("escape");
    EXPECT_FALSE(d.Visible("resultPanel"));
    d.Frames(1);
    EXPECT_NE(d.Text("timeText"), timeBeforeCoffee);
    EXPECT_EQ(d.SavedGame(), savedAtFortune);

    // A special event answered with no: the special panel holds the no option's rows.
    EXPECT_EQ(d.Text("eventTitleText"), "老板来电");
    EXPECT_TRUE(d.Visible("specialEventIcon"));
    EXPECT_EQ(d.Key("2"), "btnNo");
    EXPECT_TRUE(d.Visible("specialResultPanel"));
    EXPECT_FALSE(d.Visible("resultPanel"));
    EXPECT_EQ(d.Text("specialResultTitleText"), "装没看见");
    EXPECT_EQ(d.Text("specialResultDescText"), "电话响了很久，终于停了。");
    EXPECT_EQ(d.Children("specialChangeContainer"), 2u);  // luck and the colleague; energy is not a row
    const std::string energyBefore = d.Text("statBar1Value");
    EXPECT_EQ(d.Key("space"), "btnCloseSpecialResult");
    EXPECT_FALSE(d.Visible("specialResultPanel"));
    EXPECT_EQ(std::stoi(d.Text("statBar1Value")), std::stoi(energyBefore) - 5);

    // A yes whose condition fails tells what went wrong under the choice that was tried, never
    // the normal result nor the card's question again.
    EXPECT_EQ(d.Text("eventTitleText"), "周报");
    const std::string progressBefore = d.Text("statBar3Value");
    ASSERT_TRUE(d.Tap("btnYes"));
    EXPECT_EQ(d.Text("resultTitleText"), "一小时写完");
    EXPECT_EQ(d.Text("resultDesText"), "写崩了");
    EXPECT_EQ(d.Text("moodDeltaText"), "-5");
    EXPECT_FALSE(d.Visible("deltaText"));  // a failure costs no time on the clock face
    ASSERT_TRUE(d.Tap("btnCloseResult"));
    d.Frames(1);
    EXPECT_EQ(d.Text("statBar3Value"), progressBefore);

    // Clocking off opens the work summary; closing it ends the day.
    EXPECT_EQ(d.Text("eventTitleText"), "下班");
    ASSERT_TRUE(d.Tap("btnYes"));
    ASSERT_TRUE(d.Tap("btnCloseResult"));
    d.Frames(1);
    EXPECT_TRUE(d.Visible("resultPanel"));
    EXPECT_EQ(d.Text("resultTitleText"), "工作完成度");
    EXPECT_EQ(d.Text("resultDesText"), "今日工作完成度: " + progressBefore + "/100，未达标");
    EXPECT_FALSE(d.Visible("tipsText"));
    // The summary comes after the clocking-off card's time: its clock is the one at the top,
    // not the card's preview left behind.
    EXPECT_EQ(d.Text("currentTimeText"), d.Text("timeText"));
    EXPECT_FALSE(d.Visible("deltaText"));
    EXPECT_FALSE(d.Visible("btnYes"));
    ASSERT_TRUE(d.Tap("btnCloseResult"));
    d.Frames(1);

    // The settlement grades the day (50 progress, 85 quality: 合格) and pays on confirm; the
    // first passing grade raises the wage, which unlocks the wage achievement after it.
    EXPECT_TRUE(d.Visible("offWorkPanel"));
    EXPECT_EQ(d.Text("offWorkSummaryText"), "合格");
    EXPECT_EQ(d.Text("offWorkBaseSalaryText"), "基础工资：¥100");
    EXPECT_EQ(d.Text("offWorkBonusSalaryText"), "绩效工资：¥0");
    EXPECT_EQ(d.Text("offWorkTotalSalaryText"), "合计工资：¥100");
    EXPECT_EQ(d.Text("offWorkMoneyChangeText"), "当前金钱：¥31 + ¥100 = ¥131");
    EXPECT_EQ(d.Children("offWorkRatingContainer"), 1u);
    ASSERT_TRUE(d.Tap("btnOffWorkConfirm"));
    EXPECT_FALSE(d.Tap("btnOffWorkConfirm"));  // paid once
    EXPECT_EQ(d.Text("statBar7Value"), "131");
    EXPECT_EQ(d.Text("continueConfirmTitle"), "涨薪了！");
    EXPECT_EQ(d.Text("continueConfirmText"), "第一次工作合格，居然涨工资了！日薪+10，以后要更努力了。");
    EXPECT_FALSE(d.Visible("btnCancelContinue"));
    ASSERT_TRUE(d.Tap("btnConfirmContinue"));
    EXPECT_EQ(d.Text("continueConfirmTitle"), "成就解锁！");
    EXPECT_EQ(d.RichText("continueConfirmText"), "<b>日薪破百</b>\n日薪首次达到110");
    ASSERT_TRUE(d.Tap("btnConfirmContinue"));
    EXPECT_FALSE(d.Visible("continueConfirmPanel"));
    d.Frames(1);

    // The day summary: three life rows, money, the rating and the changed hidden stat (luck).
    EXPECT_TRUE(d.Visible("daySummaryPanel"));
    EXPECT_EQ(d.Text("daySummaryText"), "第 1 天结束");
    EXPECT_EQ(d.Children("daySummaryChangeContainer"), 6u);
    EXPECT_EQ(d.Text("daySummaryYesNoText"), "是 8 / 否 1");
    ASSERT_TRUE(d.Tap("btnNextDay"));
    EXPECT_FALSE(d.Visible("daySummaryPanel"));
    EXPECT_EQ(d.Text("eventTitleText"), "闹钟");
    EXPECT_EQ(d.Text("timeText"), "08:00");
}

TEST(DayScreenScenario, BadContentIsShownWithoutACrash)
{
    DayScreenDriver d("bad");
    ASSERT_TRUE(d.Tap("btnYes"));
    ASSERT_TRUE(d.Tap("btnCloseResult"));
    d.Frames(1);

    // A long title and text, a picture that does not exist, a colleague outside the cast and
    // a stat nobody knows: the card shows, with the default picture and no colleague strip.
    EXPECT_TRUE(d.Visible("eventPanel"));
    EXPECT_EQ(d.Text("eventTitleText").rfind("这是一个长得离谱的事件标题", 0), 0u);
    EXPECT_NE(d.Read("eventImage").value("picture", std::string()).find("Event_default"), std::string::npos);
    EXPECT_FALSE(d.Visible("eventNpcPic"));
    EXPECT_EQ(d.Text("siteText"), "在商场");
    EXPECT_NE(d.Read("siteImage").value("picture", std::string()).find("Site_mall"), std::string::npos);
    ASSERT_TRUE(d.Tap("btnYes"));
    EXPECT_EQ(d.Children("changeContainer"), 2u);  // both unknown and known other stats get a row
    ASSERT_TRUE(d.Tap("btnCloseResult"));
    d.Frames(1);

    // Both options empty: a card nobody can answer, and one warning naming it.
    EXPECT_EQ(d.Text("eventTitleText"), "空白卡片");
    EXPECT_FALSE(d.Visible("btnYes"));
    EXPECT_FALSE(d.Visible("btnNo"));
    EXPECT_FALSE(d.Tap("btnYes"));
    // With no choice on the card the keys reach the heads-up display's buttons instead.
    EXPECT_EQ(d.Key("1"), "btnHudMenu");
    ASSERT_TRUE(d.Tap("btnHudMenuClose"));
    EXPECT_TRUE(d.Visible("eventPanel"));
    const std::string log = d.FinishAndReadLog();
    const std::string warning = "GameUI: event silent_card has no choice with a text";
    const auto first = log.find(warning);
    EXPECT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find(warning, first + 1), std::string::npos);
}

}  // namespace
