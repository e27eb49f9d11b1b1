#pragma once
// Where a stray ASCII comma split a text of a table row. The tables have no quoting, so the
// split pushes every later field one column right, and the first field that no longer fits
// its column (prose in a picture name, text in a number, a time that is no time) shows it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

// What a column holds, as far as a shifted field would betray itself.
enum class FieldKind { Text, Number, Time, Word, Category, Free };

// The kinds of an events-table header of `columns` fields.
std::vector<FieldKind> EventFieldKinds(std::size_t columns);
// The kinds of the endings table's long row, category included.
std::vector<FieldKind> EndingFieldKinds();

bool FitsKind(FieldKind kind, std::string_view value);

// For a row with more fields than `kinds` has columns: the 0-based text column whose comma
// explains the shift (text on both sides of it, and every later field fitting its column once
// the pieces are joined); none when no single text does.
std::optional<std::size_t> CommaSplitText(const std::vector<std::string_view>& fields,
                                          const std::vector<FieldKind>& kinds);

struct ShiftedRow {
    std::optional<std::size_t> column;  // the text that holds the comma, when one explains it
    std::string message;
};

// A row with more fields than its header, told as the designer fixes it; none for a row that
// is not too long.
std::optional<ShiftedRow> FindShift(const std::vector<std::string_view>& fields, const std::vector<FieldKind>& kinds);

}  // namespace tools
