// The game command's options, and its one clear message where no display can be opened.

#include <gtest/gtest.h>

#include <fstream>

#include "support/CaseName.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace {

using test::PrintTo;

// Runs the built game as a separate process, so it checks what a user sees on the command line:
// exit code and printed text.
TEST(CommandLine, VersionAndHelp)
{
    const auto version = test::GameProcess::Run({RD_GAME_EXE, "--version"});
    EXPECT_EQ(version.exitCode, 0);
    // The whole output is compared, so one extra line on standard output breaks it; the help
    // checks only search for words.
    EXPECT_EQ(version.out, std::string("rookie-designer ") + RD_VERSION + "\n");
    const auto help = test::GameProcess::Run({RD_GAME_EXE, "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--drive"), std::string::npos);
    EXPECT_NE(help.out.find("--quit-after-first-frame"), std::string::npos);
    EXPECT_NE(help.out.find("--watch"), std::string::npos);
    // Each tool must be listed in the general help and also answer its own --help with an example.
    for (const char* tool : {"lint", "fit", "simulate"}) {
        EXPECT_NE(help.out.find(tool), std::string::npos) << tool;
        const auto toolHelp = test::GameProcess::Run({RD_GAME_EXE, tool, "--help"});
        EXPECT_EQ(toolHelp.exitCode, 0) << tool;
        EXPECT_NE(toolHelp.out.find("example"), std::string::npos)
            << tool << " --help shows no example:\n" << toolHelp.out;
    }
}

// args follow the program's path, and message is a fragment looked for in standard error, not the
// whole text.
struct BadCase {
    const char* name;
    std::vector<std::string> args;
    const char* message;
};

class BadOptions : public ::testing::TestWithParam<BadCase> {};

// Exit code 2 marks a wrong command line, while the tests below expect 1 when the options are well
// formed but the game cannot start. Standard output has to stay empty, so the complaint does not
// mix with output a script may be reading.
TEST_P(BadOptions, ExitWithCodeTwoAndSayWhy)
{
    std::vector<std::string> args{RD_GAME_EXE};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const auto r = test::GameProcess::Run(args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty());
}

// The rows cover unknown options, missing or malformed values, options that exclude each other and
// a folder that does not exist. PlainWhileDriven expects the same fragment as
// PlainAndTerminalAtOnce although it gives no --tty.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadOptions,
    ::testing::Values(BadCase{"UnknownOption", {"--fly"}, "unknown option \"--fly\""},
                      BadCase{"SeedWithoutValue", {"--seed"}, "--seed needs a value"},
                      BadCase{"NegativeSeed", {"--seed", "-3"}, "--seed expects a whole number"},
                      BadCase{"FramesNotANumber", {"--frames", "ten"}, "--frames expects a whole number"},
                      BadCase{"VersionWithValue", {"--version=2"}, "--version takes no value"},
                      BadCase{"StrayArgument", {"extra"}, "unexpected argument"},
                      BadCase{"FirstFrameQuitWithoutAWindow", {"--quit-after-first-frame", "--headless"},
                              "--quit-after-first-frame is for the window"},
                      BadCase{"FirstFrameQuitWhileDriven", {"--drive", "--quit-after-first-frame"},
                              "--quit-after-first-frame is for the window"},
                      BadCase{"PlainAndTerminalAtOnce", {"--plain", "--tty"}, "choose one of --plain, --tty"},
                      BadCase{"PlainWhileDriven", {"--drive", "--plain"}, "choose one of --plain, --tty"},
                      BadCase{"TerminalInFullscreen", {"--tty", "--fullscreen"}, "are for the window"},
                      BadCase{"PlainWatchingTheTables", {"--plain", "--watch"}, "--watch is for the window"},
                      BadCase{"MissingContentFolder", {"--content", "/no/such/content"}, "does not exist"}),
    CaseName{});

