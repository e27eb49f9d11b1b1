// Each tool answers a bad command line with one line and exit code 2, and --help with 0; a
// content folder with nothing in it is an error to report, not a crash.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "tools/FitCommand.h"
#include "tools/LintCommand.h"
#include "tools/SimulateCommand.h"

namespace {

using Command = std::function<int(const std::vector<std::string>&, const std::filesystem::path&)>;

// The scene never loads in these cases, so it needs no components.
void NoComponents(engine::ComponentRegistry&) {}

TEST(ToolCommandLine, BadOptionsExitTwo)
{
    const Command lint = tools::RunLint, simulate = tools::RunSimulate;
    const Command fit = [](const auto& args, const auto& content) {
        return tools::RunFit(args, content, NoComponents);
    };
    struct Case {
        const char* tool;
        const Command& run;
        std::vector<std::string> args;
        int exitCode;
    } const cases[] = {
        {"lint", lint, {"--help"}, 0},
        {"lint", lint, {"--bogus"}, 2},
        {"lint", lint, {"--format", "xml"}, 2},
        {"lint", lint, {"--content"}, 2},
        {"lint", lint, {"--content", "/nonexistent/content"}, 2},
        {"fit", fit, {"--help"}, 0},
        {"fit", fit, {"--bogus"}, 2},
        {"fit", fit, {"--content", "/nonexistent/content"}, 2},
        {"simulate", simulate, {"--help"}, 0},
        {"simulate", simulate, {"--runs", "0"}, 2},
        {"simulate", simulate, {"--runs", "many"}, 2},
        {"simulate", simulate, {"--jobs", "-3"}, 2},
        {"simulate", simulate, {"--policy", "lazy"}, 2},
        {"simulate", simulate, {"--bogus", "1"}, 2},
        {"simulate", simulate, {"--content", "/nonexistent/content"}, 2},
    };
    for (const Case& c : cases) {
        std::string line = c.tool;
        for (const std::string& a : c.args) line += " " + a;
        EXPECT_EQ(c.run(c.args, RD_CONTENT_DIR), c.exitCode) << line;
    }
}

TEST(ToolCommandLine, AnEmptyContentFolderIsAnError)
{
    TempFolder empty("rd-tools-empty");
    const std::vector<std::string> args = {"--content", empty.Path().string()};
    EXPECT_EQ(tools::RunLint(args, RD_CONTENT_DIR), 1);
    EXPECT_EQ(tools::RunFit(args, RD_CONTENT_DIR, NoComponents), 1);
}

}  // namespace
