/*
 * Parses the options of a checking tool and reports a bad command line in one line on stderr.
 * ParseCheckCommandLine returns a result in every case, so a caller must look at exitCode before
 * using the rest: it is set after the usage or a problem, and empty when the tool should go on.
 * Its error codes come from BadCommandLine, which the card command uses too.
 */
#include "tools/CheckCommandLine.h"

#include <cstdio>
#include <system_error>

#include <fmt/format.h>

namespace tools {

int BadCommandLine(std::string_view command, const std::string& message)
{
    // Printed with fputs, so a percent sign in a user's path or option stays plain text.
    std::fputs(fmt::format("rookie-designer {0}: {1} (rookie-designer {0} --help lists the options)\n", command, message).c_str(),
               stderr);
    return 2;
}

CheckCommandLine ParseCheckCommandLine(std::string_view command, std::string_view usage,
                                       const std::vector<std::string>& args,
                                       const std::filesystem::path& defaultContent, bool takesSaves)
{
    CheckCommandLine c;
    c.content = defaultContent;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            std::fputs(std::string(usage).c_str(), stdout);
            c.exitCode = 0;
            return c;
        }
        // Without takesSaves, --saves is reported as unknown, so its branch below runs only for
        // tools that take it.
        if (a != "--content" && a != "--format" && (a != "--saves" || !takesSaves)) {
            c.exitCode = BadCommandLine(command, fmt::format("unknown option \"{}\"", a));
            return c;
        }
        if (i + 1 == args.size()) {
            c.exitCode = BadCommandLine(command, fmt::format("{} needs a value", a));
            return c;
        }
        const std::string& value = args[++i];
        if (a == "--content") {
            c.content = value;
        } else if (a == "--saves") {
            // Past this branch only --format can be left, so the final else is always about its
            // value.
            c.saves = value;
        } else if (value == "text" || value == "json") {
            c.format = value == "json" ? FindingFormat::Json : FindingFormat::Text;
        } else {
            c.exitCode = BadCommandLine(command, fmt::format("--format takes text or json, not \"{}\"", value));
            return c;
        }
    }
    std::error_code ec;
    // Checked after the loop, so only the last --content given counts and the default folder is
    // tested too. If both folders are missing, only the content folder is reported.
    if (!std::filesystem::is_directory(c.content, ec)) {
        c.exitCode =
            BadCommandLine(command, fmt::format("the content folder \"{}\" does not exist", c.content.string()));
    } else if (c.saves && !std::filesystem::is_directory(*c.saves, ec)) {
        c.exitCode =
            BadCommandLine(command, fmt::format("the profile folder \"{}\" does not exist", c.saves->string()));
    }
    return c;
}

}  // namespace tools
