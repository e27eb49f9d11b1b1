#pragma once
// Where the game finds its content. An installed game keeps it beside the executable
// (bin/ and share/rookie-designer/content under one prefix, wherever that prefix is moved);
// a developer's build falls back to the checkout it was built from. Files the build draws
// (the gallery's PNG) sit in a folder beside a built executable, never in the checkout.

#include <filesystem>
#include <vector>

namespace app {

// The folder holding the running executable; empty when the system cannot tell.
std::filesystem::path ExecutableFolder();

// The installed content folder relative to the executable when it exists, else the checkout's.
std::filesystem::path DefaultContentFolder(const std::filesystem::path& executableFolder);

// The folders of drawn files beside the executable that exist (none in an installed game).
std::vector<std::filesystem::path> GeneratedContentFolders(const std::filesystem::path& executableFolder);

}  // namespace app
