#pragma once
// What many simulated runs add up to: the ending mix, how long runs last, which cards never
// show and which show nearly every day, lopsided choices, the vital stats over the days, the
// pace (taps a day), the economy (money in and out), repeats within a week, romances.
// Runs are added as they finish, in any order, and only their sums are kept, so ten thousand
// runs that each last years take little memory and give the same report on any thread count.

#include <array>
#include <map>
#include <optional>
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
    double tapsPerDay = 0;
    std::map<std::string, std::vector<DayStat>> statsOverDays;  // money, health, spirit, power
    // When weekend days end, in minutes from their midnight: percentiles and days per hour.
    long long weekendDays = 0;
    int weekendEndP10 = 0, weekendEndMedian = 0, weekendEndP90 = 0;
    std::map<int, long long> weekendEndsByHour;
    // "id: N times, first at 14:35 (下午)": cards shown outside the moment their words name.
    std::vector<std::string> outsideMoment;
    // "201 on a weekend at 09:xx, 在公司: 12 times (home_restless)": category picks where every
    // card failed its condition, by moment and site, with the cards drawn regardless.
    std::vector<std::string> unfilteredPicks;
    // Percent of all ended runs per ending family: fired, dead, promotion, resignation, and
    // romance (runs that ended in a romance, whatever ended them).
    std::map<std::string, double> endingFamilies;                 // a layoff counts as fired
    std::map<std::string, int> romances;                          // per romance ending, the runs that reached it
    long long moneyEarned = 0, moneySpent = 0;                    // over every day
    long long moneyEarnedFirstYear = 0, moneySpentFirstYear = 0;  // days 1-365
    // Percent of category-drawn cards that were drawn on one of the last 7 days already.
    double repeatsWithinWeek = 0;
    // Percent of day ends with stamina at 90 or more, with spirit at its top.
    double staminaHighDays = 0, spiritFullDays = 0;
    // Over the runs that lived to day 90: colleagues at the top of affinity then.
    int friendsAtTopDay90Median = 0, friendsAtTopDay90P90 = 0;
    // Shown times per card over all days, most shown first.
    std::vector<std::pair<std::string, long long>> cardShows;

    // Ending family of a game-over reason ("Fired_Month2" is "fired"); empty for other reasons.
    static std::string FamilyOf(const std::string& ending);
    // The median of a stat ("money") on the last sampled day at or before `day`; none when no
    // run lived so long.
    std::optional<int> MedianOn(const std::string& stat, int day) const;

private:
    static constexpr std::size_t STATS = 4;

    std::map<std::size_t, std::string> _stuckBySeed;
    std::map<std::string, int> _daysShown;
    std::map<std::string, std::pair<int, int>> _answers;  // yes, no
    std::set<std::string> _shown;
    long long _totalCards = 0;
    long long _totalTaps = 0;
    long long _drawnCards = 0, _repeatedCards = 0;
    long long _staminaHigh = 0, _spiritFull = 0;
    std::vector<int> _friendsAtTopDay90;
    std::map<std::string, long long> _timesShown;
    // Per sampled day (SampleDays), per stat, the value of every run still going.
    std::map<int, std::array<std::vector<int>, STATS>> _sampled;
    static constexpr std::size_t TWO_DAYS = 2 * 24 * 60;
    std::array<long long, TWO_DAYS> _weekendEnds{};
    struct Outside {
        long long count = 0;
        std::string first;
    };
    std::map<std::string, Outside> _outside;
    struct Unfiltered {
        long long count = 0;
        std::set<std::string> cards;
    };
    std::map<std::string, Unfiltered> _unfiltered;
};

}  // namespace tools
