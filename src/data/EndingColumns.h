#pragma once
// The endings table's columns and the categories its last column names: the tabs of the
// achievements screen. The reader, the content checks and the tests name them only through these.

#include <array>
#include <cstddef>
#include <string_view>

namespace game {

// A long row: numeric id, picture, ending id, title, text and, optionally, the category.
namespace ending_column {
inline constexpr std::size_t ID = 0;
inline constexpr std::size_t IMAGE = 1;
inline constexpr std::size_t ENDING_ID = 2;
inline constexpr std::size_t TITLE = 3;
inline constexpr std::size_t DESC = 4;
inline constexpr std::size_t CATEGORY = 5;
inline constexpr std::size_t LONG_ROW = CATEGORY;  // fields of a long row without its category
}  // namespace ending_column

// A short row: ending id, title and text; a fourth field is ignored.
namespace short_ending_column {
inline constexpr std::size_t ENDING_ID = 0;
inline constexpr std::size_t TITLE = 1;
inline constexpr std::size_t DESC = 2;
inline constexpr std::size_t ROW = 3;
}  // namespace short_ending_column

enum class EndingCategory { Career, Love, Other };

inline constexpr std::array ENDING_CATEGORIES = {EndingCategory::Career, EndingCategory::Love, EndingCategory::Other};

// As the table writes it.
constexpr std::string_view NameOf(EndingCategory category)
{
    switch (category) {
    case EndingCategory::Career: return "事业";
    case EndingCategory::Love: return "恋爱";
    case EndingCategory::Other: return "其他";
    }
    return {};
}

}  // namespace game
