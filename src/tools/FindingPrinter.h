#pragma once
// Findings on standard output, as text a compiler would print or as a JSON array, shared by
// every checking tool so editors and scripts read them all the same way.

#include <vector>

#include "tools/LintFinding.h"

namespace tools {

enum class FindingFormat { Text, Json };

void PrintFindings(const std::vector<LintFinding>& findings, FindingFormat format);
bool AnyError(const std::vector<LintFinding>& findings);

}  // namespace tools
