#pragma once
// What `rookie-designer card --state FILE` sets before the card shows: the day, the clock,
// the place and the stats, read from a small JSON object, and the saved game a continue
// lands on the card from.
//
//     {"day": 12, "time": "14:30", "location": "在公司", "money": 2500,
//      "stats": {"Health": 35, "Spirit": 60, "Power": 40, "Performance": 120}}
//
// Every key may be left out: day 1, the card's trigger time (08:00 without one), the card's
// site (在家 without one), the stats of a new game.

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/EventData.h"
#include "data/SaveData.h"

namespace tools {

struct CardState {
    std::optional<int> day;
    std::optional<std::pair<int, int>> time;  // hour, minute
    std::optional<std::string> location;
    std::vector<std::pair<std::string, int>> stats;  // stat key and value; money among them
};

// The state, or the one reason it cannot be used in `error`.
std::optional<CardState> ReadCardState(const std::filesystem::path& file, std::string& error);

// A new game's saved record moved to the state, standing on `card`, with every colleague met
// so that the card shows its colleague strip.
game::SaveData SaveOnCard(const CardState& state, const game::EventData& card);

}  // namespace tools
