#pragma once
// The command line of a checking tool (lint, fit): --help, --content DIR, --format text|json.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/FindingPrinter.h"

namespace tools {

struct CheckCommandLine {
    std::filesystem::path content;
    FindingFormat format = FindingFormat::Text;
    std::optional<std::filesystem::path> saves;  // a profile folder, for a tool that takes --saves
    // Set when the tool ends here: 0 after the usage, 2 after one line naming a bad option
    // or a content folder that does not exist.
    std::optional<int> exitCode;
};

// Prints one line naming what is wrong with a tool's command line and where its options are
// listed; returns the exit code for it, 2.
int BadCommandLine(std::string_view command, const std::string& message);

CheckCommandLine ParseCheckCommandLine(std::string_view command, std::string_view usage,
                                       const std::vector<std::string>& args,
                                       const std::filesystem::path& defaultContent, bool takesSaves = false);

}  // namespace tools
