/*
 * Turns the words after "card" into a PNG of one event card. RunCard fills in the default content
 * folder, lets Parse read the arguments over it, reads the optional state file, starts the drawing
 * libraries, has StageCard bring the scene to the card, then draws the stage's tree and saves it.
 * StageCard works through a saved game: it stores a record, loads the scene, looks the card up,
 * replaces the record with one standing on that card and taps its way in from the menu. Problems
 * put down to the request, the state file or the output end with exit code 2, the others with 1.
 */
#include "tools/CardCommand.h"

#include <unistd.h>

#include <cstdio>
#include <optional>
#include <system_error>

#include <fmt/format.h>

#include "core/SaveManager.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/widgets/Viewport.h"
#include "engine/widgets/WidgetTree.h"
#include "event/EventManager.h"
#include "render/FontLibrary.h"
#include "render/GlyphCache.h"
#include "render/OffscreenRenderer.h"
#include "render/SdlLibraries.h"
#include "tools/CardState.h"
#include "tools/CheckCommandLine.h"

namespace tools {
namespace {

constexpr const char* COMMAND = "card";
// Both limits are inclusive. USAGE spells them out as plain text, so a change here needs one
// there, while the --size message is formatted from the constants.
constexpr int MIN_SIDE = 64;
constexpr int MAX_SIDE = 8192;

constexpr const char* USAGE =
    "usage: rookie-designer card ID [--choice 1|2] [--size WxH] [--state FILE] [--content DIR] -o OUT.png\n"
    "Draws the card ID of the events table as the game shows it, heads-up strip included, into a\n"
    "PNG: the real scene, fonts and renderer, offscreen. The card is reached as a continue reaches\n"
    "a saved one, so the stats, clock and place on screen are the state's.\n"
    "  --choice 1|2      draw what that choice shows instead: its result, or its fail text when the\n"
    "                    state does not meet its condition\n"
    "  --size WxH        the window in pixels (default 720x1280; each side 64 to 8192)\n"
    "  --state FILE      a JSON object of what the game shows around the card; every key may be\n"
    "                    left out (day 1, the card's trigger time or 08:00, the card's site or 在家,\n"
    "                    the stats of a new game). Stat keys are those of the tables (Health,\n"
    "                    Spirit, Power, Performance, WorkStatus …):\n"
    "                      {\"day\": 12, \"time\": \"14:30\", \"location\": \"在公司\", \"money\": 2500,\n"
    "                       \"stats\": {\"Health\": 35, \"Spirit\": 60, \"Power\": 40}}\n"
    "  --content DIR     the content folder (default: the game's own)\n"
    "  -o, --output PNG  the picture to write\n"
    "example: rookie-designer card wd_h_alarm800 -o alarm.png\n"
    "example: rookie-designer card wd_h_alarm800 --choice 2 --size 1080x2400 --state tired.json -o snooze.png\n";

// What Parse fills in. The request goes on to StageCard; its own state stays empty until RunCard
// has read the file that `state` names.
struct CardCommandLine {
    CardRequest request;
    std::optional<std::filesystem::path> state;
    std::filesystem::path content;
    std::filesystem::path output;
};

// Splits at the first lowercase 'x': "720x1280" gives {720, 1280}, while "720" has no 'x' and
// "32x100" has a side below MIN_SIDE, so both give none.
std::optional<std::pair<int, int>> Size(const std::string& text)
{
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    const auto w = engine::text::ParseInt(std::string_view(text).substr(0, x));
    const auto h = engine::text::ParseInt(std::string_view(text).substr(x + 1));
    const auto side = [](std::optional<int> n) { return n && *n >= MIN_SIDE && *n <= MAX_SIDE; };
    // A leading plus on either side is refused here, whatever ParseInt makes of it. Both reads
    // stay in bounds: the text holds at least the 'x', and when that is its last character, text[x
    // + 1] is the string's terminating null.
    if (!side(w) || !side(h) || text.front() == '+' || text[x + 1] == '+') return std::nullopt;
    return std::pair{*w, *h};
}

// Why the picture could not be written there; empty when it can.
std::string OutputProblem(const std::filesystem::path& output)
{
    // With an error_code the filesystem calls answer false on a failed lookup where they would
    // otherwise throw.
    std::error_code ec;
    if (std::filesystem::is_directory(output, ec)) return fmt::format("the output \"{}\" is a folder", output.string());
    // A bare "alarm.png" has no parent path, so the current folder stands in for it.
    const std::filesystem::path folder = output.has_parent_path() ? output.parent_path() : ".";
    if (!std::filesystem::is_directory(folder, ec))
        return fmt::format("the output's folder \"{}\" does not exist", folder.string());
    const bool exists = std::filesystem::exists(output, ec);
    // A picture that is already there must itself be writable; for a new one it is the folder that
    // must be. RunCard still handles a failing SavePng, since this only tests permission
    // beforehand.
    if (access((exists ? output : folder).c_str(), W_OK) != 0)
        return fmt::format("cannot write \"{}\": not allowed", output.string());
    return {};
}

// The exit code when the command line ends the command here.
std::optional<int> Parse(const std::vector<std::string>& args, CardCommandLine& c)
{
    const auto bad = [](const std::string& message) { return BadCommandLine(COMMAND, message); };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes effect when the loop reaches it: `--help` alone returns 0 without a card, but in
        // `--bogus --help` the unknown option is reported first.
        if (a == "--help" || a == "-h") {
            std::fputs(USAGE, stdout);
            return 0;
        }
        // Any word without a leading dash is the card's ID, wherever it stands among the options;
        // a second one is an error.
        if (!a.starts_with("-")) {
            if (!c.request.id.empty())
                return bad(fmt::format("one card at a time: \"{}\" and \"{}\"", c.request.id, a));
            c.request.id = a;
            continue;
        }
        if (a != "--choice" && a != "--size" && a != "--state" && a != "--content" && a != "-o" && a != "--output")
            return bad(fmt::format("unknown option \"{}\"", a));
        // Each option that gets this far needs a value, so one test serves them all. The next word
        // is taken as it is, even with a dash: `-o --help` names an output called "--help". When
        // an option is repeated, the last value wins.
        if (i + 1 == args.size()) return bad(fmt::format("{} needs a value", a));
        const std::string& value = args[++i];
        if (a == "--choice") {
            if (value != "1" && value != "2") return bad(fmt::format("--choice takes 1 or 2, not \"{}\"", value));
            c.request.choice = value == "1" ? 1 : 2;
        } else if (a == "--size") {
            const auto size = Size(value);
            if (!size)
                return bad(fmt::format("--size takes WIDTHxHEIGHT, each {} to {} pixels, not \"{}\"", MIN_SIDE,
                                       MAX_SIDE, value));
            std::tie(c.request.width, c.request.height) = *size;
        } else if (a == "--state") {
            c.state = value;
        } else if (a == "--content") {
            c.content = value;
        } else {
            c.output = value;
        }
    }
    // Required parts are checked after the loop because the words may come in any order.
    if (c.request.id.empty()) return bad("which card? name its eventId");
    if (c.output.empty()) return bad("-o OUT.png names the picture to write");
    std::error_code ec;
    // Covers the default folder as well, since RunCard puts it in `content` before calling Parse.
    if (!std::filesystem::is_directory(c.content, ec))
        return bad(fmt::format("the content folder \"{}\" does not exist", c.content.string()));
    if (const std::string why = OutputProblem(c.output); !why.empty()) return bad(why);
    return std::nullopt;
}

// Why the card cannot be answered with that choice; empty when it can.
std::string ChoiceProblem(const game::EventData& card, int choice)
{
    // The card's type is tested before its options, so fortune and automatic cards get their own
    // explanation whatever their option texts hold.
    if (card.triggerType == game::EventTriggerType::Fortune)
        return fmt::format("card \"{}\" is a fortune draw: it has no choice {}", card.eventId, choice);
    if (card.triggerType == game::EventTriggerType::Auto)
        return fmt::format("card \"{}\" is automatic: it shows its result without a choice", card.eventId);
    // Any choice but 1 reads the no option, in step with StageCard, which taps btnNo for it. An
    // empty result text is what marks an option as absent.
    const game::ChoiceOption& option = choice == 1 ? card.yesOption : card.noOption;
    if (option.resultText.empty()) return fmt::format("card \"{}\" has no choice {}", card.eventId, choice);
    return {};
}

// For failures not put down to the command line: the message does not point to --help, and the
// exit code is 1 where BadCommandLine gives 2.
int CannotDraw(const std::string& why)
{
    std::fputs(fmt::format("rookie-designer card: {}\n", why).c_str(), stderr);
    return 1;
}

// Both calls in StageCard write the same key, so the second record replaces the first.
void StoreSave(ScreenStage& stage, const game::SaveData& save)
{
    stage.prefs().SetString(game::SaveManager::SAVE_KEY, engine::json::Write(save));
}

}  // namespace

