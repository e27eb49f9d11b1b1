#include "tools/LintCommand.h"

#include "engine/Log.h"
#include "tools/CheckCommandLine.h"
#include "tools/ContentLinter.h"

namespace tools {
namespace {

constexpr const char* USAGE =
    "usage: rookie-designer lint [--content DIR] [--format text|json]\n"
    "Checks the events and endings tables of the content folder and prints every problem as\n"
    "file:line:column: error|warning: message. Exits 1 when there is any error.\n"
    "  --content DIR        the content folder (default: the game's own)\n"
    "  --format text|json   how to print the findings (default: text)\n"
    "example: rookie-designer lint --content ~/my-content --format json > findings.json\n";

}  // namespace

int RunLint(const std::vector<std::string>& args, const std::filesystem::path& defaultContent)
{
    const CheckCommandLine line = ParseCheckCommandLine("lint", USAGE, args, defaultContent);
    if (line.exitCode) return *line.exitCode;
    // The reader's warnings come back as findings; printed twice they would only be noise.
    engine::Log::SetStderr(false);
    const std::vector<LintFinding> findings = LintContent(line.content);
    PrintFindings(findings, line.format);
    return AnyError(findings) ? 1 : 0;
}

}  // namespace tools
