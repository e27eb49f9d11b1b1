#pragma once
// The player's profile folder: the preference store and the log file live there.

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

inline constexpr std::string_view PROFILE_FOLDER_NAME = "rookie-designer";
inline constexpr std::string_view PREFS_FILE_NAME = "prefs.sqlite3";
inline constexpr std::string_view LOG_FILE_NAME = "rookie-designer.log";

// The override when given, else $XDG_DATA_HOME/rookie-designer, else
// $HOME/.local/share/rookie-designer. Creates the folder; when that fails the error is
// logged and the path is returned all the same (the store then keeps to memory).
std::filesystem::path ResolveProfileFolder(const std::optional<std::filesystem::path>& overrideDir);

}  // namespace engine
