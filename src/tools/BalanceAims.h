#pragma once
// The balance the content aims for, as a designer writes it down (content/balance.json): per
// policy, a measure of the simulation report and the range it must fall in. `simulate --check`
// plays the runs and names every aim missed with the value it measured.
//
//   {"runs": 10000, "aims": [
//     {"policy": "careful", "measure": "days.p50", "min": 40, "max": 150, "why": "..."},
//     {"policy": "any", "measure": "family:resignation", "min": 1, "minRuns": 1000}]}
//
// "any" holds when at least one policy meets it. An aim about something rare names the
// fewest runs it can be judged on (minRuns); a shorter check reports it as not judged. A share
// of runs (ending.top, ending:ID, family:NAME) misses only by more than twice its standard
// error, so a short check does not fail on chance alone.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "tools/AnswerPolicy.h"
#include "tools/SimulationReport.h"

namespace tools {

struct BalanceAim {
    std::string policy;  // a policy's name, or ANY_POLICY
    std::string measure;
    int day = 0;  // for measures on a day (money.medianOnDay)
    std::optional<double> min, max;
    int minRuns = 0;
    std::string why;
};

struct BalanceAims {
    static constexpr std::string_view ANY_POLICY = "any";

    int runs = 0;
    std::vector<BalanceAim> aims;

    // Every policy an aim needs played, in the order of the policy list.
    std::vector<Policy> Policies() const;
    // The aims that name this policy (not those for any policy), so the policies can be
    // checked one by one, side by side.
    BalanceAims OnlyFor(Policy policy) const;
};

// The aims, or a message naming the first aim that does not read.
std::variant<BalanceAims, std::string> ReadBalanceAims(std::string_view text);

// The measure's value in a finished report; none for a measure the report lacks (a day no
// run lived to).
std::optional<double> Measure(const SimulationReport& report, const BalanceAim& aim);

struct AimVerdict {
    const BalanceAim* aim = nullptr;
    enum class Outcome { Met, Missed, NotJudged } outcome = Outcome::Met;
    std::string line;  // "careful days.p50 = 94 (aim 40-150): met"
};

std::vector<AimVerdict> JudgeAims(const BalanceAims& aims, const std::map<Policy, SimulationReport>& reports, int runs);

}  // namespace tools
