// Escape, the phone's back gesture, on every panel through the driver: it closes what has a
// way out (the calendar page, a result, the heads-up menu, the save slots in both modes, the
// achievements screen) and leaves the rest as it is: it never answers a card or a question, so
// it never resigns and never starts a new game over a save.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DayScreenDriver.h"
#include "support/CaseName.h"

namespace {

using test::DayScreenDriver;
using test::PrintTo;

struct EscapeCase {
    std::string name;
    bool stored;                      // a game saved before: the menu offers to continue it
    DayScreenDriver::Start start;
    std::vector<std::string> taps;    // to the panel
    std::string panel;                // shown before Escape
    bool closes;                      // Escape hides it
    std::string after;                // shown after Escape
};

class Escape : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(Escape, ClosesWhatHasAWayOutAndNothingElse)
{
    const EscapeCase& c = GetParam();
    const DayScreenDriver::Profile phone = DayScreenDriver::NewProfile();
    if (c.stored) DayScreenDriver::StoreSave(phone, DayScreenDriver::SavedOn(3, 10, 0, "review", "在公司"));
    DayScreenDriver d("evening", c.start, phone);
    for (const std::string& tap : c.taps) ASSERT_TRUE(d.Tap(tap)) << tap;
    ASSERT_TRUE(d.Visible(c.panel));
    const std::string saved = d.SavedGame();

    EXPECT_EQ(d.Key("escape"), "");
    d.Frames(2);  // a closed result hands its answer on a frame later

    EXPECT_EQ(d.Visible(c.panel), !c.closes);
    EXPECT_TRUE(d.Visible(c.after)) << c.after;
    EXPECT_FALSE(d.Visible("gameOverPanel"));
    if (!c.closes) {
        EXPECT_EQ(d.SavedGame(), saved) << "nothing was answered";
    }
}

using Start = DayScreenDriver::Start;

INSTANTIATE_TEST_SUITE_P(
    Screens, Escape,
    ::testing::Values(
        EscapeCase{"Card", false, Start::FirstCard, {}, "eventPanel", false, "eventPanel"},
        EscapeCase{"CalendarPage", false, Start::MainMenu, {"btnStartGame", "btnSkipCG"}, "calendarPanel", true,
                   "eventPanel"},
        EscapeCase{"Result", false, Start::FirstCard, {"btnYes"}, "resultPanel", true, "eventPanel"},
        EscapeCase{"SaveSlotsToSave", false, Start::FirstCard, {"btnHudMenu", "btnSave"}, "saveSlotPanel", true,
                   "eventPanel"},
        EscapeCase{"HudMenu", false, Start::FirstCard, {"btnHudMenu"}, "hudMenuPanel", true, "eventPanel"},
        EscapeCase{"SaveSlotsToLoad", true, Start::MainMenu, {"btnContinue"}, "saveSlotPanel", true, "mainMenuPanel"},
        EscapeCase{"Achievements", false, Start::MainMenu, {"btnAchievements"}, "achievementsPanel", true,
                   "mainMenuPanel"},
        EscapeCase{"ResignQuestion", false, Start::FirstCard, {"btnHudMenu", "btnResign"}, "continueConfirmPanel",
                   false,
                   "continueConfirmPanel"},
        EscapeCase{"StartOverQuestion", true, Start::MainMenu, {"btnStartGame"}, "continueConfirmPanel", false,
                   "continueConfirmPanel"},
        EscapeCase{"MainMenu", false, Start::MainMenu, {}, "mainMenuPanel", false, "mainMenuPanel"}),
    CaseName{});

}  // namespace
