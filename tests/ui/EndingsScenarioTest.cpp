// How runs end, through the driver: the game-over panel with the table's texts, the romance
// strip, the record of runs and the restart to the menu; resignation; and the achievements
// screen, after real runs and over a table with every kind of row it must sort.

#include <gtest/gtest.h>

#include "DayScreenDriver.h"
#include "core/AchievementManager.h"
#include "core/AchievementRecords.h"
#include "data/EndingsTable.h"
#include "engine/ResourceLookup.h"

namespace {

using test::DayScreenDriver;

game::EndInfo ShippedEnding(const std::string& id)
{
    const engine::ResourceLookup content{std::string(RD_UI_FIXTURE_CONTENT) + "/ending"};
    const auto endings = game::ReadEndingsTable(content.ReadText("tables/endings.csv").value_or(""));
    const game::EndInfo* info = endings.Find(id);
    EXPECT_NE(info, nullptr) << id;
    return info ? *info : game::EndInfo{};
}

TEST(EndingsScenario, HealthAtZeroEndsTheRunAndRestartBeginsAgain)
{
    DayScreenDriver d("ending");
    ASSERT_EQ(d.Text("eventTitleText"), "闹钟");
    ASSERT_TRUE(d.Tap("btnYes"));
    ASSERT_TRUE(d.Tap("btnCloseResult"));
    d.Frames(1);

    ASSERT_TRUE(d.Visible("gameOverPanel"));
    EXPECT_FALSE(d.Visible("eventPanel"));
    EXPECT_FALSE(d.Visible("resultPanel"));
    const game::EndInfo dead = ShippedEnding("Dead_Health");
    EXPECT_EQ(d.Text("gameOverTitle"), dead.title);
    EXPECT_EQ(d.Text("gameOverDetail"), dead.desc);
    // The recap in the player's words; the endings counted against the table's own total.
    const std::size_t total =
        game::ReadEndingsTable(engine::ResourceLookup{std::string(RD_UI_FIXTURE_CONTENT) + "/ending"}
                                   .ReadText("tables/endings.csv")
                                   .value_or(""))
            .Size();
    const struct {
        const char* label;
        std::string text;
    } recap[] = {
        {"gameOverDaysText", "1 天"},
        {"gameOverDateText", "2026年8月3日"},
        {"gameOverAnswersText", "是 1 / 否 0"},
        {"gameOverEndingsText", "2 / " + std::to_string(total)},  // this ending and the single one
        {"gameOverBestText", "1 天"},
        {"gameOverHistory", dead.title + "　1 天"},
    };
    for (const auto& r : recap) EXPECT_EQ(d.Text(r.label), r.text) << r.label;

    const game::EndInfo single = ShippedEnding("LoveDefault");
    EXPECT_EQ(d.Text("loveOverTitle"), single.title);
    EXPECT_EQ(d.Text("loveOverDesc"), single.desc);
    EXPECT_TRUE(d.SavedGame().empty());

    // The panel covers the game: the strip's menu under it is out of reach.
    EXPECT_FALSE(d.Tap("btnHudMenu"));

    // Restart reloads the scene: the menu again, and the next run from its first card.
    ASSERT_TRUE(d.Tap("btnRestart"));
    d.Frames(2);
    EXPECT_FALSE(d.Visible("gameOverPanel"));
    EXPECT_TRUE(d.Visible("mainMenuPanel"));
    d.StartNewGameFromTheMenu();
    EXPECT_EQ(d.Text("eventTitleText"), "闹钟");
}

}  // namespace

