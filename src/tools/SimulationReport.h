#pragma once
// What many simulated runs add up to: the ending mix, how long runs last, which cards never
// show and which show nearly every day, lopsided choices, the vital stats over the days.
// Runs are added as they finish, in any order, and only their sums are kept, so ten thousand
// runs that each last years take little memory and give the same report on any thread count.

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/SimulatedRun.h"

namespace tools {

class SimulationReport {
public:
    // One sampled day of a stat over the runs still going that day.
    struct DayStat {
        int day;
        int median, p10, p90;
    };

    SimulationReport(Policy policy, int runs);

    // The run from the index-th seed; each index once.
    void Add(std::size_t index, const RunResult& run);
    // Works out the lists once every run is in; tableIds: every event id, in table order.
    void Finish(const std::vector<std::string>& tableIds, double seconds);

    std::string Text() const;
    nlohmann::ordered_json Json() const;
    std::string Html() const;

    std::string policy;
    int runs = 0;
    double seconds = 0;
    long long totalDays = 0;
    std::map<std::string, int> endings;
    std::vector<std::string> stuck;  // "seed: reason", in seed order
    std::vector<int> days;           // per run, in seed order
    std::vector<std::string> neverShown;
    std::vector<std::string> mostDays;  // shown on more than half of all days
    std::vector<std::string> lopsided;  // "id: yes 97%"
    double cardsPerDay = 0;
    std::map<std::string, std::vector<DayStat>> statsOverDays;  // money, health, spirit, power
    // When weekend days end, in minutes from their midnight: percentiles and days per hour.
    long long weekendDays = 0;
    int weekendEndP10 = 0, weekendEndMedian = 0, weekendEndP90 = 0;
    std::map<int, long long> weekendEndsByHour;
    // "id: N times, first at 14:35 (下午)": cards shown outside the moment their words name.
    std::vector<std::string> outsideMoment;

private:
    static constexpr std::size_t STATS = 4;

    std::map<std::size_t, std::string> _stuckBySeed;
    std::map<std::string, int> _daysShown;
    std::map<std::string, std::pair<int, int>> _answers;  // yes, no
    std::set<std::string> _shown;
    long long _totalCards = 0;
    // Per sampled day (SampleDays), per stat, the value of every run still going.
    std::map<int, std::array<std::vector<int>, STATS>> _sampled;
    static constexpr std::size_t TWO_DAYS = 2 * 24 * 60;
    std::array<long long, TWO_DAYS> _weekendEnds{};
    struct Outside {
        long long count = 0;
        std::string first;
    };
    std::map<std::string, Outside> _outside;
};

}  // namespace tools
