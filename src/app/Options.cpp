/*
 * Turns the command line into an Options value or a single error message. ParseOptions walks the
 * arguments once, filling fields as it goes and stopping at the first bad one, then rejects modes
 * that cannot go together, and last sets the fields that one option implies for another. Values
 * are checked for form and range only; whether a folder or scene exists is left to the code that
 * opens it.
 */
#include "app/Options.h"

#include <charconv>
#include <limits>
#include <string_view>

#include <fmt/format.h>

namespace app {
namespace {

// Accepts the text only when all of it is a number within min and max. from_chars skips no spaces
// and takes no plus sign, so " 5" and "+5" fail; "12x" fails because parsing stops before the end,
// and a number too large for T comes back as an error instead of wrapping.
template <class T>
std::optional<T> Number(std::string_view text, T min, T max)
{
    T value{};
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < min || value > max) return std::nullopt;
    return value;
}

}  // namespace

std::string Usage()
{
    // Written by hand, apart from the parser: an option added to ParseOptions, or a changed
    // default, has to be entered here too.
    return "usage: rookie-designer [options]\n"
           "       rookie-designer lint|fit|simulate|card [options]\n"
           "                     the content designers' tools: check the tables, check that their texts\n"
           "                     fit the screens, play runs without a player, draw one card into a PNG\n"
           "                     (each has --help)\n"
           "\n"
           "  --help             show this text\n"
           "  --version          show the version\n"
           "  --seed N           seed of the random source, for a repeatable run\n"
           "  --profile DIR      folder of the saved games and the log (default: the user's data folder)\n"
           "  --content DIR      content folder (tables, pictures, scenes)\n"
           "  --scene PATH       scene file inside the content folder (default: scenes/main.json)\n"
           "  --fullscreen       start in fullscreen (F11 toggles it)\n"
           "  --quit-after-first-frame\n"
           "                     quit once the window shows its first frame (for measuring start-up)\n"
           "  --no-audio         play no sound (headless runs never do)\n"
           "  --no-save          play without saving: nothing is read from or written to the saved games\n"
           "                     (without it, a profile that cannot hold them stops the game)\n"
           "  --watch            read the events and endings tables again when they change on disk, keeping\n"
           "                     the run (day, time, stats, flags, colleagues); a table with a lint error is\n"
           "                     refused and the old one stays. For the window and --drive. F5 reloads by\n"
           "                     hand (with --watch, or while the F1 developer panel is open)\n"
           "  --headless         run the scene without a window at a fixed frame step\n"
           "  --frames N         frames to run headless (default 60); with --drive, before the first command\n"
           "  --drive            headless, driven by JSON lines on standard input, answers on standard output\n"
           "  --plain            play in plain lines (screen readers, pipes): each screen printed once, then\n"
           "                     its numbered actions; type a number or a button's words\n"
           "  --tty              play in the terminal, keyboard only (1 2 choose, Tab Enter, Esc, s save, q quit)\n";
}

