#pragma once
// Code points of UTF-8 text; a byte sequence that is not UTF-8 gives U+FFFD and moves on.

#include <string>
#include <string_view>
#include <vector>

namespace render {

std::u32string DecodeUtf8(std::string_view text);

}  // namespace render
