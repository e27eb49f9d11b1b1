/*
 * Reads the balance aims from JSON and judges simulation reports against them. ReadBalanceAims
 * checks the whole text up front, so the later steps can count on a known measure and at least one
 * bound. Policies and OnlyFor tell a caller what to play, Measure takes one number from a report,
 * and JudgeAims compares it with the range and words the verdict. Verdicts point into the aims
 * they were judged from, so those aims must outlive them unchanged.
 */
#include "tools/BalanceAims.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace tools {
namespace {

constexpr std::array<Policy, 6> ALL_POLICIES = {Policy::First,    Policy::Random,  Policy::Careful,
                                                Policy::Romantic, Policy::Spender, Policy::Quitter};
constexpr std::string_view ENDING_PREFIX = "ending:";
constexpr std::string_view FAMILY_PREFIX = "family:";

using Reader = std::function<std::optional<double>(const SimulationReport&, const BalanceAim&)>;

// A percentage from 0 to 100, as the aims state it: 37 of 200 runs give 18.5. No runs give 0
// instead of a division by zero.
double Share(int count, int runs) { return runs > 0 ? 100.0 * count / runs : 0.0; }

// The measures an aim may name, besides "ending:ID" and "family:NAME".
const std::map<std::string, Reader, std::less<>>& Readers()
{
    // Built once, on first use. The transparent comparison lets a string_view be looked up without
    // making a string.
    static const std::map<std::string, Reader, std::less<>> readers = {
        {"days.p50",
         [](const SimulationReport& r, const BalanceAim&) -> std::optional<double> {
             // Worked on as a copy, because nth_element reorders its input and the report is
             // const.
             std::vector<int> days = r.days;
             // Must come before the index below, where size() - 1 would wrap around on an empty
             // list.
             if (days.empty()) return std::nullopt;
             // The lower median: for 30, 50, 60, 90 the index is (4 - 1) / 2 = 1, giving 50. The
             // value is thus always one that a run really had, not an average of two.
             std::nth_element(days.begin(), days.begin() + static_cast<std::ptrdiff_t>((days.size() - 1) / 2),
                              days.end());
             return days[(days.size() - 1) / 2];
         }},
        {"ending.top",
         [](const SimulationReport& r, const BalanceAim&) -> std::optional<double> {
             int most = 0;
             for (const auto& [ending, count] : r.endings) most = std::max(most, count);
             return Share(most, r.runs);
         }},
        {"staminaHighDays",
         [](const SimulationReport& r, const BalanceAim&) -> std::optional<double> { return r.staminaHighDays; }},
        {"spiritFullDays",
         [](const SimulationReport& r, const BalanceAim&) -> std::optional<double> { return r.spiritFullDays; }},
        {"money.medianOnDay",
         [](const SimulationReport& r, const BalanceAim& aim) -> std::optional<double> {
             const std::optional<int> median = r.MedianOn("money", aim.day);
             return median ? std::optional<double>(*median) : std::nullopt;
         }},
        {"money.spentShareFirstYear",
         [](const SimulationReport& r, const BalanceAim&) -> std::optional<double> {
             // Without income there is no share to speak of, so the measure has no value rather
             // than 0. Otherwise 300 spent of 1200 earned gives 25.
             if (r.moneyEarnedFirstYear <= 0) return std::nullopt;
             return 100.0 * static_cast<double>(r.moneySpentFirstYear) / static_cast<double>(r.moneyEarnedFirstYear);
         }},
        {"friendsAtTop.day90.p50",
         [](const SimulationReport& r, const BalanceAim&) -> std::optional<double> {
             return r.friendsAtTopDay90Median;
         }},
        {"repeatsWithinWeek",
         [](const SimulationReport& r, const BalanceAim&) -> std::optional<double> { return r.repeatsWithinWeek; }},
        {"neverShown",
         [](const SimulationReport& r, const BalanceAim&) -> std::optional<double> {
             return static_cast<double>(r.neverShown.size());
         }},
        {"tapsPerDay",
         [](const SimulationReport& r, const BalanceAim&) -> std::optional<double> { return r.tapsPerDay; }},
    };
    return readers;
}

bool KnownMeasure(std::string_view measure)
{
    // Any non-empty ID is accepted here, while families come from a fixed list.
    if (measure.starts_with(ENDING_PREFIX)) return measure.size() > ENDING_PREFIX.size();
    if (measure.starts_with(FAMILY_PREFIX)) {
        const std::string_view family = measure.substr(FAMILY_PREFIX.size());
        return family == "fired" || family == "dead" || family == "promotion" || family == "resignation" ||
               family == "romance";
    }
    return Readers().contains(measure);
}

std::string Range(const BalanceAim& aim)
{
    if (aim.min && aim.max) return fmt::format("{:g}-{:g}", *aim.min, *aim.max);
    if (aim.min) return fmt::format("at least {:g}", *aim.min);
    // Reads max untested: ReadAim has refused aims with neither bound, so without min there is a
    // max.
    return fmt::format("at most {:g}", *aim.max);
}

// A share of runs (an ending, a family) from few runs is a rough estimate: it misses only by
// more than twice its standard error, which 10,000 runs shrink to under a point.
double Slack(const BalanceAim& aim, double value, int runs)
{
    const bool runShare =
        aim.measure == "ending.top" || aim.measure.starts_with(ENDING_PREFIX) || aim.measure.starts_with(FAMILY_PREFIX);
    if (!runShare || runs <= 0) return 0.0;
    // The clamp keeps p * (1 - p) from going negative under the square root.
    const double p = std::clamp(value / 100.0, 0.0, 1.0);
    // Twice the standard error, in percentage points. A share of 10 from 400 runs gives 200 *
    // sqrt(0.09 / 400) = 3; at exactly 0 or 100 the slack is 0.
    return 200.0 * std::sqrt(p * (1.0 - p) / runs);
}

bool Within(double value, const BalanceAim& aim, int runs)
{
    const double slack = Slack(aim, value, runs);
    // Bounds are inclusive, and slack widens them outwards. With a min of 12, a share of 10 passes
    // on 400 runs (10 + 3) but misses on 10,000 (10 + 0.6).
    return (!aim.min || value + slack >= *aim.min) && (!aim.max || value - slack <= *aim.max);
}

std::string Value(double v)
{
    // Whole numbers lose their decimals: 94 prints as "94", 18.54 as "18.5".
    return std::abs(v - std::round(v)) < 1e-9 ? fmt::format("{:.0f}", v) : fmt::format("{:.1f}", v);
}

// Fills the aim and returns an empty string, or returns the rest of a sentence that the caller
// starts with "aim N". After a problem the aim may be half filled and must be dropped.
std::string ReadAim(const nlohmann::json& j, BalanceAim& aim)
{
    if (!j.is_object()) return "is not an object";
    const auto text = [&](const char* key, std::string& field) -> bool {
        const auto it = j.find(key);
        // A missing key is no error and keeps the field's default; only a wrong type fails.
        if (it == j.end()) return true;
        if (!it->is_string()) return false;
        field = it->get<std::string>();
        return true;
    };
    const auto number = [&](const char* key, std::optional<double>& field) -> bool {
        const auto it = j.find(key);
        if (it == j.end()) return true;
        if (!it->is_number()) return false;
        field = it->get<double>();
        return true;
    };
    if (!text("policy", aim.policy) || !text("measure", aim.measure) || !text("why", aim.why)) {
        return "has a policy, measure or why that is not text";
    }
    // This also refuses an aim without a policy, as the empty name does not parse. A missing
    // measure fails the next test in the same way.
    if (aim.policy != BalanceAims::ANY_POLICY && !ParsePolicy(aim.policy)) {
        return fmt::format("names the policy \"{}\"; policies are {} or any", aim.policy, POLICY_NAMES);
    }
    if (!KnownMeasure(aim.measure)) return fmt::format("measures \"{}\", which the report does not have", aim.measure);
    if (!number("min", aim.min) || !number("max", aim.max)) return "has a min or max that is not a number";
    if (!aim.min && !aim.max) return "has neither min nor max";
    std::optional<double> day, minRuns;
    if (!number("day", day) || !number("minRuns", minRuns)) return "has a day or minRuns that is not a number";
    // Fractions are cut off and a missing value becomes 0, meaning no day or no minimum. The day
    // test below runs on the result, so 0.5 is refused as well.
    aim.day = static_cast<int>(day.value_or(0));
    aim.minRuns = static_cast<int>(minRuns.value_or(0));
    if (aim.measure == "money.medianOnDay" && aim.day < 1) return "measures money on a day but names no day";
    return {};
}

}  // namespace

