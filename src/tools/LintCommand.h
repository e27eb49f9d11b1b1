#pragma once
// `rookie-designer lint`: the content linter on the command line.

#include <filesystem>
#include <string>
#include <vector>

namespace tools {

// args are the words after "lint". Exit code: 0 clean or warnings only, 1 on any error,
// 2 for a bad command line.
int RunLint(const std::vector<std::string>& args, const std::filesystem::path& defaultContent);

}  // namespace tools
