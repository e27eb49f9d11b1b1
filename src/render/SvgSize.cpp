/*
 * Finds the size an SVG declares in its opening tag by plain text search, without an XML parser.
 * SvgDeclaredSize cuts out that tag and has Attribute read width and height from it; unless both
 * are positive integers there is no result.
 */
#include "render/SvgSize.h"

#include <cctype>

#include "engine/Text.h"

namespace render {
namespace {

std::optional<int> Attribute(std::string_view tag, std::string_view name)
{
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // A whole attribute name: not the end of "stroke-width".
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        std::string_view rest = tag.substr(at + name.size());
        // The first whole-name match decides: if its value cannot be used, the search ends. A
        // space before the equals sign counts as unusable.
        if (rest.size() < 2 || rest[0] != '=' || (rest[1] != '"' && rest[1] != '\'')) return std::nullopt;
        const char quote = rest[1];
        rest.remove_prefix(2);
        const std::size_t end = rest.find(quote);
        if (end == std::string_view::npos) return std::nullopt;
        std::string_view value = rest.substr(0, end);
        // So "64px" and "64" both give 64.
        if (value.ends_with("px")) value.remove_suffix(2);
        const std::optional<int> n = engine::text::ParseInt(value);
        if (!n || *n <= 0) return std::nullopt;
        return n;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::pair<int, int>> SvgDeclaredSize(std::string_view text)
{
    const std::size_t start = text.find("<svg");
    if (start == std::string_view::npos) return std::nullopt;
    const std::size_t end = text.find('>', start);
    if (end == std::string_view::npos) return std::nullopt;
    // Ending at the first closing bracket keeps Attribute from finding a width in a later element.
    const std::string_view tag = text.substr(start, end - start);
    const std::optional<int> w = Attribute(tag, "width");
    const std::optional<int> h = Attribute(tag, "height");
    if (!w || !h) return std::nullopt;
    return std::pair{*w, *h};
}

}  // namespace render