namespace {

using test::DayScreenDriver;

TEST(EndingsScenario, ResigningOnDayEightAsksTwiceAsHardThenRecordsItsEnding)
{
    const DayScreenDriver::Profile phone = DayScreenDriver::NewProfile();
    DayScreenDriver::StoreSave(phone, DayScreenDriver::SavedOn(8, 10, 0, "review", "在公司"));
    DayScreenDriver d("evening", DayScreenDriver::Start::MainMenu, phone);
    d.ContinueFromTheMenu();
    ASSERT_EQ(d.Text("eventTitleText"), "需求评审");

    // The first button keeps the player in the game; the second one resigns.
    for (const char* answer : {"btnConfirmContinue", "btnCancelContinue"}) {
        SCOPED_TRACE(answer);
        ASSERT_TRUE(d.Tap("btnHudMenu"));
        ASSERT_TRUE(d.Tap("btnResign"));
        EXPECT_FALSE(d.Visible("hudMenuPanel"));
        EXPECT_EQ(d.Text("continueConfirmTitle"), "求求你，不要按这个键");
        EXPECT_EQ(d.Text("continueConfirmText"), "就这么放弃了吗？说好的一起实现梦想呢？求求你再坚持一下？");
        EXPECT_TRUE(d.Visible("continueConfirmTips"));
        EXPECT_EQ(d.Text("continueConfirmTips"), "当前如果离开，将获得成就：【脆皮】");
        EXPECT_EQ(d.Text("continueConfirmBtnLabel"), "继续游戏");
        EXPECT_EQ(d.Text("continueConfirmCancelLabel"), "坚持辞职");
        ASSERT_TRUE(d.Tap(answer));
        EXPECT_FALSE(d.Visible("continueConfirmPanel"));
    }

    ASSERT_TRUE(d.Visible("gameOverPanel"));
    const game::EndInfo quit = ShippedEnding("Quit_14");
    EXPECT_EQ(d.Text("gameOverTitle"), quit.title);
    EXPECT_EQ(d.Text("gameOverDetail"), quit.desc);
    EXPECT_EQ(d.Text("gameOverDaysText"), "8 天");
    EXPECT_NE(d.Stored("ach_endings").find("Quit_14"), std::string::npos) << d.Stored("ach_endings");
    EXPECT_TRUE(d.SavedGame().empty());
}

// Dies at once on the first card, or wins a romance on the way in and dies on the card after.
void PlayARunToItsEnd(DayScreenDriver& d, bool romance)
{
    d.StartNewGameFromTheMenu();
    if (romance) {
        d.Answer("btnNo");
        ASSERT_EQ(d.Text("eventTitleText"), "通勤");
        d.Answer();
    }
    d.Answer();
    ASSERT_TRUE(d.Visible("gameOverPanel"));
}

TEST(EndingsScenario, TheAchievementsScreenAfterTwoRunsListsWhatWasWonFirst)
{
    DayScreenDriver d("ending", DayScreenDriver::Start::MainMenu);
    PlayARunToItsEnd(d, false);
    ASSERT_TRUE(d.Tap("btnRestart"));
    d.Frames(2);
    PlayARunToItsEnd(d, true);
    const game::EndInfo love = ShippedEnding("Love_Malatang");
    EXPECT_EQ(d.Text("loveOverTitle"), love.title);
    EXPECT_EQ(d.Text("loveOverDesc"), love.desc);
    ASSERT_TRUE(d.Tap("btnReturnToMainMenu"));
    d.Frames(2);
    ASSERT_TRUE(d.Visible("mainMenuPanel"));

    ASSERT_TRUE(d.Tap("btnAchievements"));
    EXPECT_FALSE(d.Visible("mainMenuPanel"));
    EXPECT_EQ(d.Text("chargeTimeText"), "挑战次数：2");
    EXPECT_EQ(d.Text("maxSurviveTimeText"), "最长存活：1天");

    const engine::ResourceLookup content{std::string(RD_UI_FIXTURE_CONTENT) + "/ending"};
    const auto endings = game::ReadEndingsTable(content.ReadText("tables/endings.csv").value_or(""));
    // Per tab: the titles won in these two runs, in table order, then one locked card for
    // every other row of that category.
    const struct {
        const char* tab;
        const char* category;
        std::vector<std::string> won;
    } tabs[] = {
        {"btnAchieveLove", "恋爱", {ShippedEnding("LoveDefault").title, love.title}},
        {"btnAchieveOther", "其他", {ShippedEnding("Dead_Health").title}},
        {"btnAchieveCareer", "事业", {}},
    };
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.category);
        ASSERT_TRUE(d.Tap(t.tab));
        EXPECT_EQ(d.Text("achieveTabLabel"), std::string(t.category) + "类");
        std::vector<std::string> expected = t.won;
        for (const auto& [id, info] : endings) {
            if (info.category == t.category) expected.push_back("???");
        }
        expected.resize(expected.size() - t.won.size());
        EXPECT_EQ(d.Texts("achievementsGrid", "titleText"), expected);
        // Only a card that was won shows when, and after how many days.
        EXPECT_EQ(d.Texts("achievementsGrid", "surviveDayText"), std::vector<std::string>(t.won.size(), "存活1天"));
    }

    // Back on the menu and in again: the screen opens on the career tab.
    ASSERT_TRUE(d.Tap("btnAchieveLove"));
    ASSERT_TRUE(d.Tap("btnBackFromAchievements"));
    EXPECT_TRUE(d.Visible("mainMenuPanel"));
    ASSERT_TRUE(d.Tap("btnAchievements"));
    EXPECT_EQ(d.Text("achieveTabLabel"), "事业类");
}

