/*
 * Works out the content paths from the executable's own folder, so the answer does not depend on
 * the directory the game is started from. An installed layout wins over a checkout, and a lookup
 * that fails counts as a folder that is not there.
 */
#include "app/ContentFolder.h"

#include <SDL.h>

#include <system_error>

namespace app {
namespace {

bool IsFolder(const std::filesystem::path& p)
{
    std::error_code ec;
    return !p.empty() && std::filesystem::is_directory(p, ec);
}

}  // namespace

std::filesystem::path ExecutableFolder()
{
    // SDL allocates this string and leaves freeing it to the caller; the path takes its copy
    // first.
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::filesystem::path folder(base);
    SDL_free(base);
    return folder;
}

std::filesystem::path DefaultContentFolder(const std::filesystem::path& executableFolder)
{
    // Joined to an empty folder, the relative paths below would be looked up in the working
    // directory.
    if (!IsFolder(executableFolder)) return {};
    const std::filesystem::path installed = (executableFolder / RD_INSTALLED_CONTENT).lexically_normal();
    if (IsFolder(installed)) return installed;
    // The link's target, so that a scene path is checked against the folder it really is in.
    std::error_code ec;
    if (const auto checkout = std::filesystem::canonical(executableFolder / RD_CHECKOUT_CONTENT, ec);
        !ec && IsFolder(checkout)) {
        return checkout;
    }
    return installed;
}

std::vector<std::filesystem::path> GeneratedContentFolders(const std::filesystem::path& executableFolder)
{
    if (const auto drawn = executableFolder / RD_GENERATED_CONTENT; IsFolder(executableFolder) && IsFolder(drawn)) {
        return {drawn};
    }
    return {};
}

}  // namespace app
