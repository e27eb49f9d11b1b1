#pragma once
// `rookie-designer simulate`: many runs for the balance report, or one run replayed.

#include <filesystem>
#include <string>
#include <vector>

namespace tools {

// args are the words after "simulate". Exit code: 0, 1 when a run got stuck, 2 for a bad
// command line.
int RunSimulate(const std::vector<std::string>& args, const std::filesystem::path& defaultContent);

}  // namespace tools