CardStaged StageCard(ScreenStage& stage, const engine::ComponentRegistry& registry, const CardRequest& request)
{
    // The menu offers the continue only over a saved game; the card's own goes in once it is known.
    StoreSave(stage, SaveOnCard(request.state, game::EventData{}));
    if (const std::string why = stage.Load(registry); !why.empty())
        return {fmt::format("{}: {}", ScreenStage::SCENE, why)};
    // The lookup has to wait for Load. An unknown card or choice sets badRequest, which RunCard
    // turns into exit code 2; a scene that does not load leaves it false and ends with 1.
    const game::EventPtr card = stage.events->GetEventById(request.id);
    if (!card) return {fmt::format("no card \"{}\" in tables/events.csv", request.id), true};
    if (request.choice != 0) {
        if (std::string why = ChoiceProblem(*card, request.choice); !why.empty()) return {std::move(why), true};
    }
    const engine::widgets::Viewport window(request.width, request.height);
    stage.tree->FitTo(window);
    // Must come before the tap on btnContinue, because the continue starts from whatever record is
    // stored at that moment.
    StoreSave(stage, SaveOnCard(request.state, *card));
    stage.Tap("btnContinue");
    stage.Tap("slotAutoBtn");
    // Gives the continued game its frames before a choice is tapped, so that btnYes or btnNo is
    // looked for on the card's screen and not on the menu.
    stage.Frames(ScreenStage::SETTLE_FRAMES);
    if (request.choice != 0) {
        stage.Tap(request.choice == 1 ? "btnYes" : "btnNo");
        stage.Frames(ScreenStage::SETTLE_FRAMES);
    }
    // The taps are not checked one by one; their failures are looked at once here. Only the first
    // is reported, as later ones may merely follow from it.
    if (!stage.failed.empty()) return {fmt::format("the screen did not offer {}", stage.failed.front())};
    // Done last, after all taps and frames, so that RunCard draws a tree fitted to the window and
    // with its motions settled.
    stage.tree->FitTo(window);
    stage.tree->SettleMotions();
    return {};
}