TEST(EndingsScenario, TheAchievementsScreenListsItsTableByTabWonCardsFirst)
{
    // The fixture's endings table holds every kind of row the screen must sort: short rows
    // (career, no number), a later row replacing an earlier one in place, two short rows
    // sharing number and title, a category no tab shows and an empty one.
    const DayScreenDriver::Profile phone = DayScreenDriver::NewProfile();
    DayScreenDriver::Store(phone, [](engine::PreferenceStore& prefs) {
        prefs.SetInt(game::AchievementManager::PLAY_COUNT_KEY, 5);
        prefs.SetInt(game::AchievementManager::BEST_DAYS_KEY, 12);
        prefs.SetString(game::AchievementManager::ENDINGS_KEY,
                        "Dead_Money,Fired_Day1,Promotion,Salary_Good,Other_OC5,Easter_Egg,Blank_Tab");
        game::RecordList records;
        records.records = {{"Fired_Day1", "2026-08-03 19:00", 1},
                           {"Promotion", "2026-09-02 08:00", 0},
                           {"Other_OC1", "2026-08-05 19:30", 3}};
        prefs.SetString(game::AchievementManager::RECORDS_KEY, engine::json::Write(records));
    });
    DayScreenDriver d("shelf", DayScreenDriver::Start::MainMenu, phone);
    ASSERT_TRUE(d.Tap("btnAchievements"));
    EXPECT_EQ(d.Text("chargeTimeText"), "挑战次数：5");
    EXPECT_EQ(d.Text("maxSurviveTimeText"), "最长存活：12天");

    const struct {
        const char* tab;
        const char* label;
        std::vector<std::string> titles;
        std::vector<std::string> records;  // only won cards with a day count show one
    } tabs[] = {
        {"btnAchieveCareer", "事业类", {"升职（改）", "第一天", "加薪", "初露锋芒", "???", "???"}, {"存活1天", "存活3天"}},
        {"btnAchieveOther", "其他类", {"余额归零", "???"}, {}},
        {"btnAchieveLove", "恋爱类", {"???"}, {}},
    };
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.label);
        ASSERT_TRUE(d.Tap(t.tab));
        EXPECT_EQ(d.Text("achieveTabLabel"), t.label);
        EXPECT_EQ(d.Texts("achievementsGrid", "titleText"), t.titles);
        EXPECT_EQ(d.Texts("achievementsGrid", "surviveDayText"), t.records);
    }
    ASSERT_TRUE(d.Tap("btnAchieveCareer"));
    EXPECT_EQ(d.Texts("achievementsGrid", "gainTimeText"),
              (std::vector<std::string>{"获得：2026-08-03 19:00", "获得：2026-08-05 19:30"}));
}

}  // namespace
