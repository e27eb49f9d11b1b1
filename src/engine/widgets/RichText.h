#pragma once
// The rich-text tags of labels: <color=#RRGGBB>…</color> (any HTML colour, quotes allowed)
// and <b>…</b>, nested. A tag that is not closed, a closing tag without its opening one, or a
// colour that does not parse is not a tag: it is shown as the plain text it is.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/Color.h"

namespace engine::widgets {

struct TextRun {
    std::string text;
    std::optional<Color> color;  // none: the label's own colour
    bool bold = false;

    bool operator==(const TextRun&) const = default;
};

class RichText {
public:
    // Runs in order; neighbours of the same style are merged, empty runs dropped.
    static std::vector<TextRun> Parse(std::string_view text);
    // The text without its tags, as the player reads it.
    static std::string PlainText(std::string_view text);
};

}  // namespace engine::widgets
