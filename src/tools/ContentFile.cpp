/*
 * Reads content files for the tools and names table columns for their findings. Both readers turn
 * down anything but a regular file before opening it, and answer with an empty optional on
 * failure. HeaderFields yields the names that ColumnLabel looks up by index.
 */
#include "tools/ContentFile.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include <fmt/format.h>

#include "engine/Text.h"

namespace tools {

std::optional<std::string> ReadContentFile(const std::filesystem::path& path)
{
    // A folder opens like a file and reads as an empty one.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    // Binary mode keeps line endings as they are in the file.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

std::optional<std::ifstream> OpenContentFile(const std::filesystem::path& path)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return in;
}

bool HasPicture(const std::filesystem::path& contentFolder, std::string_view pictures, std::string_view name)
{
    std::error_code ec;
    for (const std::string_view extension : {".svg", ".png"}) {
        // A lookup that fails counts as no picture, since the error_code overload does not throw.
        if (std::filesystem::exists(contentFolder / pictures / (std::string(name) + std::string(extension)), ec))
            return true;
    }
    return false;
}

std::vector<std::string> HeaderFields(std::string_view table)
{
    std::vector<std::string> header;
    const auto lines = engine::text::Split(table, '\n');
    if (lines.empty()) return header;
    // Splits at every comma without reading quotes, so a header name cannot contain one.
    for (const std::string_view f : engine::text::Split(engine::text::Trim(lines[0]), ',')) {
        header.emplace_back(engine::text::Trim(f));
    }
    return header;
}

std::string ColumnLabel(const std::vector<std::string>& header, std::size_t column)
{
    // A column past the header, or one with an empty name, still gets a label: index 2 under a
    // two-field header gives "field(3)".
    const std::string name = column < header.size() && !header[column].empty() ? header[column] : "field";
    return fmt::format("{}({})", name, column + 1);
}

}  // namespace tools
