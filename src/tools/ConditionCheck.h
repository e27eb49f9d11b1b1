#pragma once
// Reads a condition of the events table the way the game's evaluator does, but reports the
// clauses it would silently pass or that can never hold.

#include <string>
#include <string_view>

namespace tools {

// Empty when every clause of expr is readable and can hold; else what is wrong with the
// first clause that is not.
std::string ConditionProblem(std::string_view expr);

}  // namespace tools
