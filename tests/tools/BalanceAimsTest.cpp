// The balance aims file: a bad aim is named by its place and its fault, a measure is read out
// of a report, an aim for any policy holds when one meets it, and a rare-event aim waits for
// enough runs.

#include <string>

#include <gtest/gtest.h>

#include "support/CaseName.h"
#include "tools/BalanceAims.h"

namespace {

using test::PrintTo;
using tools::Policy;

// A broken aims file and the error it must give. The text goes to the reader as it stands, and the
// message is compared whole, so a change to the reader's wording or punctuation has to be made
// here too.
struct BadFile {
    const char* name;
    const char* text;
    const char* message;
};

class BalanceAimsFile : public testing::TestWithParam<BadFile> {};

TEST_P(BalanceAimsFile, NamesTheFault)
{
    // The reader returns either the parsed aims or a string with the fault. Asserting the string
    // first keeps std::get below from throwing when a faulty file is accepted.
    const auto read = tools::ReadBalanceAims(GetParam().text);
    ASSERT_TRUE(std::holds_alternative<std::string>(read));
    EXPECT_EQ(std::get<std::string>(read), GetParam().message);
}

// Apart from its fault, a case that holds aims is well formed, so no other error can come first.
// The UnknownMeasure text puts a sound aim before the faulty one: its "aim 2" shows that aims
// count from 1 and that reading goes on past a good one.
INSTANTIATE_TEST_SUITE_P(
    OneFaultEach, BalanceAimsFile,
    testing::Values(
        BadFile{"NotJson", "{runs", "the file is not a JSON object"},
        BadFile{"NoRuns", R"({"aims": []})", "\"runs\" must be a whole number from 1 to 1000000"},
        BadFile{"NoList", R"({"runs": 10, "aims": 3})", "\"aims\" must be a list"},
        BadFile{"UnknownPolicy", R"({"runs": 10, "aims": [{"policy": "lazy", "measure": "days.p50", "min": 1}]})",
                "aim 1 names the policy \"lazy\"; policies are first, random, careful, romantic, spender or quitter or "
                "any"},
        BadFile{"UnknownMeasure",
                R"({"runs": 10, "aims": [{"policy": "careful", "measure": "days.p50", "min": 1},
                                         {"policy": "careful", "measure": "fun", "min": 1}]})",
                "aim 2 measures \"fun\", which the report does not have"},
        BadFile{"UnknownFamily", R"({"runs": 10, "aims": [{"policy": "any", "measure": "family:exile", "min": 1}]})",
                "aim 1 measures \"family:exile\", which the report does not have"},
        BadFile{"NoRange", R"({"runs": 10, "aims": [{"policy": "careful", "measure": "tapsPerDay"}]})",
                "aim 1 has neither min nor max"},
        BadFile{"TextForNumber",
                R"({"runs": 10, "aims": [{"policy": "careful", "measure": "tapsPerDay", "max": "30"}]})",
                "aim 1 has a min or max that is not a number"},
        BadFile{"MoneyWithoutDay",
                R"({"runs": 10, "aims": [{"policy": "careful", "measure": "money.medianOnDay", "min": 1}]})",
                "aim 1 measures money on a day but names no day"}),
    CaseName{});

// Builds a report as if the simulator had run it, from how many runs reached each ending. The
// number of runs is the sum of those counts, so the shares of the endings add up to 100.
tools::SimulationReport Report(Policy policy, std::map<std::string, int> endings, double tapsPerDay)
{
    int runs = 0;
    for (const auto& [ending, count] : endings) runs += count;
    tools::SimulationReport r(policy, runs);
    // The map is moved here, after the counts were summed; the loop below therefore reads
    // r.endings and not the parameter.
    r.endings = std::move(endings);
    r.tapsPerDay = tapsPerDay;
    // Both families start at 0, so one that no run reached is still in the report. The careful
    // report in the next test has no resignation, and its line reads "careful 0".
    r.endingFamilies = {{"fired", 0}, {"resignation", 0}};
    for (const auto& [ending, count] : r.endings) {
        // Endings of one family add up. Multiplying by 100.0 first keeps the division out of whole
        // numbers: 1 run of 4 gives 25, where 1 / 4 alone would give 0.
        r.endingFamilies[tools::SimulationReport::FamilyOf(ending)] += 100.0 * count / runs;
    }
    return r;
}

