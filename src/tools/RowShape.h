#pragma once
// Where a stray ASCII comma split a text of an events-table row. The table has no quoting, so
// the split pushes every later field one column right, and the first field that no longer fits
// its column (prose in a picture name, text in a number, a time that is no time) shows it.

#include <optional>
#include <string_view>
#include <vector>

namespace tools {

// For a row with more fields than the header's `columns`: the 0-based text column whose comma
// explains the shift (text on both sides of it, and every later field fitting its column once
// the pieces are joined); none when no single text does.
std::optional<std::size_t> CommaSplitText(const std::vector<std::string_view>& fields, std::size_t columns);

}  // namespace tools
