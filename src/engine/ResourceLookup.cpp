/*
 * Turns names into files under an ordered list of roots and reads them whole. Both public lookups
 * put the name through Accept before it is joined to a root; RegularFile then tries _root and the
 * further roots in turn, and the first regular file wins.
 */
#include "engine/ResourceLookup.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/Log.h"
#include "engine/Text.h"

namespace engine {

bool ResourceLookup::IsSafeName(std::string_view name)
{
    if (name.empty() || name.front() == '/') return false;
    // The explicit length keeps the NUL in the set; read as a C string, the literal would end
    // before it.
    if (name.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos) return false;
    for (const std::string_view component : text::Split(name, '/')) {
        if (component == "..") return false;
    }
    return true;
}

bool ResourceLookup::Accept(std::string_view name) const
{
    if (IsSafeName(name)) return true;
    Log::Warning("ResourceLookup: refused path \"{}\"", text::EscapeForLog(name));
    return false;
}

std::optional<std::filesystem::path> ResourceLookup::RegularFile(std::string_view relativePath) const
{
    std::error_code ec;
    // An error while probing counts as "not here", so the search goes on to the next root.
    if (std::filesystem::path p = _root / relativePath; std::filesystem::is_regular_file(p, ec)) return p;
    for (const std::filesystem::path& root : _moreRoots) {
        if (std::filesystem::path p = root / relativePath; std::filesystem::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

std::optional<std::string> ResourceLookup::ReadText(std::string_view relativePath) const
{
    if (!Accept(relativePath)) return std::nullopt;
    const auto p = RegularFile(relativePath);
    if (!p) return std::nullopt;
    // Opening at the end makes tellg give the size, and binary mode keeps it equal to the bytes
    // read.
    std::ifstream in(*p, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::string text(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(text.data(), size)) return std::nullopt;
    return text;
}

std::optional<std::filesystem::path> ResourceLookup::FindPicture(std::string_view name) const
{
    if (!Accept(name)) return std::nullopt;
    if (name.ends_with(".png") || name.ends_with(".svg")) return RegularFile(name);
    const std::string base(name);
    // All roots are tried for the .png first, so one in a later root beats an .svg in the first.
    if (auto png = RegularFile(base + ".png")) return png;
    return RegularFile(base + ".svg");
}

}  // namespace engine
