#pragma once
// Code points of UTF-8 text and back; a byte sequence that is not UTF-8 gives U+FFFD and moves on.

#include <string>
#include <string_view>
#include <vector>

namespace render {

std::u32string DecodeUtf8(std::string_view text);
// One code point as UTF-8; U+FFFD for one that is not a character (a surrogate, beyond U+10FFFF).
std::string EncodeUtf8(char32_t cp);

}  // namespace render
