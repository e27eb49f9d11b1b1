// Leaving the game at every moment of a day and coming back: each row reaches a moment, the
// game is quit there or killed, launched again on the same phone and continued from the menu.
// What the player then sees must be what the last save point showed: the same panel, card,
// question or summary, the same day, time, site, stats and money, nothing paid twice. A
// moment with no save point of its own comes back as the save point before it. Rows run on
// the evening and the day fixture tables and, where the moment is reached the same way, on
// the shipped content; a row whose game sits in a manual slot continues from that slot.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "DayScreenDriver.h"
#include "core/SaveManager.h"
#include "data/SaveSlotInfo.h"
#include "engine/Json.h"
#include "support/CaseName.h"

namespace {

using test::DayScreenDriver;
using test::PrintTo;

// What the player sees, as far as a continue must give it back.
using Screen = std::map<std::string, std::string>;

const char* const PANELS[] = {"eventPanel",      "resultPanel",    "specialResultPanel", "continueConfirmPanel",
                              "offWorkPanel",    "daySummaryPanel", "gameOverPanel",     "mainMenuPanel",
                              "npcInfoPanel"};
const char* const HUD[] = {"dateText",      "timeText",      "siteText",      "salaryText",    "statBar0Value",
                           "statBar1Value", "statBar2Value", "statBar3Value", "statBar4Value", "statBar5Value",
                           "statBar6Value", "statBar7Value"};

Screen Look(DayScreenDriver& d)
{
    Screen s;
    for (const char* panel : PANELS) {
        if (!d.Visible(panel)) continue;
        s[panel] = "shown";
        if (std::string(panel) == "eventPanel") s["eventTitleText"] = d.Text("eventTitleText");
        if (std::string(panel) == "continueConfirmPanel") s["continueConfirmTitle"] = d.Text("continueConfirmTitle");
        if (std::string(panel) == "daySummaryPanel") s["daySummaryText"] = d.Text("daySummaryText");
        if (std::string(panel) == "offWorkPanel") s["offWorkMoneyChangeText"] = d.Text("offWorkMoneyChangeText");
        if (std::string(panel) == "resultPanel") s["resultTitleText"] = d.Text("resultTitleText");
        if (std::string(panel) == "npcInfoPanel") s["npcInfoNameText"] = d.Text("npcInfoNameText");
    }
    if (d.Visible("hudPanel")) {
        for (const char* label : HUD) s[label] = d.Text(label);
    }
    return s;
}

enum class Leave { Quit, Kill };

struct Moment {
    std::string name;
    std::string content;                 // the fixture folder the game runs on
    std::optional<game::SaveData> save;  // stored before the first launch; none: a new game
    // Taps to the moment. "answer" ("answerNo") answers the card with yes (no) and closes its
    // result; "frame" lets a frame pass; "look" takes what the continue must give back (the
    // last save point before the moment, or what the slot holds).
    std::vector<std::string> steps;
    // A continue that cannot come back to the save point's screen names what comes instead.
    Screen expectInstead;
    int slot = 0;  // the slot every continue of the row takes; 0 the automatic one, where `save` goes
};

std::string SlotButton(int slot) { return slot == 0 ? "slotAutoBtn" : "slot" + std::to_string(slot) + "Btn"; }

void ContinueFrom(DayScreenDriver& d, int slot)
{
    EXPECT_TRUE(d.Tap("btnContinue"));
    EXPECT_TRUE(d.Tap(SlotButton(slot)));
}

game::SaveData Saved(int day, int hour, int minute, const std::string& card, const std::string& site)
{
    return DayScreenDriver::SavedOn(day, hour, minute, card, site);
}

game::SaveData FirstGoodDayAt(const std::string& card)
{
    game::SaveData save = Saved(2, 18, 30, card, "在公司");
    save.workStatus = 80;
    save.workQuality = 80;
    save.outstandingCount = 1;
    return save;
}

game::SaveData Low(game::SaveData save)
{
    save.power = 15;
    return save;
}

game::SaveData AtDayEnd(game::SaveData save)
{
    save.saveState = 1;
    return save;
}

// Saved while the next card was held back, on a request the table no longer has.
game::SaveData HoldingGone(game::SaveData save, const std::string& request)
{
    save.currentEventId.clear();
    save.resumeRequest = request;
    return save;
}

game::SaveData WithPerformance(game::SaveData save, int performance)
{
    save.performance = performance;
    return save;
}

std::vector<Moment> MomentsTable()
{
    const std::vector<std::string> newGame = {"btnStartGame", "btnSkipCG"};
    auto then = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<std::string> toTheIntroduction = {"btnStartGame", "btnSkipCG", "btnCalendarClose",
                                                        "answer",       "answer",    "answer"};
    const std::vector<std::string> toTheFortune = then(toTheIntroduction, {"npcInfoCloseBtn", "answer", "answer"});
    const std::vector<std::string> toTheBossCall =
        then(toTheFortune, {"btnRandom", "btnCloseResult", "btnCloseResult", "frame"});  // past the automatic result
    return {
        {"FirstCalendarPage", "evening", std::nullopt, then(newGame, {"look"}), {}},
        {"ACard", "evening", std::nullopt, then(newGame, {"btnCalendarClose", "answer", "look"}), {}},
        {"AResultOpen", "evening", std::nullopt, then(newGame, {"btnCalendarClose", "answer", "look", "btnYes"}), {}},
        {"ALowStatQuestion", "evening", Low(Saved(2, 10, 0, "desk", "在公司")), {"answer", "look"}, {}},
        {"TheSleepCheck",
         "evening",
         Saved(2, 22, 50, "night_game", "在家"),
         {"answer"},
         {{"eventPanel", "shown"}, {"eventTitleText", "关灯"}}},
        {"TheSettlement", "evening", FirstGoodDayAt("wrap_up"), {"answer", "look"}, {}},
        {"TheSalaryNotice", "evening", FirstGoodDayAt("wrap_up"), {"answer", "look", "btnOffWorkConfirm"}, {}},
        {"AnAchievementPopUp",
         "evening",
         FirstGoodDayAt("wrap_up"),
         {"answer", "look", "btnOffWorkConfirm", "btnConfirmContinue"},
         {}},
        {"Dinner",
         "evening",
         FirstGoodDayAt("wrap_up"),
         {"answer", "btnOffWorkConfirm", "btnConfirmContinue", "btnConfirmContinue", "look"},
         {}},
        {"TheDaySummary", "evening", Saved(2, 18, 40, "dinner", "在公司"), {"answer", "look"}, {}},
        {"AWeekendMorning",
         "evening",
         Saved(5, 10, 0, "review", "在公司"),
         {"answer", "btnNextDay", "btnCalendarClose", "look"},
         {}},
        {"APayDay",
         "evening",
         WithPerformance(Saved(30, 10, 0, "review", "在公司"), 120),
         {"answer", "btnNextDay", "btnCalendarClose"},
         {{"eventPanel", "shown"}, {"eventTitleText", "发薪日的早晨"}}},
        {"AReviewThatEndsTheRun",
         "evening",
         WithPerformance(Saved(30, 10, 0, "review", "在公司"), -1),
         {"answer", "btnNextDay"},
         {{"mainMenuPanel", "shown"}}},
        // The content lost what the save held back: the day goes on as after a removed card.
        {"AHeldRequestTheTableLost",
         "evening",
         HoldingGone(Saved(2, 23, 10, "", "在公司"), "retired_card"),
         {},
         {{"eventPanel", "shown"}, {"eventTitleText", "还在公司"}, {"daySummaryPanel", ""}}},
        {"ShippedFirstCalendarPage", "shipped", std::nullopt, then(newGame, {"look"}), {}},
        {"ShippedACard", "shipped", std::nullopt, then(newGame, {"btnCalendarClose", "answer", "look"}), {}},
        {"ShippedAResultOpen",
         "shipped",
         std::nullopt,
         then(newGame, {"btnCalendarClose", "answer", "look", "btnYes"}),
         {}},
        {"ShippedTheDaySummary", "shipped", Saved(3, 23, 10, "sleep_home", "在家"), {"answer", "look"}, {}},
        // The day fixture: a colleague met for the first time, a fortune and the automatic
        // result after it, a special result, and the work summary before the settlement.
        {"AColleagueIntroduction", "day", std::nullopt, then(toTheIntroduction, {"look"}), {}},
        // Neither the fortune nor the automatic event after it writes a save: a continue comes
        // back to the fortune's card and draws again, and the special result after them too.
        {"AnAutomaticResult", "day", std::nullopt, then(toTheFortune, {"look", "btnRandom", "btnCloseResult"}), {}},
        {"ASpecialResultAfterTheDraw",
         "day",
         std::nullopt,
         then(toTheFortune, {"look", "btnRandom", "btnCloseResult", "btnCloseResult", "frame", "btnYes"}),
         {}},
        {"TheWorkSummary", "day", std::nullopt, then(toTheBossCall, {"answer", "answer", "answer", "look"}), {}},
        {"ShippedASpecialResultOpen",
         "shipped",
         Saved(150, 15, 30, "sp_layoff_rumor", "在公司"),
         {"look", "btnYes"},
         {}},
        {"ShippedAHeldRequestTheTableLost",
         "shipped",
         HoldingGone(Saved(40, 10, 0, "", "在公司"), "CAT:999"),
         {},
         {{"eventPanel", "shown"}, {"daySummaryPanel", ""}, {"timeText", "10:00"}}},
        {"ShippedAfterALayoffCard",
         "shipped",
         Saved(150, 18, 30, "sp_layoff_talk", "在公司"),
         {"answerNo"},
         {{"mainMenuPanel", "shown"}}},
        // Manual slots: what a slot holds comes back however far the game went after it.
        {"ACardFromASlot", "evening", Saved(2, 10, 0, "desk", "在公司"), {"look", "answer", "answer"}, {}, 1},
        {"TheDaySummaryFromASlot",
         "evening",
         AtDayEnd(Saved(2, 19, 10, "dinner", "在公司")),
         {"look", "btnNextDay", "btnCalendarClose", "answer"},
         {},
         2},
        {"ACardSavedToASlot",
         "evening",
         std::nullopt,
         then(newGame, {"btnCalendarClose", "answer", "look", "btnHudMenu", "btnSave", "slot3Btn", "saveSlotClose",
                        "answer"}),
         {},
         3},
    };
}

struct MomentCase {
    std::string name;
    Moment moment;
    Leave leave;
};

std::vector<MomentCase> Cases()
{
    std::vector<MomentCase> cases;
    for (const Moment& m : MomentsTable()) {
        cases.push_back({m.name + "Quit", m, Leave::Quit});
        cases.push_back({m.name + "Killed", m, Leave::Kill});
    }
    return cases;
}

class Moments : public ::testing::TestWithParam<MomentCase> {};

TEST_P(Moments, ContinueGivesBackTheLastSavePoint)
{
    const Moment& m = GetParam().moment;
    const DayScreenDriver::Profile phone = DayScreenDriver::NewProfile();
    if (m.save && m.slot == 0) DayScreenDriver::StoreSave(phone, *m.save);
    if (m.save && m.slot != 0) {
        DayScreenDriver::Store(phone, [&](engine::PreferenceStore& prefs) {
            prefs.SetString(game::SaveManager::SLOT_PREFIX + std::to_string(m.slot), engine::json::Write(game::SaveSlotInfo{.data = *m.save}));
        });
    }
    Screen expected = m.expectInstead;
    std::string savedBefore;
    {
        DayScreenDriver d(m.content, DayScreenDriver::Start::MainMenu, phone);
        if (m.save) ContinueFrom(d, m.slot);
        for (const std::string& step : m.steps) {
            if (step == "answer" || step == "answerNo") {
                d.Answer(step == "answer" ? "btnYes" : "btnNo");
            } else if (step == "frame") {
                d.Frames(1);
            } else if (step == "look") {
                expected = Look(d);
                savedBefore = d.SavedGame();
            } else {
                ASSERT_TRUE(d.Tap(step)) << step;
            }
        }
        // Nothing between the save point and the moment wrote a save (a slot is written only
        // when the player asks).
        if (!savedBefore.empty() && m.slot == 0) {
            EXPECT_EQ(d.SavedGame(), savedBefore) << "a save after the save point";
        }
        if (GetParam().leave == Leave::Kill) {
            d.Kill();
        } else {
            d.FinishAndReadLog();
        }
    }

    DayScreenDriver d(m.content, DayScreenDriver::Start::MainMenu, phone);
    if (expected == Screen{{"mainMenuPanel", "shown"}}) {
        EXPECT_TRUE(d.Visible("mainMenuPanel"));
        EXPECT_FALSE(d.Interactable("btnContinue")) << "an ended run leaves nothing to continue";
        return;
    }
    ContinueFrom(d, m.slot);
    const Screen after = Look(d);
    if (m.expectInstead.empty()) {
        EXPECT_EQ(after, expected);
    } else {
        for (const auto& [key, value] : m.expectInstead) EXPECT_EQ(after.count(key) ? after.at(key) : "", value) << key;
        EXPECT_EQ(after.count("mainMenuPanel"), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Continue, Moments, ::testing::ValuesIn(Cases()), CaseName{});

}  // namespace
