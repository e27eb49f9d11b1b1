#pragma once
// Text measured in terminal columns (a Chinese character takes two) and wrapped to a width
// by the renderer's own line-breaking rule, so a terminal line never opens with "，" or "。".

#include <string>
#include <vector>

namespace app::text {

// Columns a code point takes in a terminal: 0, 1 or 2.
int Columns(char32_t cp);
int Columns(const std::u32string& text);

// The lines of `text` no wider than `width` columns; a character too wide for the width
// still gets a line of its own.
std::vector<std::u32string> WrapToColumns(const std::string& text, int width);

}  // namespace app::text
