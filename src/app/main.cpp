// rookie-designer: the game, in a window or headless.

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "app/ComponentCatalog.h"
#include "app/ContentFolder.h"
#include "app/GameHost.h"
#ifdef __EMSCRIPTEN__
#include "app/BrowserFrontEnd.h"
#endif
#include "app/HeadlessFrontEnd.h"
#include "app/Options.h"
#include "app/WindowFrontEnd.h"
#include "engine/Log.h"
#ifndef __EMSCRIPTEN__
#include "app/text/PlainFrontEnd.h"
#include "app/text/TerminalFrontEnd.h"
#endif
#ifndef __EMSCRIPTEN__
#include "tools/CardCommand.h"
#include "tools/FitCommand.h"
#include "tools/LintCommand.h"
#include "tools/SimulateCommand.h"
#endif

// Picks what the process runs and turns the result into the exit code. In a native build a first
// argument naming a tool goes straight to that tool, before any option is parsed. Otherwise
// options are parsed, help and version are answered, the content folder is checked, the GameHost
// is built and one front end runs on it. Bad options and a missing content folder return 2; a host
// that reports a problem returns 1.
int main(int argc, char** argv)
{
    const std::filesystem::path executableFolder = app::ExecutableFolder();
#ifndef __EMSCRIPTEN__
    // The designers' tools want a terminal and threads, which a browser tab has not.
    if (argc > 1) {
        const std::string command = argv[1];
        // argc is at least 2 here, so argv + 2 is at most the end pointer; with the command alone,
        // rest is empty.
        const std::vector<std::string> rest(argv + 2, argv + argc);
        if (command == "lint") return tools::RunLint(rest, app::DefaultContentFolder(executableFolder));
        // The options are not parsed yet, so the tools register components for the scene of a
        // default-built Options.
        const auto catalog = [](engine::ComponentRegistry& r) { app::RegisterComponents(r, app::Options{}.scene); };
        if (command == "fit") return tools::RunFit(rest, app::DefaultContentFolder(executableFolder), catalog);
        if (command == "card") return tools::RunCard(rest, app::DefaultContentFolder(executableFolder), catalog);
        if (command == "simulate") return tools::RunSimulate(rest, app::DefaultContentFolder(executableFolder));
    }
#endif
    app::ParsedOptions parsed = app::ParseOptions(argc, argv, app::DefaultContentFolder(executableFolder));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "rookie-designer: %s\n(rookie-designer --help lists the options)\n", parsed.error.c_str());
        return 2;
    }
    app::Options& options = parsed.options;
    options.generatedContent = app::GeneratedContentFolders(executableFolder);
    if (options.help) {
        std::fputs(app::Usage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("rookie-designer %s\n", RD_VERSION);
        return 0;
    }
    // Given an error_code, is_directory does not throw: a path that cannot be examined gives
    // false, like a missing one or a plain file, and ends in the message below.
    std::error_code ec;
    if (!std::filesystem::is_directory(options.content, ec)) {
        std::fprintf(stderr, "rookie-designer: the content folder \"%s\" does not exist (see --content)\n",
                     options.content.string().c_str());
        return 2;
    }
    // The text front ends own the terminal: the log goes to its file only.
    if (options.plain || options.tty) engine::Log::SetStderr(false);
    app::GameHost host(options);
    if (!host.problem().empty()) {
        std::fprintf(stderr, "rookie-designer: %s\n", host.problem().c_str());
#ifndef __EMSCRIPTEN__
        if (!options.headless && !options.plain && !options.tty) app::WindowFrontEnd::ShowProblem(host.problem());
#endif
        return 1;
    }
#ifdef __EMSCRIPTEN__
    return app::BrowserFrontEnd::Run(host, options);
#else
    // When several modes are set, plain wins over tty, and both win over headless.
    if (options.plain) return app::PlainFrontEnd::Run(host, std::cin, std::cout);
    if (options.tty) return app::TerminalFrontEnd::Run(host);
    return options.headless ? app::HeadlessFrontEnd::Run(host, options) : app::WindowFrontEnd::Run(host, options);
#endif
}
