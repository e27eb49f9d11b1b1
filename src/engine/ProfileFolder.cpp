/*
 * Settles on one folder for the player's files by precedence and creates it if needed. Environment
 * values pass a shared filter, so an unusable one falls through to the next source, and
 * file-system errors come back as codes instead of exceptions.
 */
#include "engine/ProfileFolder.h"

#include <cstdlib>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

#include "engine/Log.h"

namespace engine {
namespace {

// Unset, empty and (as the XDG rules ask) relative values are ignored.
std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    std::filesystem::path p(value);
    if (!p.is_absolute()) return std::nullopt;
    return p;
}

std::filesystem::path HomeFolder()
{
    if (auto home = AbsoluteFromEnvironment("HOME")) return *home;
    // The entry belongs to the C library and a later lookup may overwrite it, so the path returned
    // is a copy.
    if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr) return pw->pw_dir;
    std::error_code ec;
    return std::filesystem::current_path(ec);
}

}  // namespace

std::filesystem::path ResolveProfileFolder(const std::optional<std::filesystem::path>& overrideDir)
{
    std::filesystem::path folder;
    // An empty override counts as none; a given one is used as it stands, without
    // PROFILE_FOLDER_NAME appended.
    if (overrideDir && !overrideDir->empty()) {
        folder = *overrideDir;
    } else if (auto xdg = AbsoluteFromEnvironment("XDG_DATA_HOME")) {
        folder = *xdg / PROFILE_FOLDER_NAME;
    } else {
        folder = HomeFolder() / ".local" / "share" / PROFILE_FOLDER_NAME;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) Log::Error("ProfileFolder: cannot create {} ({})", folder.string(), ec.message());
    return folder;
}

}  // namespace engine
