/*
 * Runs the content linter for the command line and turns its findings into printed output and an
 * exit code. Parsing comes first and may settle the exit code by itself; otherwise the content is
 * linted and, if a profile folder was given, its saves are checked against the same content. Text
 * output prints the findings and then the saves, while JSON joins them so that stdout holds a
 * single document.
 */
#include "tools/LintCommand.h"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "tools/CheckCommandLine.h"
#include "tools/ContentLinter.h"
#include "tools/SaveCheck.h"

namespace tools {
namespace {

constexpr const char* USAGE =
    "usage: rookie-designer lint [--content DIR] [--format text|json] [--saves PROFILE_DIR]\n"
    "Checks the events and endings tables of the content folder and prints every problem as\n"
    "file:line:column: error|warning: message. Exits 1 when there is any error.\n"
    "  --content DIR        the content folder (default: the game's own)\n"
    "  --format text|json   how to print the findings (default: text)\n"
    "  --saves DIR          also tells, for the saved game and each slot of that profile folder,\n"
    "                       whether it continues as saved on this content or which id is gone and\n"
    "                       what the continue shows instead (exit 1 when one does not); the folder\n"
    "                       is only read; with --format json the findings and the saves are one\n"
    "                       object {\"findings\": [...], \"saves\": {...}}\n"
    "example: rookie-designer lint --content ~/my-content --format json > findings.json\n"
    "example: rookie-designer lint --content ~/my-content --saves ~/.local/share/rookie-designer\n";

nlohmann::ordered_json SavesJson(const SavesCheck& check)
{
    // Made an array explicitly, so that a check without saves gives [] and not null.
    nlohmann::ordered_json saves = nlohmann::ordered_json::array();
    for (const SaveReport& s : check.saves) {
        saves.push_back({{"save", s.name},
                         {"when", s.when},
                         {"readable", s.readable},
                         {"asSaved", s.AsSaved()},
                         {"gone", s.gone},
                         {"savedOn", s.savedOn},
                         {"continueShows", s.landsOn}});
    }
    return {{"problem", check.problem}, {"saves", saves}};
}

}  // namespace

int RunLint(const std::vector<std::string>& args, const std::filesystem::path& defaultContent)
{
    const CheckCommandLine line = ParseCheckCommandLine("lint", USAGE, args, defaultContent, true);
    // Tests whether a code is present, not its value: a 0 from the parser also ends the run here.
    if (line.exitCode) return *line.exitCode;
    // The reader's warnings come back as findings; printed twice they would only be noise.
    engine::Log::SetStderr(false);
    const std::vector<LintFinding> findings = LintContent(line.content);
    // Without a saves folder the findings are printed on their own, so the JSON has no enclosing
    // "findings" object.
    if (!line.saves) {
        PrintFindings(findings, line.format);
        return AnyError(findings) ? 1 : 0;
    }
    const SavesCheck check = CheckSaves(*line.saves, line.content);
    if (line.format == FindingFormat::Json) {
        const nlohmann::ordered_json all = {{"findings", FindingsJson(findings)}, {"saves", SavesJson(check)}};
        std::fputs((all.dump(2) + "\n").c_str(), stdout);
    } else {
        PrintFindings(findings, line.format);
        std::fputs(DescribeSaves(check).c_str(), stdout);
    }
    // True for an empty list, so a folder without saves fails only if the check itself reports a
    // problem.
    const bool allAsSaved = std::ranges::all_of(check.saves, [](const SaveReport& s) { return s.AsSaved(); });
    // The conditional binds more loosely than ||, so any one of the three gives 1. Warnings alone
    // leave it at 0.
    return AnyError(findings) || !check.problem.empty() || !allAsSaved ? 1 : 0;
}

}  // namespace tools
