// The simulator: a run is the same on every replay and on any number of threads, a table that
// goes round in circles is stopped at the cap and named as stuck, and the quitter resigns.

#include <atomic>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MorningTable.h"
#include "engine/Log.h"
#include "support/TempFolder.h"
#include "tools/SimulatedRun.h"
#include "tools/SimulationReport.h"

namespace {

using tools::Policy;
using tools::RunSettings;

// The shipped content over a few weeks: long enough to cross a pay day, short under the
// sanitizers.
RunSettings Shipped(Policy policy)
{
    RunSettings s;
    s.content = RD_CONTENT_DIR;
    s.policy = policy;
    s.maxDays = 20;
    s.maxWallTime = std::chrono::seconds(120);
    return s;
}

std::string Cards(const tools::RunResult& run)
{
    std::string all;
    for (const tools::DayRecord& day : run.dayRecords) {
        all += std::to_string(day.day) + ":";
        for (const tools::ShownCard& card : day.cards) all += " " + card.eventId + "/" + card.choice;
        all += "\n";
    }
    return all + run.ending + run.stuck;
}

class QuietLog : public testing::Test {
protected:
    QuietLog() { engine::Log::SetMinimumLevel(engine::LogLevel::Error); }
    ~QuietLog() override { engine::Log::SetMinimumLevel(engine::LogLevel::Info); }
};

using Simulator = QuietLog;

TEST_F(Simulator, TheSameSeedPlaysTheSameRun)
{
    for (const Policy policy : {Policy::First, Policy::Random, Policy::Careful}) {
        const RunSettings settings = Shipped(policy);
        const tools::RunResult first = tools::PlayRun(settings, 7);
        const tools::RunResult again = tools::PlayRun(settings, 7);
        ASSERT_FALSE(first.dayRecords.empty());
        EXPECT_GT(first.dayRecords.front().cards.size(), 3u);
        EXPECT_EQ(Cards(first), Cards(again)) << tools::PolicyName(policy);
    }
}

// Runs sharing one read of the content play as runs that each read it.
TEST_F(Simulator, OneThreadAndFourGiveTheSameReport)
{
    const RunSettings settings = Shipped(Policy::Random);
    const tools::RunContent content = tools::RunContent::Read(settings.content);
    std::atomic<int> done{0};
    const auto report = [&](int jobs) {
        tools::SimulationReport r(Policy::Random, 8);
        const auto add = [&](std::size_t i, const tools::RunResult& run) { r.Add(i, run); };
        if (jobs > 0) {
            tools::PlayRuns(settings, content, 100, 8, jobs, done, add);
        } else {
            for (std::size_t i = 0; i < 8; ++i) add(i, tools::PlayRun(settings, 100 + i));
        }
        r.Finish({}, 0);
        return r.Json().dump();
    };
    const std::string oneThread = report(1);
    EXPECT_EQ(oneThread, report(4));
    EXPECT_EQ(oneThread, report(0)) << "runs reading the content each";
    EXPECT_EQ(done, 16);
}

TEST_F(Simulator, AnEndlessChainIsReportedStuckWithItsSeed)
{
    TempFolder folder("rd-sim");
    // Both first events of a day lead back to themselves and take no time.
    WriteMorningTable(folder.Path(), [](MorningRow& f) {
        f[game::event_column::YES_FIRST + game::choice_column::NEXT_EVENT] = f[game::event_column::EVENT_ID];
    });
    RunSettings settings;
    settings.content = folder.Path();
    settings.maxStepsPerDay = 200;
    const tools::RunResult run = tools::PlayRun(settings, 42);
    EXPECT_EQ(run.ending, "");
    EXPECT_NE(run.stuck.find("took over 200 cards"), std::string::npos) << run.stuck;
    tools::SimulationReport report(Policy::Random, 1);
    report.Add(0, run);
    report.Finish({}, 0);
    ASSERT_EQ(report.stuck.size(), 1u);
    EXPECT_TRUE(report.stuck[0].starts_with("42: ")) << report.stuck[0];
}

// The shipped weekend reaches the evening, and the runs keep every card to the moment its
// words name.
TEST_F(Simulator, WeekendDaysEndInTheEveningAndCardsKeepToTheirMoment)
{
    RunSettings settings;
    settings.content = RD_CONTENT_DIR;
    tools::SimulationReport report(Policy::Random, 20);
    std::atomic<int> done{0};
    tools::PlayRuns(settings, tools::RunContent::Read(settings.content), 1, 20, 4, done,
                    [&](std::size_t i, const tools::RunResult& run) { report.Add(i, run); });
    report.Finish({}, 0);
    ASSERT_GT(report.weekendDays, 0);
    EXPECT_GE(report.weekendEndMedian, 20 * 60) << report.Text();
    // Bedtime cards on an early night and a stray pick when no card's condition holds stay rare.
    for (const std::string& line : report.outsideMoment) {
        const int times = std::stoi(line.substr(line.find(": ") + 2));
        EXPECT_LT(times, 20) << line;
    }
    // A moment no card of a category holds at (the morning after a night at the office, the
    // mall after its one afternoon card) is drawn blind every time it comes.
    for (const std::string& line : report.unfilteredPicks) {
        const int times = std::stoi(line.substr(line.find(": ") + 2));
        EXPECT_LT(times, 5) << line;
    }
}

// Blind picks add up per category, kind of day, hour and site, naming every card drawn.
TEST_F(Simulator, BlindPicksAreCountedByMomentAndPlace)
{
    tools::RunResult run;
    run.ending = "Dead_Money";
    tools::DayRecord saturday;
    saturday.weekend = true;
    saturday.unfiltered = {{"201", "home_restless", "在公司", 9 * 60 + 5},
                           {"201", "park_lawn", "在公司", 9 * 60 + 40},
                           {"201", "park_lawn", "在商场", 15 * 60}};
    tools::DayRecord monday;
    monday.unfiltered = {{"201", "park_lawn", "在公司", 9 * 60 + 30}};
    run.dayRecords = {saturday, monday};
    tools::SimulationReport report(Policy::Random, 1);
    report.Add(0, run);
    report.Finish({}, 0);
    const std::vector<std::string> expected = {"201 on a weekend at 09:xx, 在公司: 2 times (home_restless, park_lawn)",
                                               "201 on a weekend at 15:xx, 在商场: 1 times (park_lawn)",
                                               "201 on a workday at 09:xx, 在公司: 1 times (park_lawn)"};
    EXPECT_EQ(report.unfilteredPicks, expected);
}

// Every day starts with a card that costs ¥30 and ends the day: from ¥100 the quitter leaves
// on the third morning (¥40 left), the careful player stays until the money runs out.
TEST_F(Simulator, TheQuitterResignsWhenMoneyRunsLow)
{
    TempFolder folder("rd-quitter");
    WriteMorningTable(folder.Path(), [](MorningRow& f) {
        f[game::event_column::YES_FIRST + game::choice_column::NEXT_EVENT] = "!DAY_END";
        f[game::event_column::YES_FIRST + game::choice_column::MONEY] = "-30";
    });
    RunSettings settings;
    settings.content = folder.Path();
    settings.policy = Policy::Quitter;
    const tools::RunResult quitter = tools::PlayRun(settings, 3);
    EXPECT_EQ(quitter.ending, "Quit_7") << quitter.stuck;
    EXPECT_EQ(quitter.days, 3);
    ASSERT_EQ(quitter.dayRecords.size(), 3u);
    EXPECT_EQ(quitter.dayRecords.back().money, 40);
    EXPECT_TRUE(quitter.dayRecords.back().cards.empty());
    settings.policy = Policy::Careful;
    EXPECT_EQ(tools::PlayRun(settings, 3).ending, "Dead_Money");
}

}  // namespace
