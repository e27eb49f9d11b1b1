/*
 * Finds the executable's folder through SDL and probes fixed relative paths from it, so neither
 * probe depends on the working directory.
 */
#include "app/ContentFolder.h"

#include <SDL.h>

#include <system_error>

namespace app {
namespace {

bool IsFolder(const std::filesystem::path& p)
{
    // With an error code the test does not throw; a path that cannot be examined counts as no
    // folder.
    std::error_code ec;
    return !p.empty() && std::filesystem::is_directory(p, ec);
}

}  // namespace

std::filesystem::path ExecutableFolder()
{
    // SDL allocates this string for the caller, so it is copied before being freed.
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::filesystem::path folder(base);
    SDL_free(base);
    return folder;
}

std::filesystem::path DefaultContentFolder(const std::filesystem::path& executableFolder)
{
    if (const auto installed = executableFolder / RD_INSTALLED_CONTENT; IsFolder(executableFolder) && IsFolder(installed)) {
        return installed.lexically_normal();
    }
    return RD_SOURCE_CONTENT;
}

std::vector<std::filesystem::path> GeneratedContentFolders(const std::filesystem::path& executableFolder)
{
    if (const auto drawn = executableFolder / RD_GENERATED_CONTENT; IsFolder(executableFolder) && IsFolder(drawn)) {
        return {drawn};
    }
    return {};
}

}  // namespace app
