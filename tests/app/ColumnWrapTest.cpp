// The terminal's lines: Chinese takes two columns, and a wrapped line never opens with
// closing punctuation, even where the locale knows nothing of wide characters.

#include <clocale>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/text/ColumnWrap.h"
#include "render/Utf8.h"
#include "support/CaseName.h"

namespace {

using ::test::PrintTo;

struct WrapCase {
    const char* name;
    const char* locale;
    std::string text;
    int width;
    std::vector<std::string> lines;
};

class ColumnWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(ColumnWrap, BreaksByColumnsAndKeepsClosingPunctuationDown)
{
    const WrapCase& c = GetParam();
    const std::string before = std::setlocale(LC_CTYPE, nullptr);
    std::setlocale(LC_CTYPE, c.locale);
    std::vector<std::string> got;
    for (const std::u32string& l : app::text::WrapToColumns(c.text, c.width)) {
        // A line of one character may be wider than the width; no other may.
        if (l.size() > 1) {
            EXPECT_LE(app::text::Columns(l), c.width) << c.name;
        }
        std::string utf8;
        for (char32_t cp : l) utf8 += render::EncodeUtf8(cp);
        got.push_back(utf8);
    }
    std::setlocale(LC_CTYPE, before.c_str());
    EXPECT_EQ(got, c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Terminal, ColumnWrap,
    ::testing::Values(
        // Four characters fill eight columns; the comma goes down with the character before it.
        WrapCase{"CommaNeverOpensALine", "C.UTF-8", "一二三四，五六", 8, {"一二三", "四，五六"}},
        WrapCase{"WideEvenWithoutAUtf8Locale", "C", "一二三四五", 6, {"一二三", "四五"}},
        WrapCase{"LatinAtSpaces", "C.UTF-8", "体力 50 → 48", 7, {"体力 50", "→ 48"}},
        WrapCase{"NarrowerThanOneCharacter", "C.UTF-8", "一二", 1, {"一", "二"}}),
    CaseName{});

}  // namespace