std::vector<Policy> BalanceAims::Policies() const
{
    std::vector<Policy> needed;
    for (const Policy p : ALL_POLICIES) {
        const bool named = std::any_of(aims.begin(), aims.end(), [&](const BalanceAim& a) {
            // A single aim for any policy is enough to have them all played.
            return a.policy == ANY_POLICY || a.policy == PolicyName(p);
        });
        if (named) needed.push_back(p);
    }
    return needed;
}

BalanceAims BalanceAims::OnlyFor(Policy policy) const
{
    // The aims are copied, so verdicts judged on the result point into it and not into this
    // object.
    BalanceAims only{.runs = runs, .aims = {}};
    std::copy_if(aims.begin(), aims.end(), std::back_inserter(only.aims),
                 [&](const BalanceAim& aim) { return aim.policy == PolicyName(policy); });
    return only;
}

std::variant<BalanceAims, std::string> ReadBalanceAims(std::string_view text)
{
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next line
    // tests.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::string("the file is not a JSON object");
    BalanceAims result;
    const auto runs = j.find("runs");
    // The type is tested before the value is read, and the range is tested as long long, so
    // 3000000000 is refused before it is narrowed to int.
    if (runs == j.end() || !runs->is_number_integer() || runs->get<long long>() < 1 ||
        runs->get<long long>() > 1'000'000) {
        return std::string("\"runs\" must be a whole number from 1 to 1000000");
    }
    result.runs = runs->get<int>();
    const auto aims = j.find("aims");
    if (aims == j.end() || !aims->is_array()) return std::string("\"aims\" must be a list");
    for (std::size_t i = 0; i < aims->size(); ++i) {
        BalanceAim aim;
        if (const std::string problem = ReadAim((*aims)[i], aim); !problem.empty()) {
            // Counted from 1 for the reader. The first problem ends the reading, and no partial
            // list is returned.
            return fmt::format("aim {} {}", i + 1, problem);
        }
        result.aims.push_back(std::move(aim));
    }
    return result;
}

