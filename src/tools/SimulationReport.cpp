#include "tools/SimulationReport.h"

#include <algorithm>
#include <set>
#include <string_view>

#include <fmt/format.h>

namespace tools {
namespace {

int Percentile(std::vector<int> values, int percent)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t at = (values.size() - 1) * static_cast<std::size_t>(percent) / 100;
    return values[at];
}

std::string EscapeHtml(std::string_view s)
{
    std::string out;
    for (const char c : s) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else out += c;
    }
    return out;
}

constexpr double MOST_DAYS_SHARE = 0.5;
constexpr double LOPSIDED_SHARE = 0.95;
constexpr int LOPSIDED_MIN_ANSWERS = 20;

}  // namespace

SimulationReport SimulationReport::Build(const std::vector<RunResult>& results, const std::vector<std::string>& tableIds,
                                         Policy policy, double seconds)
{
    SimulationReport r;
    r.policy = std::string(PolicyName(policy));
    r.runs = static_cast<int>(results.size());
    r.seconds = seconds;
    std::map<std::string, int> daysShown;
    std::map<std::string, std::pair<int, int>> answers;  // yes, no
    std::set<std::string> shown;
    long long totalDays = 0, totalCards = 0;
    std::size_t longest = 0;
    for (const RunResult& run : results) {
        r.days.push_back(run.days);
        if (run.stuck.empty()) {
            ++r.endings[run.ending];
        } else {
            ++r.endings["(stuck)"];
            r.stuck.push_back(fmt::format("{}: {}", run.seed, run.stuck));
        }
        longest = std::max(longest, run.dayRecords.size());
        for (const DayRecord& day : run.dayRecords) {
            ++totalDays;
            totalCards += static_cast<long long>(day.cards.size());
            std::set<std::string> today;
            for (const ShownCard& card : day.cards) {
                shown.insert(card.eventId);
                today.insert(card.eventId);
                if (card.choice == 'Y') ++answers[card.eventId].first;
                if (card.choice == 'N') ++answers[card.eventId].second;
            }
            for (const std::string& id : today) ++daysShown[id];
        }
    }
    for (const std::string& id : tableIds) {
        if (!shown.contains(id)) r.neverShown.push_back(id);
    }
    for (const auto& [id, count] : daysShown) {
        if (totalDays > 0 && count > MOST_DAYS_SHARE * static_cast<double>(totalDays)) r.mostDays.push_back(id);
    }
    if (policy == Policy::Random) {
        for (const auto& [id, yn] : answers) {
            const int total = yn.first + yn.second;
            const int bigger = std::max(yn.first, yn.second);
            if (total >= LOPSIDED_MIN_ANSWERS && bigger > LOPSIDED_SHARE * total) {
                r.lopsided.push_back(fmt::format("{}: {} {}%", id, yn.first >= yn.second ? "yes" : "no", 100 * bigger / total));
            }
        }
    }
    r.cardsPerDay = totalDays > 0 ? static_cast<double>(totalCards) / static_cast<double>(totalDays) : 0;
    const std::array<std::pair<const char*, int DayRecord::*>, 4> stats = {
        std::pair{"money", &DayRecord::money}, {"health", &DayRecord::health}, {"spirit", &DayRecord::spirit},
        {"power", &DayRecord::power}};
    for (std::size_t d = 0; d < longest; ++d) {
        for (const auto& [name, field] : stats) {
            std::vector<int> values;
            for (const RunResult& run : results) {
                if (d < run.dayRecords.size()) values.push_back(run.dayRecords[d].*field);
            }
            r.statsOverDays[name].push_back({Percentile(values, 50), Percentile(values, 10), Percentile(values, 90)});
        }
    }
    return r;
}

