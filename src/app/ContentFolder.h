#pragma once
// Where the game finds its content. An installed game keeps it beside the executable
// (bin/ and share/rookie-designer/content under one prefix, wherever that prefix is moved);
// a developer's build falls back to the checkout it was built from, through a link only the
// build folder holds, so no binary names a folder of the build machine. Files the build draws
// (the gallery's PNG) sit in a folder beside a built executable, never in the checkout.

#include <filesystem>
#include <vector>

namespace app {

// The folder holding the running executable; empty when the system cannot tell.
std::filesystem::path ExecutableFolder();

// The installed content folder relative to the executable when it exists, else the checkout's
// when the executable sits in a build folder; else the installed one, for the message that it
// is missing. Empty when the executable's folder is unknown.
std::filesystem::path DefaultContentFolder(const std::filesystem::path& executableFolder);

// The folders of drawn files beside the executable that exist (none in an installed game).
std::vector<std::filesystem::path> GeneratedContentFolders(const std::filesystem::path& executableFolder);

}  // namespace app
