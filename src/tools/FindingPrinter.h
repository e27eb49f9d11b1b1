#pragma once
// Findings on standard output, as text a compiler would print or as a JSON array, shared by
// every checking tool so editors and scripts read them all the same way.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/LintFinding.h"

namespace tools {

enum class FindingFormat { Text, Json };

nlohmann::ordered_json FindingsJson(const std::vector<LintFinding>& findings);
void PrintFindings(const std::vector<LintFinding>& findings, FindingFormat format);
// "tables/events.csv:12:yesNext(16): error: ...", as the text format prints it.
std::string FindingLine(const LintFinding& finding);
bool AnyError(const std::vector<LintFinding>& findings);

}  // namespace tools
