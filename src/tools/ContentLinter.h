#pragma once
// Checks the events and endings tables of a content folder: the rows the game's reader
// refuses or misreads, with its own reason, and the cross-references between rows that the
// game would only stumble on while playing.

#include <filesystem>
#include <vector>

#include "tools/LintFinding.h"

namespace tools {

// Every finding, in file and line order; a missing table is one finding.
std::vector<LintFinding> LintContent(const std::filesystem::path& contentFolder);

}  // namespace tools
