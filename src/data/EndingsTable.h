#pragma once
// The endings table: one row per ending or achievement id, read into a map that keeps the
// table's order (the achievements screen lists cards in it).

#include <string_view>

#include "data/EndInfo.h"
#include "engine/OrderedMap.h"

namespace game {

// Long rows: numeric id, picture, ending id (kept exactly as written), title, text, optional
// category. Short rows of three or four fields: ending id, title, text as they stand. The
// header, empty lines, lines of one or two fields and lines that are not UTF-8 are skipped.
engine::OrderedMap<EndInfo> ReadEndingsTable(std::string_view table);

}  // namespace game
