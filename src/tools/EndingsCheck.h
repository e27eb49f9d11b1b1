#pragma once
// Checks the endings table: each row as the game's reader takes it (shape, bytes, the fields
// the achievements screen and the game-over panel show) and a row for every ending the game's
// own rules can give.

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tools/LintFinding.h"

namespace tools {

struct EndingsLint {
    std::set<std::string> ids;  // the ending ids the game reads from the table
    std::vector<LintFinding> findings;
};

EndingsLint LintEndings(std::string_view table, const std::filesystem::path& contentFolder);

}  // namespace tools