int RunCard(const std::vector<std::string>& args, const std::filesystem::path& defaultContent,
            const ComponentCatalog& catalog)
{
    CardCommandLine line;
    line.content = defaultContent;
    if (const std::optional<int> exitCode = Parse(args, line)) return *exitCode;
    if (line.state) {
        std::string error;
        const std::optional<CardState> read = ReadCardState(*line.state, error);
        // A state file that does not read counts as a bad command line, so this returns 2 before
        // any drawing library starts.
        if (!read) return BadCommandLine(COMMAND, error);
        line.request.state = *read;
    }
    // The scene's loader and the game's log lines are not what the designer asked for.
    engine::Log::SetStderr(false);
    // Keep the order of these locals. They are destroyed in reverse, so the renderer goes before
    // the glyph cache it was given, the cache before its fonts, and the libraries last, on every
    // return path.
    render::SdlLibraries sdl;
    if (!sdl.ok()) return CannotDraw("the drawing libraries do not start: " + sdl.error());
    render::FontLibrary fonts;
    if (!fonts.has(render::Face::Text)) return CannotDraw("no text face found: the game's font is not installed");
    render::GlyphCache glyphs(fonts);
    const CardRequest& request = line.request;
    render::OffscreenRenderer target(glyphs, request.width, request.height);
    if (!target.ok()) return CannotDraw(fmt::format("cannot draw {}x{} in memory", request.width, request.height));

    engine::ComponentRegistry registry;
    // The registry must be filled before StageCard hands it to the stage's Load.
    catalog(registry);
    ScreenStage stage(line.content);
    const CardStaged staged = StageCard(stage, registry, request);
    if (!staged.problem.empty())
        return staged.badRequest ? BadCommandLine(COMMAND, staged.problem) : CannotDraw(staged.problem);
    target.Draw(*stage.tree);
    std::string error;
    // Writing can fail even though OutputProblem found nothing, for instance on a full disk; it
    // gives 2 like the other output problems.
    if (!target.SavePng(line.output.string(), error))
        return BadCommandLine(COMMAND, fmt::format("cannot write \"{}\": {}", line.output.string(), error));
    return 0;
}

}  // namespace tools
