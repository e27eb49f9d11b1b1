#pragma once
// Splits a paragraph into lines no wider than a limit. Chinese text may break between any two
// characters, Latin words only at spaces; no line starts with closing punctuation ("，" "。"
// "）" …) and none ends with opening punctuation ("（" "“" …): the character before moves down
// with it. A word wider than the line is cut where it must be. "\n" always breaks.

#include <string>
#include <vector>

namespace render {

struct LineSpan {
    std::size_t begin = 0;  // first code point of the line
    std::size_t end = 0;    // one past the last drawn one (trailing spaces and "\n" excluded)
    int width = 0;
    bool operator==(const LineSpan&) const = default;
};

class LineBreaker {
public:
    // `advances[i]` is the width of `text[i]`; a limit of 0 or less never wraps.
    static std::vector<LineSpan> Break(const std::u32string& text, const std::vector<int>& advances, int maxWidth);

    static bool NoLineStart(char32_t cp);  // closing punctuation
    static bool NoLineEnd(char32_t cp);    // opening punctuation
    // Characters between which a line may break without a space (CJK, emoji, full-width).
    static bool BreaksAnywhere(char32_t cp);
};

}  // namespace render
