#pragma once
// Cards that lead back to themselves through their next ids. A loop that spends no time holds
// the clock still, so the day never ends; one that spends time still shows the same few cards
// until the day runs out.

#include <string>
#include <vector>

#include "tools/EventRow.h"
#include "tools/LintFinding.h"

namespace tools {

// An error for each loop of choices that cost no minutes, a warning for each other loop; each
// names every row of the loop and stands at its first row.
std::vector<LintFinding> CheckNextIdLoops(const std::vector<EventRow>& rows, const std::vector<std::string>& header);

}  // namespace tools
