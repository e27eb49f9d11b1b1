#pragma once
// What many simulated runs add up to: the ending mix, how long runs last, which cards never
// show and which show nearly every day, lopsided choices, the vital stats over the days.

#include <filesystem>
#include <array>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/SimulatedRun.h"

namespace tools {

struct SimulationReport {
    std::string policy;
    int runs = 0;
    double seconds = 0;
    std::map<std::string, int> endings;
    std::vector<std::string> stuck;  // "seed: reason"
    std::vector<int> days;           // per run, in seed order
    std::vector<std::string> neverShown;
    std::vector<std::string> mostDays;     // shown on more than half of all days
    std::vector<std::string> lopsided;     // "id: Y 97%"
    double cardsPerDay = 0;
    // Per day of a run: median, 10th and 90th percentile over the runs still going.
    std::map<std::string, std::vector<std::array<int, 3>>> statsOverDays;

    // tableIds: every event id of the table, in table order.
    static SimulationReport Build(const std::vector<RunResult>& results, const std::vector<std::string>& tableIds,
                                  Policy policy, double seconds);
    std::string Text() const;
    nlohmann::ordered_json Json() const;
    std::string Html() const;
};

}  // namespace tools
