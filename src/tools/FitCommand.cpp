/*
 * Runs the text-fit check as a command: it parses the words, starts the fonts, lays out the
 * tables' texts at each text size, sweeps the played screens, then prints everything together.
 * Anything that prevents the check ends the run early with a line on stderr.
 */
#include "tools/FitCommand.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/PlayerSettings.h"
#include "render/FontLibrary.h"
#include "render/SdlLibraries.h"
#include "tools/CheckCommandLine.h"
#include "tools/TextFitCheck.h"
#include "tools/WidgetTextFit.h"

namespace tools {
namespace {

constexpr const char* SCENE = "scenes/main.json";

constexpr const char* USAGE =
    "usage: rookie-designer fit [--content DIR] [--format text|json]\n"
    "Lays out every title, text, choice label, result, fail text and ending of the tables in the\n"
    "label of scenes/main.json that shows it, with the game's fonts at 720x1280; then plays the\n"
    "screens into each state a run reaches (menus, prompts, pay day, settlement, day summary,\n"
    "game over with the longest ending) and lays out every text they show at 720x1280,\n"
    "1080x2400 and 1170x2532. Both at every text size of the settings (100, 115, 130 %). Prints texts that do not fit, that are cut by a box or the\n"
    "screen's edge, that shrink below the body size, that have characters the fonts lack, or\n"
    "whose lines start with closing punctuation, as file:line:column: error|warning: message\n"
    "naming the label. Exits 1 when there is any error.\n"
    "  --content DIR        the content folder (default: the game's own)\n"
    "  --format text|json   how to print the findings (default: text)\n"
    "example: rookie-designer fit --content ~/my-content\n";

// Writes to stderr, which leaves standard output to the findings for scripts that read them, and
// returns the exit code for the caller to pass on.
int CannotCheck(const std::string& why)
{
    std::fputs(fmt::format("rookie-designer fit: {}\n", why).c_str(), stderr);
    return 1;
}

}  // namespace

int RunFit(const std::vector<std::string>& args, const std::filesystem::path& defaultContent,
           const ComponentCatalog& catalog)
{
    const CheckCommandLine line = ParseCheckCommandLine("fit", USAGE, args, defaultContent);
    // A set exit code means that parsing has already settled the outcome and there is nothing to
    // check.
    if (line.exitCode) return *line.exitCode;
    // The scene's components are not built here; the loader's lines about them are noise.
    engine::Log::SetStderr(false);
    // Declared before the fonts, so it is destroyed after them.
    render::SdlLibraries sdl;
    if (!sdl.ok()) return CannotCheck("the font library does not start: " + sdl.error());
    render::FontLibrary fonts;
    if (!fonts.has(render::Face::Text)) return CannotCheck("no text face found: the game's font is not installed");
    std::vector<LintFinding> findings;
    for (const int percent : engine::PlayerSettings::TEXT_SCALES) {
        // Built anew for each size, with the percentage as a factor: 115 becomes 1.15.
        WidgetTextFit fit(line.content, SCENE, fonts, static_cast<float>(percent) / 100.0f);
        if (!fit.problem().empty()) return CannotCheck(fmt::format("{}: {}", SCENE, fit.problem()));
        for (LintFinding& f : CheckTextFit(line.content, fit)) {
            // A text too long at one size is too long at the larger ones: said once.
            const bool said = std::ranges::any_of(findings, [&](const LintFinding& x) {
                return x.file == f.file && x.line == f.line && x.column == f.column;
            });
            // Only file, line and column are compared, not the message, so the first finding at a
            // place stands for that place.
            if (said) continue;
            // The note is left out at the normal size, so a message that ends in "(text size 115
            // %)" tells that no finding was made at that place at 100.
            if (percent != 100) f.message += fmt::format(" (text size {} %)", percent);
            findings.push_back(std::move(f));
        }
    }
    // Without readable tables the screens would be played with nothing to show.
    const bool tableUnread = std::ranges::any_of(findings, [](const LintFinding& f) { return f.line == 0; });
    if (!tableUnread) {
        // These findings are added as they come, without the comparison by place used above.
        for (LintFinding& f : SweepScreens(line.content, catalog, fonts)) findings.push_back(std::move(f));
    }
    PrintFindings(findings, line.format);
    // Warnings alone leave the exit code at 0.
    return AnyError(findings) ? 1 : 0;
}

}  // namespace tools
