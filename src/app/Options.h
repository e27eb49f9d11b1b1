#pragma once
// The command line of the game.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool drive = false;
    bool plain = false;  // plain lines on standard output, answers read from standard input
    bool tty = false;    // drawn in the terminal with ncurses
    bool fullscreen = false;
    bool quitAfterFirstFrame = false;  // the window closes once its first frame is presented
    bool noAudio = false;  // a window that plays no sound
    bool noSave = false;  // an in-memory store: nothing is read from or written to the profile's saves
    bool watch = false;   // the tables are read again when they change on disk, the run kept
    std::optional<std::uint64_t> seed;
    std::optional<std::filesystem::path> profile;
    std::filesystem::path content;
    // Searched after the content folder: files a build draws beside its executable.
    std::vector<std::filesystem::path> generatedContent;
    std::string scene = "scenes/main.json";
    std::optional<int> frames;
};

struct ParsedOptions {
    Options options;
    std::string error;  // empty when the command line was good
};

// `defaultContent` is the content folder used when --content is not given.
ParsedOptions ParseOptions(int argc, const char* const* argv, const std::filesystem::path& defaultContent);
std::string Usage();

}  // namespace app