TEST(BalanceAims, JudgesEachAimOnItsPolicies)
{
    const auto read = tools::ReadBalanceAims(R"({"runs": 50, "aims": [
        {"policy": "careful", "measure": "tapsPerDay", "max": 30},
        {"policy": "careful", "measure": "ending:Dead_Health", "max": 30},
        {"policy": "any", "measure": "family:resignation", "min": 5},
        {"policy": "any", "measure": "family:fired", "min": 60},
        {"policy": "random", "measure": "neverShown", "max": 0, "minRuns": 1000}]})");
    ASSERT_TRUE(std::holds_alternative<tools::BalanceAims>(read)) << std::get<std::string>(read);
    const tools::BalanceAims& aims = std::get<tools::BalanceAims>(read);
    // Two aims are for any policy, so all six must be simulated although the others name just
    // careful and random.
    EXPECT_EQ(aims.Policies(), (std::vector<Policy>{Policy::First, Policy::Random, Policy::Careful, Policy::Romantic,
                                                    Policy::Spender, Policy::Quitter}));
    std::map<Policy, tools::SimulationReport> reports;
    // Four runs each: careful dies in 3 (75 %) and is fired in 1 (25 %), quitter resigns in 1 (25
    // %) and is fired in 3 (75 %). The other policies have no report, so the "any" lines list
    // these two alone.
    reports.emplace(Policy::Careful, Report(Policy::Careful, {{"Dead_Health", 3}, {"Fired_Month2", 1}}, 42.5));
    reports.emplace(Policy::Quitter, Report(Policy::Quitter, {{"Quit_30", 1}, {"Fired_Week1", 3}}, 20));
    std::vector<std::string> lines;
    // The 50 is the number of runs the aims are judged on, apart from the four inside each report.
    // It is below the last aim's minRuns of 1000, which leaves that aim unjudged.
    for (const tools::AimVerdict& v : tools::JudgeAims(aims, reports, 50)) lines.push_back(v.line);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "careful tapsPerDay = 42.5 (aim at most 30): MISSED",
                         "careful ending:Dead_Health = 75 (aim at most 30): MISSED",
                         "any family:resignation = careful 0, quitter 25 (aim at least 5): met",
                         "any family:fired = careful 25, quitter 75 (aim at least 60): met",
                         "random neverShown (aim at most 0): not judged on 50 runs, needs 1000",
                     }));
}

// 75 % against an aim of at most 70 %: within chance on 20 runs (two standard errors are 19
// points), a miss on 10,000 (under one point).
TEST(BalanceAims, AShareOfFewRunsMissesOnlyBeyondChance)
{
    const auto read = tools::ReadBalanceAims(R"({"runs": 20, "aims": [
        {"policy": "careful", "measure": "ending:Dead_Health", "max": 70}]})");
    ASSERT_TRUE(std::holds_alternative<tools::BalanceAims>(read));
    // Judges the single aim on a report of the given size. The run count passed on is the same sum
    // the report is built from, so only the sample size differs between the two calls: 15 of 20
    // and 7500 of 10,000 are both 75 %.
    const auto outcome = [&](int deaths, int promotions) {
        std::map<Policy, tools::SimulationReport> reports;
        reports.emplace(Policy::Careful,
                        Report(Policy::Careful, {{"Dead_Health", deaths}, {"Promotion", promotions}}, 30));
        return tools::JudgeAims(std::get<tools::BalanceAims>(read), reports, deaths + promotions).front().outcome;
    };
    EXPECT_EQ(outcome(15, 5), tools::AimVerdict::Outcome::Met);
    EXPECT_EQ(outcome(7500, 2500), tools::AimVerdict::Outcome::Missed);
}

}  // namespace