// On an error the options are only partly filled, so a caller should look at `error` first. When
// an option that takes a value is repeated, the last one wins.
ParsedOptions ParseOptions(int argc, const char* const* argv, const std::filesystem::path& defaultContent)
{
    ParsedOptions out;
    Options& o = out.options;
    // Set before the loop so that --content can replace it.
    o.content = defaultContent;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::optional<std::string_view> inlineValue;
        // Splits at the first equals sign only: "--profile=a=b" gives the option "--profile" and
        // the value "a=b". Arguments without the two dashes stay whole.
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        // Takes the value after the equals sign, or else the next argument, which it also consumes
        // by moving `i`. It must therefore run at most once per option. The next argument is taken
        // whatever it looks like, even with leading dashes.
        auto value = [&]() -> std::optional<std::string_view> {
            if (inlineValue) return inlineValue;
            if (i + 1 < argc) return std::string_view(argv[++i]);
            return std::nullopt;
        };
        // Refuses "--watch=no" instead of quietly switching the option on.
        auto flag = [&](bool& field) {
            if (inlineValue) {
                out.error = fmt::format("{} takes no value", arg);
                return;
            }
            field = true;
        };
        if (arg == "--help" || arg == "-h") {
            flag(o.help);
        } else if (arg == "--version") {
            flag(o.version);
        } else if (arg == "--headless") {
            flag(o.headless);
        } else if (arg == "--drive") {
            flag(o.drive);
        } else if (arg == "--plain") {
            flag(o.plain);
        } else if (arg == "--tty") {
            flag(o.tty);
        } else if (arg == "--fullscreen") {
            flag(o.fullscreen);
        } else if (arg == "--quit-after-first-frame") {
            flag(o.quitAfterFirstFrame);
        } else if (arg == "--no-audio") {
            flag(o.noAudio);
        } else if (arg == "--no-save") {
            flag(o.noSave);
        } else if (arg == "--watch") {
            flag(o.watch);
        } else if (arg == "--seed" || arg == "--frames" || arg == "--profile" || arg == "--content" ||
                   arg == "--scene") {
            const auto v = value();
            // Catches both a missing last argument and an empty value, as in "--seed=".
            if (!v || v->empty()) {
                out.error = fmt::format("{} needs a value", arg);
            } else if (arg == "--seed") {
                // Zero is a valid seed, which is why the field is an optional and its emptiness,
                // not its value, marks failure. "-1" is refused, as from_chars reads no minus sign
                // into an unsigned type.
                o.seed = Number<std::uint64_t>(*v, 0, std::numeric_limits<std::uint64_t>::max());
                if (!o.seed) out.error = fmt::format("--seed expects a whole number of 0 or more, not \"{}\"", *v);
            } else if (arg == "--frames") {
                // Zero is allowed here; a driven run still plays one frame before its first
                // command.
                o.frames = Number<int>(*v, 0, 100'000'000);
                if (!o.frames) out.error = fmt::format("--frames expects a whole number of 0 or more, not \"{}\"", *v);
            } else if (arg == "--profile") {
                o.profile = std::filesystem::path(*v);
            } else if (arg == "--content") {
                o.content = std::filesystem::path(*v);
            } else {
                o.scene = std::string(*v);
            }
        } else {
            out.error = arg.starts_with("-") ? fmt::format("unknown option \"{}\"", arg)
                                             : fmt::format("unexpected argument \"{}\"", arg);
        }
        // Checked once for all branches, so a branch only has to set the message. The first error
        // is the one reported, even when --help came before it.
        if (!out.error.empty()) return out;
    }
    // The checks from here on wait until every argument is read, so the order of options on the
    // command line does not matter. --drive is tested beside --headless because it has not yet
    // been turned into it.
    if (o.quitAfterFirstFrame && (o.headless || o.drive)) {
        out.error = "--quit-after-first-frame is for the window; headless, --frames N says how long to run";
        return out;
    }
    // Headless and drive count as one mode: "--headless --drive" adds up to 1 and passes, "--plain
    // --drive" to 2 and is refused.
    if (int(o.plain) + int(o.tty) + int(o.headless || o.drive) > 1) {
        out.error = "choose one of --plain, --tty and --headless/--drive";
        return out;
    }
    if ((o.plain || o.tty) && (o.quitAfterFirstFrame || o.fullscreen)) {
        out.error = "--quit-after-first-frame and --fullscreen are for the window, not --plain or --tty";
        return out;
    }
    // Here --watch without any mode passes, since that means the window.
    if ((o.plain || o.tty) && o.watch) {
        out.error = "--watch is for the window and --drive, not --plain or --tty";
        return out;
    }
    // The text front ends have no speakers of their own.
    if (o.plain || o.tty) o.noAudio = true;
    // Lets later code test `headless` alone, as GameHost does when it decides about sound. It
    // comes after the checks, which look at what the user typed.
    if (o.drive) o.headless = true;
    return out;
}

}  // namespace app
