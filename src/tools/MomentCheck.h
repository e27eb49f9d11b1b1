#pragma once
// Finds cards whose text names a time of day, a clock hour, a weather or a season that their
// trigger and condition do not hold them to: "下午三点多" on a work card that may come at ten.

#include <bitset>
#include <string>
#include <vector>

#include "data/EventData.h"
#include "tools/EventRow.h"
#include "tools/LintFinding.h"

namespace tools {

using DayMinutes = std::bitset<24 * 60>;

// A clock hour or part of the day in the card's title or text, and the minutes it names.
struct TimeNamed {
    std::string words;
    DayMinutes minutes;
    std::size_t column;  // of the events table
};
std::vector<TimeNamed> TimesNamed(const game::EventData& event);

// Whether the card's title or text names a clock hour, a part of the day, a weather or a
// season: the rows CheckMoments needs the texts of.
bool NamesAMoment(const game::EventData& event);

// One warning per word the card's window does not keep to, naming the word, the moment it
// names and the window the card can show in.
std::vector<LintFinding> CheckMoments(const std::vector<EventRow>& rows, const std::vector<std::string>& header);

}  // namespace tools
