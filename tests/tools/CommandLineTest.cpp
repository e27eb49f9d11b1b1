// Each tool answers a bad command line with one line and exit code 2, and --help with 0; a
// content folder with nothing in it, or a table the game cannot read, is an error to report,
// not a crash or a silent pass.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ComponentCatalog.h"
#include "support/TempFolder.h"
#include "tools/CardCommand.h"
#include "tools/FitCommand.h"
#include "tools/LintCommand.h"
#include "tools/SimulateCommand.h"

namespace {

using Command = std::function<int(const std::vector<std::string>&, const std::filesystem::path&)>;

// The scene never loads in these cases, so it needs no components.
void NoComponents(engine::ComponentRegistry&) {}

// A copy of the shipped content whose events table is `table`, or a folder when none.
std::filesystem::path ContentWithEvents(const TempFolder& root, const std::string& name, const std::string* table)
{
    // The copy lies under the caller's temporary folder, which removes it at the end, so the
    // shipped content is not touched.
    const std::filesystem::path content = root / name;
    std::filesystem::copy(RD_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    const std::filesystem::path events = content / "tables/events.csv";
    // The name must be free before the folder branch: a directory cannot be made where the copied
    // file still stands.
    std::filesystem::remove(events);
    if (table) {
        std::ofstream(events, std::ios::binary) << *table;
    } else {
        // A folder under the table's name exists but cannot be read as a file. Unlike a file
        // without read permission, this also fails for a user who may read everything.
        std::filesystem::create_directory(events);
    }
    return content;
}

TEST(ToolCommandLine, BadInputSaysWhyWithItsExitCode)
{
    // The cases below keep references to these four commands, so they have to be named objects
    // that live as long as the table of cases, not temporaries.
    const Command lint = tools::RunLint, simulate = tools::RunSimulate;
    // Fit and card take a third argument that registers components; the lambdas fill it in, so
    // that the four tools share one signature.
    const Command fit = [](const auto& args, const auto& content) {
        return tools::RunFit(args, content, NoComponents);
    };
    const Command card = [](const auto& args, const auto& content) {
        // The card command that succeeds has to load the scene to draw its picture, so this one
        // gets the real components.
        return tools::RunCard(args, content,
                              [](engine::ComponentRegistry& r) { app::RegisterComponents(r, "scenes/main.json"); });
    };
    // Read in binary, so the bytes and line ends are those of the shipped file and the copies
    // differ from it just in the fault.
    std::ifstream shipped(std::filesystem::path(RD_CONTENT_DIR) / "tables/events.csv", std::ios::binary);
    const std::string table{std::istreambuf_iterator<char>(shipped), {}};
    // The first line with its newline: a table that can be read but has no rows.
    const std::string header = table.substr(0, table.find('\n') + 1);
    // The shipped table plus one row whose title, the eighth field, holds the byte FF, which does
    // not occur in UTF-8. The shipped table must end in a newline, or this row would run on from
    // its last line.
    const std::string badBytes = table + "999,wd_bad_bytes,,,Chained,,在家,闹\xff钟\n";
    const auto badLine = std::to_string(std::ranges::count(table, '\n') + 1);
    TempFolder root("rd-tools-bad-input");
    const std::string headerOnly = ContentWithEvents(root, "header-only", &header).string();
    const std::string folder = ContentWithEvents(root, "folder", nullptr).string();
    const std::string bytes = ContentWithEvents(root, "bytes", &badBytes).string();
    // The stream is a temporary, closed at the end of its statement, so the JSON is on disk before
    // the path is handed to a command.
    const auto stateFile = [&](const std::string& name, const std::string& json) {
        std::ofstream(root / name, std::ios::binary) << json;
        return (root / name).string();
    };
    // An output path in a folder that exists, so that a case which carries it fails for its own
    // fault and not for the output.
    const std::string png = (root / "card.png").string();
    const std::string notJson = stateFile("not-json.json", "{\"day\": 3,");
    // The key should be "day". An unknown key must be refused, or a misspelt one would leave its
    // value at the default without a word.
    const std::string unknownKey = stateFile("unknown-key.json", "{\"days\": 3}");
    const std::string badTime = stateFile("bad-time.json", "{\"time\": \"25:00\"}");
    const std::string badPlace = stateFile("bad-place.json", "{\"location\": \"在月球\"}");
    const std::string badStat = stateFile("bad-stat.json", "{\"stats\": {\"Charm\": 3}}");
    // Well-formed JSON with a real stat, but at Health 0 the run is over, so there is no card to
    // show.
    const std::string spent = stateFile("spent.json", "{\"stats\": {\"Health\": 0}}");
    const std::string goodState = stateFile("good.json", "{\"day\": 3, \"money\": 40}");
    // One command line with its outcome. In this table 2 stands for a bad command line or a
    // request that cannot be met, and 1 for a tool that started its work and found an error in the
    // content, or, for the simulator, a run that hit the day cap.
    struct Case {
        const char* tool;
        const Command& run;
        std::vector<std::string> args;
        int exitCode;
        std::string says;  // part of what the tool prints; empty: not checked
    } const cases[] = {
        {"lint", lint, {"--help"}, 0, "example"},
        {"lint", lint, {"--bogus"}, 2, "unknown option \"--bogus\""},
        {"lint", lint, {"--format", "xml"}, 2, ""},
        {"lint", lint, {"--content"}, 2, ""},
        {"lint", lint, {"--content", "/nonexistent/content"}, 2, ""},
        {"lint", lint, {"--content", folder}, 1, "cannot read the events table"},
        {"lint", lint, {"--saves"}, 2, "--saves needs a value"},
        {"lint",
         lint,
         {"--saves", "/nonexistent/profile"},
         2,
         "the profile folder \"/nonexistent/profile\" does not exist"},
        {"lint", lint, {"--saves", folder}, 1, "no prefs.sqlite3 in"},
        {"fit", fit, {"--help"}, 0, "example"},
        {"fit", fit, {"--bogus"}, 2, ""},
        {"fit", fit, {"--saves", folder}, 2, "unknown option \"--saves\""},
        {"fit", fit, {"--content", "/nonexistent/content"}, 2, ""},
        {"fit", fit, {"--content", headerOnly}, 1, "tables/events.csv:0: error: the table has no rows"},
        {"fit", fit, {"--content", folder}, 1, "tables/events.csv:0: error: cannot read the table"},
        {"fit",
         fit,
         {"--content", bytes},
         1,
         "tables/events.csv:" + badLine + ":eventTitle(8): error: bytes that are not UTF-8"},
        {"card", card, {"--help"}, 0, "example"},
        {"card", card, {"-o", png}, 2, "which card?"},
        {"card", card, {"wd_h_alarm800"}, 2, "-o OUT.png"},
        {"card", card, {"wd_h_alarm800", "rule_sticky_note", "-o", png}, 2, "one card at a time"},
        {"card", card, {"no_such_card", "-o", png}, 2, "no card \"no_such_card\" in tables/events.csv"},
        {"card",
         card,
         {"rule_sticky_note", "--choice", "2", "-o", png},
         2,
         "card \"rule_sticky_note\" has no choice 2"},
        {"card", card, {"fortune_koi", "--choice", "1", "-o", png}, 2, "is a fortune draw"},
        {"card", card, {"punch_on_time", "--choice", "1", "-o", png}, 2, "is automatic"},
        {"card", card, {"wd_h_alarm800", "--choice", "3", "-o", png}, 2, "--choice takes 1 or 2"},
        {"card", card, {"wd_h_alarm800", "--size", "720", "-o", png}, 2, "--size takes WIDTHxHEIGHT"},
        {"card", card, {"wd_h_alarm800", "--size", "0x1280", "-o", png}, 2, "--size takes WIDTHxHEIGHT"},
        {"card", card, {"wd_h_alarm800", "--size", "720x99999", "-o", png}, 2, "--size takes WIDTHxHEIGHT"},
        {"card",
         card,
         {"wd_h_alarm800", "--state", "/nonexistent/state.json", "-o", png},
         2,
         "cannot read the state file"},
        {"card", card, {"wd_h_alarm800", "--state", notJson, "-o", png}, 2, "is not JSON"},
        {"card", card, {"wd_h_alarm800", "--state", unknownKey, "-o", png}, 2, "unknown key \"days\""},
        {"card", card, {"wd_h_alarm800", "--state", badTime, "-o", png}, 2, "\"time\" takes a time of day"},
        {"card", card, {"wd_h_alarm800", "--state", badPlace, "-o", png}, 2, "\"location\" takes one of 在家"},
        {"card", card, {"wd_h_alarm800", "--state", badStat, "-o", png}, 2, "\"Charm\" is not a stat key"},
        {"card", card, {"wd_h_alarm800", "--state", spent, "-o", png}, 2, "the run ends before the card shows"},
        {"card",
         card,
         {"wd_h_alarm800", "-o", "/nonexistent/card.png"},
         2,
         "the output's folder \"/nonexistent\" does not exist"},
        {"card", card, {"wd_h_alarm800", "-o", root.Path().string()}, 2, "is a folder"},
        {"card", card, {"wd_h_alarm800", "--content", "/nonexistent/content", "-o", png}, 2, "the content folder"},
        {"card", card, {"wd_h_alarm800", "--bogus", "-o", png}, 2, "unknown option \"--bogus\""},
        {"card", card, {"wd_h_alarm800", "--state", goodState, "--size", "1080x2400", "-o", png}, 0, ""},
        {"simulate", simulate, {"--help"}, 0, "example"},
        {"simulate", simulate, {"--runs", "0"}, 2, ""},
        {"simulate", simulate, {"--runs", "many"}, 2, ""},
        {"simulate", simulate, {"--jobs", "-3"}, 2, ""},
        // One day, so the run ends at once (at the cap: exit 1) and the test stays quick.
        {"simulate", simulate, {"--jobs", "100000", "--runs", "1", "--max-days", "1"}, 1, "more than the"},
        {"simulate", simulate, {"--policy", "lazy"}, 2, ""},
        {"simulate", simulate, {"--bogus", "1"}, 2, ""},
        {"simulate", simulate, {"--content", "/nonexistent/content"}, 2, ""},
        {"simulate", simulate, {"--check", "/nonexistent/balance.json"}, 2, "cannot read the balance aims"},
    };
    for (const Case& c : cases) {
        // Rebuilds the command line, so that a failure tells which of the cases it was.
        std::string line = c.tool;
        for (const std::string& a : c.args) line += " " + a;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        // The shipped content is the default folder; a case with --content replaces it, which is
        // why the broken copies give their own errors.
        const int exitCode = c.run(c.args, RD_CONTENT_DIR);
        // Both captures end before the checks, so that a failed check prints its message to the
        // real output and the next case can start new captures. The streams are joined because the
        // cases do not say which of them a message goes to.
        const std::string printed = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
        EXPECT_EQ(exitCode, c.exitCode) << line << "\n" << printed;
        // An empty string is found at position 0 of whatever was printed, so a case that expects
        // no words passes here and is judged by its exit code alone.
        EXPECT_NE(printed.find(c.says), std::string::npos) << line << " did not say " << c.says << ":\n" << printed;
    }
}

TEST(ToolCommandLine, AnEmptyContentFolderIsAnError)
{
    // The folder exists but is empty, so the command line is right and the fault lies in the
    // content: exit code 1, where a folder that does not exist gives 2.
    TempFolder empty("rd-tools-empty");
    const std::vector<std::string> args = {"--content", empty.Path().string()};
    // The shipped content is the default here too, so a tool that ignored --content would read a
    // full table and not the empty folder.
    EXPECT_EQ(tools::RunLint(args, RD_CONTENT_DIR), 1);
    EXPECT_EQ(tools::RunFit(args, RD_CONTENT_DIR, NoComponents), 1);
}

}  // namespace
