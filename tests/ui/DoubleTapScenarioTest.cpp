// A quick double tap through the driver: the second tap, 100 ms after the first and on the
// same pixel, lands on a button of the panel the first one opened, and that panel, just
// shown, ignores it. Once the panel has settled, a tap there works as ever, on a result's
// text as well as on its button.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DayScreenDriver.h"
#include "support/CaseName.h"

namespace {

using test::DayScreenDriver;
using test::PrintTo;

struct DoubleTapCase {
    std::string name;
    DayScreenDriver::Start start;
    std::vector<std::string> before;  // taps that reach the moment
    std::string first;                // the button the first tap clicks
    std::string at;                   // whose centre both taps hit (read before any tap)
    std::string under;                // the button the second tap finds there
    std::string stillShown;           // what the player must still see after it
};

class DoubleTap : public ::testing::TestWithParam<DoubleTapCase> {};

TEST_P(DoubleTap, TheSecondTapDoesNothing)
{
    const DoubleTapCase& c = GetParam();
    DayScreenDriver d("day", c.start);
    if (c.start == DayScreenDriver::Start::MainMenu) {
        ASSERT_TRUE(d.Tap("btnStartGame"));
    }
    const nlohmann::json rect = d.Read(c.at).at("rect");
    const nlohmann::json pixel{{"x", rect[0].get<int>() + rect[2].get<int>() / 2},
                               {"y", rect[1].get<int>() + rect[3].get<int>() / 2}};
    for (const std::string& tap : c.before) ASSERT_TRUE(d.Tap(tap)) << tap;

    nlohmann::json tap{{"cmd", "tap"}, {"x", pixel["x"]}, {"y", pixel["y"]}};
    ASSERT_EQ(d.Send(tap).value("clicked", nlohmann::json()), c.first);
    d.Frames(5);  // with the tap's own frame, 100 ms at 60 frames a second

    tap["wait"] = false;
    const nlohmann::json second = d.Send(tap);
    EXPECT_EQ(second.value("hit", std::string()), c.under);
    EXPECT_TRUE(second.at("clicked").is_null());
    EXPECT_TRUE(d.Visible(c.stillShown));

    tap.erase("wait");
    EXPECT_EQ(d.Send(tap).value("clicked", nlohmann::json()), c.under) << "a tap after the panel settled";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, DoubleTap,
    ::testing::Values(
        // The result would close before it was read.
        DoubleTapCase{"OnAChoice", DayScreenDriver::Start::FirstCard, {}, "btnYes", "btnYes", "btnCloseResult",
                      "resultPanel"},
        // The next card would be answered unseen.
        DoubleTapCase{"OnAResultsClose", DayScreenDriver::Start::FirstCard, {"btnYes"}, "btnCloseResult", "btnYes",
                      "btnYes", "eventPanel"},
        // The first petition page would be skipped.
        DoubleTapCase{"OnTheIntroductionsFirstPage", DayScreenDriver::Start::MainMenu, {},
                      "btnLetterSend", "btnLetterSend", "btnPetition1Next", "petitionPanel1"}),
    CaseName{});

// Reading and going on is one tap: a tap on the result's text closes it, once it has settled.
TEST(TapAnywhere, AResultClosesWithATapOnItsText)
{
    DayScreenDriver d("day", DayScreenDriver::Start::FirstCard);
    ASSERT_TRUE(d.Tap("btnYes"));
    const nlohmann::json rect = d.Read("resultDesText").at("rect");
    nlohmann::json tap{{"cmd", "tap"},
                       {"x", rect[0].get<int>() + rect[2].get<int>() / 2},
                       {"y", rect[1].get<int>() + rect[3].get<int>() / 4},
                       {"wait", false}};
    EXPECT_TRUE(d.Send(tap).at("clicked").is_null()) << "the tap that showed it is still under the finger";
    tap.erase("wait");
    EXPECT_EQ(d.Send(tap).value("clicked", nlohmann::json()), "btnCloseResult");
    d.Frames(3);
    EXPECT_FALSE(d.Visible("resultPanel"));
}

// Escape, the back gesture, is guarded as a tap is: 100 ms after a panel appears it leaves it
// open, once the panel has settled it closes it.
TEST(DoubleTap, AQuickEscapeLeavesAPanelThatJustAppeared)
{
    for (const auto& [opener, panel] : {std::pair{"btnYes", "resultPanel"}, std::pair{"btnHudMenu", "hudMenuPanel"}}) {
        SCOPED_TRACE(panel);
        DayScreenDriver d("day", DayScreenDriver::Start::FirstCard);
        ASSERT_TRUE(d.Tap(opener));
        d.Frames(5);
        d.Send({{"cmd", "key"}, {"key", "escape"}, {"wait", false}});
        EXPECT_TRUE(d.Visible(panel));
        d.Key("escape");
        d.Frames(2);  // a closed result hands its answer on a frame later
        EXPECT_FALSE(d.Visible(panel));
    }
}

}  // namespace