// A game that could not save, or would show an empty window, does not start.
TEST(CommandLine, UnusableProfileOrSceneStopsTheGameWithOneReason)
{
    TempFolder folder;
    // An ordinary file used as a profile path: it cannot serve as a folder, and neither can a path
    // below it.
    std::ofstream(folder / "file") << "x";
    std::filesystem::create_directories(folder / "content" / "scenes");
    // The n could still begin null, so the error falls on the o after it, column 17, as the
    // expected 1:17 says.
    std::ofstream(folder / "content" / "scenes" / "garbage.json") << "{ \"widgets\": [ nope";
    // This file exists and holds valid JSON, so the refusal of ../outside.json comes from its
    // place outside the content folder and not from a missing or broken file.
    std::ofstream(folder / "outside.json") << "{}";
    const std::string content = (folder / "content").string();
    // A separate, usable profile for the scene cases, so that only the scene can stop them.
    TempFolder profile;
    const std::string good = profile.Path().string();
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } const cases[] = {
        {{"--profile", (folder / "file").string()}, "读写出错"},
        {{"--profile", (folder / "file" / "inside").string()}, "加 --no-save 可以不存档先玩"},
        {{"--content", content, "--scene", "scenes/none.json"},
         "the scene cannot be loaded: scenes/none.json: cannot read the scene file"},
        {{"--content", content, "--scene", "scenes/garbage.json"}, "scenes/garbage.json:1:17: not valid JSON"},
        {{"--content", content, "--scene", "scenes"}, "scenes: cannot read the scene file"},
        {{"--content", content, "--scene", "../outside.json"}, "../outside.json: cannot read the scene file"},
    };
    for (const Case& c : cases) {
        // With one headless frame, a game that starts against expectation ends by itself and fails
        // on the exit code instead of running on.
        std::vector<std::string> args{RD_GAME_EXE, "--headless", "--frames", "1"};
        // The profile cases bring their own --profile; every other case gets the good one. Reading
        // args[0] relies on each case having at least one argument.
        if (c.args[0] != "--profile") args.insert(args.end(), {"--profile", good});
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = test::GameProcess::Run(args);
        EXPECT_EQ(r.exitCode, 1) << c.message;
        // The log says what failed on the way; the last line says why the game stops.
        const std::size_t last = r.err.rfind("rookie-designer: ");
        // Ends the test here, because `last` is the starting point of both searches below.
        ASSERT_NE(last, std::string::npos) << r.err;
        // Searching from the last prefix keeps an earlier log line with the same words from
        // passing the check.
        EXPECT_NE(r.err.find(c.message, last), std::string::npos) << r.err;
        // The first line break after the prefix must be the final character, so the reason is
        // exactly one line and nothing follows it.
        EXPECT_EQ(r.err.find('\n', last), r.err.size() - 1) << r.err;
    }

    // Asked for, a session without saving runs on whatever profile.
    const auto r = test::GameProcess::Run({RD_GAME_EXE, "--headless", "--frames", "1", "--no-save", "--content",
                                           RD_CONTENT_DIR, "--profile", (folder / "file").string()});
    // The profile is the same plain file that stopped the first case above; --no-save makes the
    // difference.
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

TEST(CommandLine, NoDisplayNamesTheHeadlessOptions)
{
    // The display driver asked for and missing, and none asked for (SDL then falls back to
    // its invisible offscreen driver, which must not count as a display).
    for (const char* driver : {"x11", ""}) {
        TempFolder profile;
        // The environment is overridden so that the result does not depend on whether the machine
        // running the test has a desktop.
        const auto r = test::GameProcess::Run(
            {RD_GAME_EXE, "--content", RD_CONTENT_DIR, "--profile", profile.Path().string()},
            {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"XDG_RUNTIME_DIR", ""}, {"SDL_VIDEODRIVER", driver}});
        EXPECT_EQ(r.exitCode, 1) << driver;
        EXPECT_NE(r.err.find("no display could be opened"), std::string::npos) << r.err;
        // The message has to name both ways of running without a display, not just report the
        // failure.
        EXPECT_NE(r.err.find("--headless"), std::string::npos);
        EXPECT_NE(r.err.find("--drive"), std::string::npos);
    }
}

// The start-up benchmark's run: the window opens, shows one frame and the game ends by itself.
// SDL's invisible driver, named, stands in for a display. The system's graphics libraries it
// loads and unloads again keep allocations the leak check would report against the game.
TEST(CommandLine, QuitAfterFirstFrameEndsTheWindowedGame)
{
    TempFolder profile;
    // No --frames is given, so only --quit-after-first-frame can end this run.
    const auto r = test::GameProcess::Run(
        {RD_GAME_EXE, "--quit-after-first-frame", "--content", RD_CONTENT_DIR, "--profile", profile.Path().string()},
        {{"SDL_VIDEODRIVER", "offscreen"}, {"ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1"}});
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

// Runs the game twice on one profile: first for a fixed number of frames with a fixed seed, then
// under --drive, where the test can ask what is on screen.
TEST(CommandLine, HeadlessRunsTheMainSceneAndStops)
{
    TempFolder profile;
    const auto r = test::GameProcess::Run({RD_GAME_EXE, "--headless", "--frames", "30", "--seed", "7", "--content",
                                           RD_CONTENT_DIR, "--profile", profile.Path().string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The log belongs in the profile folder, so its presence also shows that --profile was
    // followed.
    EXPECT_TRUE(std::filesystem::exists(profile / "rookie-designer.log"));

    // Starts on the folder the first run has already written to, so a used profile is covered as
    // well as a new one.
    test::GameProcess drive({RD_GAME_EXE, "--drive", "--content", RD_CONTENT_DIR, "--profile", profile.Path().string()});
    const auto answer = drive.Ask(R"({"cmd":"read","name":"mainMenuPanel"})");
    // The answer is dereferenced next, so an absent one has to end the test here.
    ASSERT_TRUE(answer);
    EXPECT_NE(answer->find("\"visible\":true"), std::string::npos) << *answer;
    // The driven game must also exit with 0 once the test is done asking.
    EXPECT_EQ(drive.Finish().exitCode, 0);
}

}  // namespace
