#include "tools/LintCommand.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "tools/ContentLinter.h"

namespace tools {
namespace {

constexpr const char* USAGE =
    "usage: rookie-designer lint [--content DIR] [--format text|json]\n"
    "Checks the events and endings tables of the content folder and prints every problem as\n"
    "file:line:column: error|warning: message. Exits 1 when there is any error.\n"
    "  --content DIR        the content folder (default: the game's own)\n"
    "  --format text|json   how to print the findings (default: text)\n";

int BadOption(const std::string& message)
{
    std::fprintf(stderr, "rookie-designer lint: %s (rookie-designer lint --help lists the options)\n", message.c_str());
    return 2;
}

const char* SeverityName(Severity s) { return s == Severity::Error ? "error" : "warning"; }

void PrintText(const std::vector<LintFinding>& findings)
{
    for (const LintFinding& f : findings) {
        std::string place = fmt::format("{}:{}", f.file, f.line);
        if (!f.column.empty()) place += ":" + f.column;
        std::fputs(fmt::format("{}: {}: {}\n", place, SeverityName(f.severity), f.message).c_str(), stdout);
    }
}

void PrintJson(const std::vector<LintFinding>& findings)
{
    nlohmann::ordered_json all = nlohmann::ordered_json::array();
    for (const LintFinding& f : findings) {
        all.push_back({{"file", f.file}, {"line", f.line}, {"column", f.column},
                       {"severity", SeverityName(f.severity)}, {"message", f.message}});
    }
    std::fputs((all.dump(2) + "\n").c_str(), stdout);
}

}  // namespace

int RunLint(const std::vector<std::string>& args, const std::filesystem::path& defaultContent)
{
    std::filesystem::path content = defaultContent;
    std::string format = "text";
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            std::fputs(USAGE, stdout);
            return 0;
        }
        if (a != "--content" && a != "--format") return BadOption(fmt::format("unknown option \"{}\"", a));
        if (i + 1 == args.size()) return BadOption(fmt::format("{} needs a value", a));
        const std::string& value = args[++i];
        if (a == "--content") {
            content = value;
        } else if (value == "text" || value == "json") {
            format = value;
        } else {
            return BadOption(fmt::format("--format takes text or json, not \"{}\"", value));
        }
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(content, ec)) {
        return BadOption(fmt::format("the content folder \"{}\" does not exist", content.string()));
    }
    // The reader's warnings come back as findings; printed twice they would only be noise.
    engine::Log::SetStderr(false);
    const std::vector<LintFinding> findings = LintContent(content);
    if (format == "json") {
        PrintJson(findings);
    } else {
        PrintText(findings);
    }
    const bool anyError = std::any_of(findings.begin(), findings.end(),
                                      [](const LintFinding& f) { return f.severity == Severity::Error; });
    return anyError ? 1 : 0;
}

}  // namespace tools
