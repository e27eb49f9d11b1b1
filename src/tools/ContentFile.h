#pragma once
// Reading the content tables as the tools report on them: whole files, the header's field
// names, and a column named as a finding places it.

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

inline const std::string EVENTS_TABLE = "tables/events.csv";
inline const std::string ENDINGS_TABLE = "tables/endings.csv";

// The whole file, bytes as they are; none when it cannot be read.
std::optional<std::string> ReadContentFile(const std::filesystem::path& path);

// The file opened to be read a line at a time, as a large table is; none when it cannot be
// read (missing, a folder, not allowed).
std::optional<std::ifstream> OpenContentFile(const std::filesystem::path& path);

// Whether a picture of that name (.svg or .png) is in the content folder's `pictures` folder.
bool HasPicture(const std::filesystem::path& contentFolder, std::string_view pictures, std::string_view name);

// The trimmed fields of a table's first line.
std::vector<std::string> HeaderFields(std::string_view table);

// "yesNext(16)": the header's name of a 0-based column and its 1-based number.
std::string ColumnLabel(const std::vector<std::string>& header, std::size_t column);

}  // namespace tools