std::optional<double> Measure(const SimulationReport& report, const BalanceAim& aim)
{
    const std::string_view measure = aim.measure;
    if (measure.starts_with(ENDING_PREFIX)) {
        const auto it = report.endings.find(std::string(measure.substr(ENDING_PREFIX.size())));
        // An ending that no run reached measures 0, a real value that can meet or miss an aim,
        // unlike none.
        return Share(it == report.endings.end() ? 0 : it->second, report.runs);
    }
    if (measure.starts_with(FAMILY_PREFIX)) {
        const auto it = report.endingFamilies.find(std::string(measure.substr(FAMILY_PREFIX.size())));
        // Taken as it stands, without dividing by the runs as for an ending's count; Slack treats
        // it as a percentage.
        return it == report.endingFamilies.end() ? 0.0 : it->second;
    }
    const auto reader = Readers().find(measure);
    return reader == Readers().end() ? std::nullopt : reader->second(report, aim);
}

std::vector<AimVerdict> JudgeAims(const BalanceAims& aims, const std::map<Policy, SimulationReport>& reports, int runs)
{
    std::vector<AimVerdict> verdicts;
    for (const BalanceAim& aim : aims.aims) {
        AimVerdict verdict;
        verdict.aim = &aim;
        // Too few runs is neither a pass nor a miss, so the aim gets its own outcome before
        // anything is measured.
        if (runs < aim.minRuns) {
            verdict.outcome = AimVerdict::Outcome::NotJudged;
            verdict.line = fmt::format("{} {} (aim {}): not judged on {} runs, needs {}", aim.policy, aim.measure,
                                       Range(aim), runs, aim.minRuns);
            verdicts.push_back(std::move(verdict));
            continue;
        }
        std::vector<std::string> values;
        bool met = false;
        for (const auto& [policy, report] : reports) {
            // A named policy without a report leaves no values, and the aim then counts as missed.
            if (aim.policy != BalanceAims::ANY_POLICY && aim.policy != PolicyName(policy)) continue;
            const std::optional<double> value = Measure(report, aim);
            const std::string shown = value ? Value(*value) : "none";
            values.push_back(aim.policy == BalanceAims::ANY_POLICY ? fmt::format("{} {}", PolicyName(policy), shown)
                                                                   : shown);
            // One policy in range is enough, and a missing value never counts as met. The loop
            // still goes on, so that the line shows the values of the other policies too.
            if (value && Within(*value, aim, report.runs)) met = true;
        }
        verdict.outcome = met ? AimVerdict::Outcome::Met : AimVerdict::Outcome::Missed;
        const std::string day = aim.day > 0 ? fmt::format(" on day {}", aim.day) : "";
        verdict.line = fmt::format("{} {}{} = {} (aim {}): {}", aim.policy, aim.measure, day, fmt::join(values, ", "),
                                   Range(aim), met ? "met" : "MISSED");
        verdicts.push_back(std::move(verdict));
    }
    return verdicts;
}

}  // namespace tools
