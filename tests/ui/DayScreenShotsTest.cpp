// Screenshots of the day screen's states at the reference and a tall phone size, each checked
// as every screenshot of the screens is.

#include <gtest/gtest.h>

#include "DayScreenDriver.h"
#include "ScreenShotTest.h"

namespace {

using test::DayScreenDriver;

class ScreenShots : public test::ScreenShotTest {
protected:
    explicit ScreenShots(const std::string& fixture) : d(fixture) {}

    void CheckState(const std::string& state) { ScreenShotTest::CheckState(d, state); }


    DayScreenDriver d;
};

class DayScreenShots : public ScreenShots {
protected:
    DayScreenShots() : ScreenShots("day") {}
};

class BadContentShots : public ScreenShots {
protected:
    BadContentShots() : ScreenShots("bad") {}
};

class EndingShots : public ScreenShots {
protected:
    EndingShots() : ScreenShots("ending") {}
};

TEST_F(DayScreenShots, EveryStateOfTheDayFitsThePhone)
{
    d.Answer();  // alarm
    d.Answer();  // commute
    d.Answer();  // punch-in
    ASSERT_TRUE(d.Visible("npcInfoPanel"));  // the colleague met here
    CheckState("colleague");
    ASSERT_TRUE(d.Tap("npcInfoCloseBtn"));
    ASSERT_EQ(d.Text("eventTitleText"), "写策划案");
    ASSERT_TRUE(d.Visible("eventNpcNameText"));
    ASSERT_TRUE(d.Visible("btnYesMoney"));
    CheckState("card");

    ASSERT_TRUE(d.Tap("btnYes"));
    ASSERT_EQ(d.Children("changeContainer"), 5u);
    CheckState("preview");
    ASSERT_TRUE(d.Tap("btnCloseResult"));
    d.Frames(1);

    d.Answer();  // lunch
    ASSERT_TRUE(d.Tap("btnRandom"));
    ASSERT_TRUE(d.Visible("resultText"));
    CheckState("fortune");
    ASSERT_TRUE(d.Tap("btnCloseResult"));
    ASSERT_TRUE(d.Tap("btnCloseResult"));  // the automatic coffee
    d.Frames(1);

    ASSERT_TRUE(d.Tap("btnNo"));
    ASSERT_TRUE(d.Visible("specialResultPanel"));
    CheckState("special");
    ASSERT_TRUE(d.Tap("btnCloseSpecialResult"));

    // The weekly report's yes fails its check: what went wrong, under the choice tried.
    ASSERT_TRUE(d.Tap("btnYes"));
    ASSERT_EQ(d.Text("resultDesText"), "写崩了");
    CheckState("failed-check");
    ASSERT_TRUE(d.Tap("btnCloseResult"));
    d.Frames(1);
    d.Answer();  // clocking off
    ASSERT_TRUE(d.Tap("btnCloseResult"));  // work summary
    d.Frames(1);
    ASSERT_TRUE(d.Visible("offWorkPanel"));
    CheckState("settlement");
    ASSERT_TRUE(d.Tap("btnOffWorkConfirm"));
    ASSERT_EQ(d.Text("continueConfirmTitle"), "涨薪了！");
    CheckState("salary-notice");
    ASSERT_TRUE(d.Tap("btnConfirmContinue"));
    CheckState("achievement-popup");
    ASSERT_TRUE(d.Tap("btnConfirmContinue"));
    d.Frames(1);
    ASSERT_TRUE(d.Visible("daySummaryPanel"));
    CheckState("summary");
}

TEST_F(BadContentShots, OverlongTextsShrinkOrTakeRoomInsteadOfBeingCut)
{
    d.Answer();
    ASSERT_EQ(d.Text("eventTitleText").rfind("这是一个长得离谱", 0), 0u);
    CheckState("long-card");
    // At the reference size the card makes room for the text: the colleague strip's place and
    // part of the picture's, so the box holds the whole text.
    d.Send({{"cmd", "resize"}, {"width", 720}, {"height", 1280}});
    EXPECT_LT(d.Read("eventImage")["reference"][3].get<float>(), 360.0f);
    EXPECT_LE(d.Read("eventDescText")["reference"][3].get<float>(), d.Read("eventDescScroll")["reference"][3].get<float>());
}

}  // namespace

namespace {

TEST_F(EndingShots, TheGameOverPanelFitsThePhone)
{
    d.Answer();
    ASSERT_TRUE(d.Visible("gameOverPanel"));
    CheckState("game-over");
}

}  // namespace
