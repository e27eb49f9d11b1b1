// Whole days over the shipped table, with choices drawn at random and the screens answered
// as the game's screens answer them: every day must end through a card that ends it (never
// because a chain ran dry), every workday must reach the end of work, and no day may go round
// in circles.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "RecordingScreen.h"
#include "core/GameManager.h"
#include "core/ManagerScene.h"
#include "core/NPCManager.h"
#include "core/PlayerAnswers.h"
#include "core/StatManager.h"
#include "core/TimeManager.h"
#include "engine/DateTime.h"
#include "engine/Random.h"
#include "engine/ResourceLookup.h"
#include "engine/Scene.h"
#include "engine/SqlitePreferenceStore.h"
#include "engine/WallClock.h"
#include "event/EventManager.h"
#include "support/TempFolder.h"

namespace {

using game::EventPtr;

class ShippedWorld : public game::ManagerScene {
public:
    explicit ShippedWorld(std::uint64_t seed) : _random(seed), _choices(seed)
    {
        scene.Load(game::ManagerScene::Builder("tables/events.csv",
                                               [](engine::GameObject& ui) { ui.AddComponent<RecordingScreen>(); }));
        scene.Tick(1.0f / 60.0f);
        static_cast<game::ManagerScene&>(*this) = game::ManagerScene::Of(scene);
        screen = scene.Find(game::ManagerScene::SCREEN)->GetComponent<RecordingScreen>();
    }

    struct Day {
        int number = 0;
        int weekday = 0;
        std::vector<std::string> shown;
        // Set by either way work can end, the work summary or the off-work settlement.
        bool workEnded = false;
        bool endedByCard = false;
    };

    // Plays until the day summary; false (with a note) when the game waits for nothing.
    bool PlayDay(Day& day)
    {
        day.number = time->CurrentDay();
        day.weekday = time->CurrentDayOfWeek();
        std::string lastNext;
        for (int step = 0; step < 400; ++step) {
            const std::vector<std::string> calls = screen->Take();
            bool shown = false;
            for (const std::string& call : calls) {
                if (call.starts_with("ShowEvent ")) {
                    shown = true;
                } else if (call.starts_with("Introduce ")) {
                    game::answers::CloseIntroduction(*npcs, *events, call.substr(10));
                } else if (call.starts_with("StartWorkSummary")) {
                    day.workEnded = true;
                    game::answers::CloseWorkSummary(*events);
                } else if (call == "ShowOffWorkSettlement") {
                    day.workEnded = true;
                    PassTheWorkDay();
                    game::answers::Settle(*game, *stats);
                } else if (call == "ShowSleepCheckPrompt") {
                    screen->sleepConfirmed();
                } else if (call == "ShowLowStatWarningBeforeEvent") {
                    (Flip() ? screen->warningConfirmed : screen->warningCancelled)();
                } else if (call.starts_with("ShowDaySummary")) {
                    day.endedByCard = lastNext == "!DAY_END";
                    return true;
                } else if (call.starts_with("ShowGameOver")) {
                    ADD_FAILURE() << "run ended on day " << day.number << ": " << call;
                    return false;
                }
            }
            if (!shown) {
                if (calls.empty()) {
                    ADD_FAILURE() << fmt::format("day {} stuck at {:02}:{:02} after {}", day.number,
                                                 time->CurrentHour(), time->CurrentMinute(),
                                                 day.shown.empty() ? "nothing" : day.shown.back());
                    return false;
                }
                continue;
            }
            const EventPtr evt = screen->shownEvent;
            day.shown.push_back(evt->eventId);
            lastNext = Answer(evt);
        }
        ADD_FAILURE() << "day " << day.number << " never ended; last cards " << day.shown.back();
        return false;
    }

    // Keeps the run alive: these days check the chains, not the balance.
    void TopUp()
    {
        stats->ForceSet(game::stat::POWER, std::max(stats->Power(), 60));
        stats->ForceSet(game::stat::SPIRIT, std::max(stats->Spirit(), 60));
        stats->ForceSet(game::stat::HEALTH, std::max(stats->Health(), 60));
        stats->ForceSet(game::stat::MONEY, std::max(stats->Money(), 8000));  // a pay day with bills and a poor review
    }

    // A failing work day would end the run, which is the balance's business too.
    void PassTheWorkDay()
    {
        stats->ForceSet(game::stat::WORK_STATUS, std::max(stats->WorkStatus(), 80));
        stats->ForceSet(game::stat::WORK_QUALITY, std::max(stats->WorkQuality(), 80));
    }

    engine::SeededRandom _random;
    TempFolder folder;
    engine::FixedWallClock clock{engine::DateTime::FromCivil(2026, 8, 3, 1, 0).Ticks()};
    engine::SqlitePreferenceStore prefs{folder.Path() / "prefs.sqlite3", &clock};
    engine::ResourceLookup lookup{RD_CONTENT_DIR};
    engine::Scene scene{engine::Services{.random = &_random, .clock = &clock, .prefs = &prefs, .resources = &lookup}};
    RecordingScreen* screen = nullptr;

private:
    bool Flip() { return std::uniform_int_distribution<int>(0, 1)(_choices) == 1; }

    // The option taken; the next id it named.
    std::string Answer(const EventPtr& evt)
    {
        const bool yes = game::answers::AnswerCard(*game, *events, evt, [this] { return Flip(); }) != 'N';
        return yes ? evt->yesOption.nextEventId : evt->noOption.nextEventId;
    }

    std::mt19937_64 _choices;
};

TEST(ShippedDays, RandomChoicesNeverStrandADay)
{
    // Forty days cross the studio's first big days and a pay day, which falls on a workday,
    // a Saturday or a Sunday of the run depending on the first day.
    struct Run {
        std::uint64_t seed;
        int month, day;
    };
    for (const Run run : {Run{1, 8, 3}, Run{2, 7, 28}, Run{3, 7, 27}}) {
        SCOPED_TRACE(fmt::format("seed {}, first day 2026-{:02}-{:02}", run.seed, run.month, run.day));
        ShippedWorld world(run.seed);
        world.time->startMonth = run.month;
        world.time->startDay = run.day;
        world.game->StartNewGame();
        bool paid = false;
        for (int i = 0; i < 40; ++i) {
            world.TopUp();
            ShippedWorld::Day day;
            if (!world.PlayDay(day)) break;
            SCOPED_TRACE(fmt::format("day {}: {}", day.number, fmt::join(day.shown, " ")));
            EXPECT_TRUE(day.endedByCard) << "the day ran out of cards";
            const bool weekend = day.weekday == 6 || day.weekday == 0;
            EXPECT_EQ(day.workEnded, !weekend);
            EXPECT_LT(day.shown.size(), 60u);
            // The pay-day morning goes to work only on a workday.
            const auto alarm = std::find(day.shown.begin(), day.shown.end(), "alarm_800");
            if (alarm != day.shown.end() && alarm + 1 != day.shown.end()) {
                paid = true;
                const char* expected = day.weekday == 6 ? "payday_saturday" : day.weekday == 0 ? "payday_sunday" : "payday_commute";
                EXPECT_EQ(*(alarm + 1), expected);
            }
            world.TopUp();  // the pay day's bills come before the morning's top-up
            world.game->StartNextDay();
        }
        EXPECT_TRUE(paid) << "no pay day in forty days";
    }
}

}  // namespace
