/*
 * Turns findings into text lines or a JSON array and writes them to standard output. It also
 * answers whether any of them is an error, which a command can use for its exit code.
 */
#include "tools/FindingPrinter.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace tools {
namespace {

const char* SeverityName(Severity s) { return s == Severity::Error ? "error" : "warning"; }

}  // namespace

nlohmann::ordered_json FindingsJson(const std::vector<LintFinding>& findings)
{
    nlohmann::ordered_json all = nlohmann::ordered_json::array();
    for (const LintFinding& f : findings) {
        // The ordered JSON type keeps the keys in the order written here, so the output is the
        // same from run to run.
        all.push_back({{"file", f.file},
                       {"line", f.line},
                       {"column", f.column},
                       {"severity", SeverityName(f.severity)},
                       {"message", f.message}});
    }
    return all;
}

void PrintFindings(const std::vector<LintFinding>& findings, FindingFormat format)
{
    // JSON is written even for an empty list, as "[]", while the text format then prints nothing.
    if (format == FindingFormat::Json) {
        std::fputs((FindingsJson(findings).dump(2) + "\n").c_str(), stdout);
        return;
    }
    for (const LintFinding& f : findings) std::fputs((FindingLine(f) + "\n").c_str(), stdout);
}

std::string FindingLine(const LintFinding& f)
{
    std::string place = fmt::format("{}:{}", f.file, f.line);
    // A finding without a column reads "file:12: error: ...", with no empty part between colons.
    if (!f.column.empty()) place += ":" + f.column;
    return fmt::format("{}: {}: {}", place, SeverityName(f.severity), f.message);
}

// False for an empty list.
bool AnyError(const std::vector<LintFinding>& findings)
{
    return std::any_of(findings.begin(), findings.end(), [](const LintFinding& f) { return f.severity == Severity::Error; });
}

}  // namespace tools