std::string SimulationReport::Text() const
{
    std::string out = fmt::format("{} runs, policy {}, {:.1f} s ({:.0f} runs/s)\n", runs, policy, seconds,
                                  seconds > 0 ? runs / seconds : 0.0);
    out += "endings:\n";
    for (const auto& [ending, count] : endings) out += fmt::format("  {:<20} {:>6}  {:5.1f}%\n", ending, count, 100.0 * count / std::max(runs, 1));
    out += fmt::format("days survived: min {}  p10 {}  p50 {}  p90 {}  max {}\n", Percentile(days, 0),
                       Percentile(days, 10), Percentile(days, 50), Percentile(days, 90), Percentile(days, 100));
    out += fmt::format("cards per day: {:.1f}\n", cardsPerDay);
    const auto list = [&](const char* title, const std::vector<std::string>& items) {
        out += fmt::format("{} ({}):\n", title, items.size());
        for (const std::string& item : items) out += "  " + item + "\n";
    };
    list("never shown", neverShown);
    list("shown on more than half of all days", mostDays);
    if (policy == "random") list("choices one side takes over 95% of the time", lopsided);
    list("stuck runs", stuck);
    return out;
}

nlohmann::ordered_json SimulationReport::Json() const
{
    nlohmann::ordered_json j;
    j["policy"] = policy;
    j["runs"] = runs;
    j["seconds"] = seconds;
    j["endings"] = endings;
    j["days"] = {{"min", Percentile(days, 0)}, {"p10", Percentile(days, 10)}, {"p50", Percentile(days, 50)},
                 {"p90", Percentile(days, 90)}, {"max", Percentile(days, 100)}};
    j["daysPerRun"] = days;
    j["cardsPerDay"] = cardsPerDay;
    j["neverShown"] = neverShown;
    j["shownOnMostDays"] = mostDays;
    j["lopsidedChoices"] = lopsided;
    j["stuck"] = stuck;
    j["statsOverDays"] = statsOverDays;
    return j;
}

std::string SimulationReport::Html() const
{
    // A histogram of days survived and the median money per day, drawn inline so the page
    // opens without a network.
    constexpr int W = 600, H = 200, BINS = 30;
    const int most = std::max(Percentile(days, 100), 1);
    std::vector<int> bins(BINS, 0);
    for (const int d : days) ++bins[static_cast<std::size_t>(std::min(BINS - 1, d * BINS / (most + 1)))];
    const int tallest = std::max(1, *std::max_element(bins.begin(), bins.end()));
    std::string histogram;
    for (int b = 0; b < BINS; ++b) {
        const int h = bins[static_cast<std::size_t>(b)] * (H - 20) / tallest;
        histogram += fmt::format("<rect x='{}' y='{}' width='{}' height='{}' fill='#e07a5f'/>", b * W / BINS, H - h,
                                 W / BINS - 2, h);
    }
    std::string money;
    if (const auto it = statsOverDays.find("money"); it != statsOverDays.end() && !it->second.empty()) {
        int low = 0, high = 1;
        for (const auto& v : it->second) low = std::min(low, v[1]), high = std::max(high, v[2]);
        const auto x = [&](std::size_t i) { return static_cast<int>(i) * W / std::max<int>(1, static_cast<int>(it->second.size()) - 1); };
        const auto y = [&](int v) { return H - (v - low) * H / std::max(1, high - low); };
        for (std::size_t i = 0; i < it->second.size(); ++i) money += fmt::format("{},{} ", x(i), y(it->second[i][0]));
    }
    return fmt::format(
        "<!doctype html><html lang='zh'><meta charset='utf-8'><title>平衡模拟报告</title>"
        "<body style='font-family:sans-serif;max-width:720px;margin:2em auto'>"
        "<h1>平衡模拟：{} 局，策略 {}</h1><pre>{}</pre>"
        "<h2>存活天数分布（0–{} 天）</h2><svg width='{}' height='{}'>{}</svg>"
        "<h2>金钱中位数（按天）</h2><svg width='{}' height='{}'><polyline fill='none' stroke='#3d405b' stroke-width='2' points='{}'/></svg>"
        "</body></html>\n",
        runs, policy, EscapeHtml(Text()), most, W, H, histogram, W, H, money);
}

}  // namespace tools
